// Takes mutated IDB files as the site-specific data of the library's IDB, as the Import entry does:
// the file is opened as the IDB in memory, then imported into it in one category at a time, so that
// a category that fails hides none after it.
#include "fuzz/fuzz_scratch.h"
#include "general/error_handler.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/kolm.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

constexpr int kCategoryBits = 32;

void RunOne(const uint8_t* data, size_t size)
{
    static const std::string path = fuzz::ScratchFile("site.dbb");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        abort();
    const bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written)
        abort();
    kolm::ResetSession();
    delete global_IDB;
    global_IDB = new CDBH_IDB_Obj();
    global_state = oms_kolm_velk_state_init;
    std::string name = path;
    if (Kolm_OpenIDB_File(name.data(), 0, false) != oms_kolm_result_ok)
        return;
    for (int bit = 0; bit < kCategoryBits; ++bit)
        Kolm_ImportSiteSpecificData(CString(path.c_str()), 1ul << bit);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Handler type 2: a raised error (a programming fault reached by input) ends the run at once.
    static const bool created = []
    {
        setenv("VELK_CONFIG_DIR", fuzz::ScratchFile("user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", fuzz::ScratchFile("machine").c_str(), 1);
        const char* errorFile = getenv("VELK_FUZZ_ERROR_FILE");
        ErrorHandlerCreate(2, errorFile != nullptr ? errorFile : "/dev/null");
        EnableVelkTraces(errorFile != nullptr ? 1 : 0);
        return true;
    }();
    (void)created;
    RunOne(data, size);
    return 0;
}
