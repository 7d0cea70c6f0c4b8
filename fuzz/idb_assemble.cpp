// Mutated IDB images through the in-memory IDB as the station and the files bring them: the first
// byte chooses the road (a plain station read in segments, a compressed one of the rest as zlib data,
// a binary IDB file of the rest), the IDB assembles or refuses, and what assembled is looked up unit
// by unit, installed in segments, saved as a binary and a text file and opened again.
#include "general/error_handler.h"
#include "general/zlib_manager.h"
#include "fuzz/fuzz_scratch.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/storage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

void Receive(CDBH_IDB_Obj& idb, const uint8_t* data, size_t size, bool compress, DWORD announced)
{
    idb.DBH_PrepareWriteIDBX(announced);
    for (size_t at = 0; at < size; at += 1000)
    {
        const size_t length = size - at < 1000 ? size - at : 1000;
        idb.SetPacket(WORD(length), data + at, compress);
    }
    idb.DBH_WriteIDBX_Done();
}

void Exercise(CDBH_IDB_Obj& idb)
{
    if (idb.GetIDB_State() != CDBH_IDB_Obj::idle)
        return;
    DBH_FuncIdList mains, subs, others;
    idb.GetFuncs(mains, subs, others);
    for (const DBH_FuncIdList* list : {&mains, &subs, &others})
    {
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
        {
            const FuncId unit = list->GetAt(i);
            if (unit.funcType == ftNoUnit)
                continue;
            if (idb.IsExpected_RU(unit.funcType, unit.instance) ||
                idb.IsPrepared_RU(unit.funcType, unit.instance))
                idb.DBH_GetIx(unit.funcType, unit.instance);
        }
    }
    for (bool compress : {false, true})
    {
        idb.DBH_PrepareRead(compress);
        WORD length = 1000;
        BYTE* data = nullptr;
        do
        {
            length = 1000;
            idb.GetPacket(&length, &data, compress);
        } while (length != 0);
        idb.DBH_ReadIDBX_Done();
    }
    const Kolm_ProgressCallback progress = [](const CString&, int) -> DWORD { return 0; };
    const std::string binary = fuzz::ScratchFile("image.dbb");
    const std::string text = fuzz::ScratchFile("image.dbt");
    if (idb.SaveBinary(binary.c_str(), progress) == oms_kolm_result_ok)
        idb.Open(binary.c_str(), progress, false);
    if (idb.GetIDB_State() == CDBH_IDB_Obj::idle &&
        idb.DBH_SaveAscii(text.c_str(), progress) == oms_kolm_result_ok)
        idb.Open(text.c_str(), progress, false);
}

void RunOne(const uint8_t* data, size_t size)
{
    if (size < 1)
        return;
    const int road = data[0] % 3;
    // The image in a buffer of exactly its size, so that any read past it is caught.
    const std::vector<uint8_t> rest(data + 1, data + size);
    CDBH_IDB_Obj idb;
    switch (road)
    {
    case 0:
        Receive(idb, rest.data(), rest.size(), false, DWORD(rest.size()));
        break;
    case 1:
    {
        // The rest compressed as a station with the capability sends it, and as it is (not zlib data).
        const CZlib_Manager zlib;
        std::vector<uint8_t> packed;
        if (zlib.Compress(rest, packed))
            Receive(idb, packed.data(), packed.size(), true, DWORD(packed.size()));
        if (idb.GetIDB_State() != CDBH_IDB_Obj::idle)
            Receive(idb, rest.data(), rest.size(), true, DWORD(rest.size()));
        break;
    }
    default:
    {
        const std::string path = fuzz::ScratchFile("input.dbb");
        FILE* file = fopen(path.c_str(), "wb");
        if (file == nullptr)
            return;
        DWORD sum = 0;
        for (uint8_t b : rest)
            sum += b;
        fwrite("R1B    ", 1, 7, file);
        fwrite(rest.data(), 1, rest.size(), file);
        const uint8_t checksum[4] = {uint8_t(sum), uint8_t(sum >> 8), uint8_t(sum >> 16), uint8_t(sum >> 24)};
        fwrite(checksum, 1, 4, file);
        fclose(file);
        idb.Open(path.c_str(), Kolm_ProgressCallback(), false);
        break;
    }
    }
    Exercise(idb);
    idb.ClearIDB();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Handler type 2: a raised error (a programming fault reached by input) ends the run at once.
    static const bool created = []
    {
        const char* errorFile = getenv("VELK_FUZZ_ERROR_FILE");
        ErrorHandlerCreate(2, errorFile != nullptr ? errorFile : "/dev/null");
        EnableVelkTraces(errorFile != nullptr ? 1 : 0);
        return true;
    }();
    (void)created;
    DBH_ResetModuleState();
    RunOne(data, size);
    DBH_ResetModuleState();
    return 0;
}
