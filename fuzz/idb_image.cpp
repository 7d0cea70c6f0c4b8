// Binds mutated whole IDB images as the in-memory IDB binds them: the station-level block at the start
// (its DB id gives the struct revision), then the unit function DBs, one after the other, each moved
// past by its body length, never past the end of the image; the kind letter of each unit's item id
// chooses its block (M main, S or T sub, P or C passive). What binds is saved as text, read back,
// saved again and compared with itself and with what was read.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/storage.h"
#include "kolm/dbh/unit_blocks.h"
#include "general/error_handler.h"
#include "fuzz/fuzz_scratch.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

std::unique_ptr<CDBH_UnitFunctionDB> MakeBlock(BYTE letter, CDBH_IDB_Obj* idb)
{
    switch (letter)
    {
    case 'M':
        return std::make_unique<CDBH_MFDB_Obj>(idb);
    case 'S':
    case 'T':
        return std::make_unique<CDBH_SFDB_Obj>(idb);
    case 'P':
    case 'C':
        return std::make_unique<CDBH_PFDB_Obj>(idb);
    default:
        return nullptr;
    }
}

// The blocks are saved to one scratch file.
const std::string& TextPath()
{
    static const std::string path = fuzz::ScratchFile("block.dbt");
    return path;
}

// Saves block as text to the scratch file; false when saving failed.
bool SaveText(CDBH_IDB_Element& block, BYTE* image, OMS_kolm_struct_rev_type rev)
{
    FilehObj* file = nullptr;
    if (PrepareFileWrite(&file, TextPath().c_str()) != oms_kolm_result_ok)
        return false;
    BYTE* base = image;
    const bool saved = block.Save(file, &base, rev);
    return ExitFile(&file) && saved;
}

// The station-level block: bound, compared, saved, read back and saved again.
bool RunStationBlock(CDBH_IDB_Obj& idb, BYTE* image, BYTE* end, OMS_kolm_struct_rev_type* rev, size_t* length)
{
    CDBH_CDB_Obj cdb(&idb);
    CDBH_Cursor cursor{image, end};
    if (!cdb.Assign(&cursor, oms_kolm_struct_rev_unknown, false))
        return false;
    *rev = cdb.DBH_GetKolm_DB_structRev();
    *length = cdb.m_data.length->GetBodyLength();
    DBH_DiffList diffs;
    cdb.CompareElement(&cdb, diffs, ftDX);
    // Text IDBs below 2:0 and of an unknown revision are refused by the in-memory IDB.
    if (*rev < oms_kolm_struct_rev_2_0 || *rev == oms_kolm_struct_rev_unknown || !SaveText(cdb, image, *rev))
        return true;
    FilehObj* file = nullptr;
    if (PrepareFileRead(&file, TextPath().c_str()) != oms_kolm_result_ok)
        return true;
    CDBH_IDB_Obj other;
    CDBH_CDB_Obj back(&other);
    BYTE* base = nullptr;
    const bool read = back.Open(file, &base, *rev);
    ExitFile(&file);
    if (read && base != nullptr)
        SaveText(back, base, *rev);
    if (base != nullptr)
        StorageFree(base);
    return true;
}

void RunOne(const uint8_t* data, size_t size)
{
    // The image in a buffer of exactly its size, so that any read past it is caught.
    std::vector<BYTE> image(data, data + size);
    if (image.size() < 2)
        return;
    BYTE* const end = image.data() + image.size();
    CDBH_IDB_Obj idb;
    CDBH_IDB_Obj other;
    OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_unknown;
    size_t length = 0;
    if (!RunStationBlock(idb, image.data(), end, &rev, &length) || length > image.size())
        return;
    BYTE* pos = image.data() + length;
    while (end - pos >= 4)
    {
        std::unique_ptr<CDBH_UnitFunctionDB> block = MakeBlock(pos[0], &idb);
        if (!block)
            return;
        CDBH_Cursor cursor{pos, end};
        if (!block->Assign(&cursor, rev, false))
            return;
        DBH_DiffList diffs;
        block->CompareElement(block.get(), diffs, ftANTENNA);
        if (SaveText(*block, pos, rev))
        {
            FilehObj* file = nullptr;
            if (PrepareFileRead(&file, TextPath().c_str()) == oms_kolm_result_ok)
            {
                std::unique_ptr<CDBH_UnitFunctionDB> back = MakeBlock(pos[0], &other);
                BYTE* base = nullptr;
                const bool read = back->Open(file, &base, rev);
                ExitFile(&file);
                if (read && base != nullptr)
                {
                    back->CompareElement(block.get(), diffs, ftALNA_A);
                    block->CompareElement(back.get(), diffs, ftALNA_B);
                    SaveText(*back, base, rev);
                }
                back.reset();
                if (base != nullptr)
                    StorageFree(base);
            }
        }
        // The next block starts after the item id and the body length.
        const size_t next = 2 + (size_t(pos[2]) << 8 | pos[3]);
        if (next > size_t(end - pos))
            return;
        pos += next;
    }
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
