// Text IDB files (".dbt"): the file head, the CDB block, then one block per unit the file's own
// expectation lists mark, main, sub, passive and cable units in ascending numbers. Reading builds the
// image straight from the lines (each element reserves its bytes as it reads them), so the image is
// the binary image byte for byte; a block out of its place, surplus lines or an image past one slot
// are the "Internal Error" box and result 12.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/file_bas.h"
#include "kolm/dbh/file_com.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/idb/idb_internal.h"
#include "kolm/dbh/storage.h"
#include "kolm/dbh/unit_blocks.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace
{

constexpr DWORD kItemIdLength = 2;

// The item id element and the DB length element of a unit DB of a kind.
const CDBH_IDB_Element* ItemIdOf(int kind, const CDBH_UnitDB_Block* block)
{
    if (block == nullptr)
        return nullptr;
    switch (kind)
    {
    case dbh_MainFunction:
        return static_cast<const CDBH_MFDB_Obj*>(block)->m_data.itemID;
    case dbh_SubFunction:
        return static_cast<const CDBH_SFDB_Obj*>(block)->m_data.itemID;
    default:
        return static_cast<const CDBH_PFDB_Obj*>(block)->m_data.itemID;
    }
}

DWORD BodyLengthOf(int kind, const CDBH_UnitDB_Block* block)
{
    const CDBH_Length_Obj* length = nullptr;
    switch (kind)
    {
    case dbh_MainFunction:
        length = static_cast<const CDBH_MFDB_Obj*>(block)->m_data.length;
        break;
    case dbh_SubFunction:
        length = static_cast<const CDBH_SFDB_Obj*>(block)->m_data.length;
        break;
    default:
        length = static_cast<const CDBH_PFDB_Obj*>(block)->m_data.length;
        break;
    }
    return length != nullptr ? length->GetBodyLength() : 0;
}

CDBH_UnitFunctionDB* NewUnitDB(int kind, CDBH_IDB_Obj* idb)
{
    switch (kind)
    {
    case dbh_MainFunction:
        return new CDBH_MFDB_Obj(idb);
    case dbh_SubFunction:
        return new CDBH_SFDB_Obj(idb);
    default:
        return new CDBH_PFDB_Obj(idb);
    }
}

// The letter of a kind's item ids (sub units from 256 on also 'T').
constexpr char kLetters[] = {'M', 'S', 'P', 'C'};

// Whether the item id found fits unit number of a kind: a sub unit from 47:0 on may carry 'T' with
// number - 256 or 'S' with the number's low byte.
bool ItemIdFits(int kind, int number, BYTE letter, BYTE found, OMS_kolm_struct_rev_type rev)
{
    if (kind == dbh_SubFunction && rev >= oms_kolm_struct_rev_47_0)
        return (letter == 'S' && found == BYTE(number)) ||
               (letter == 'T' && number >= 256 && found == number - 256);
    return letter == BYTE(kLetters[kind - 1]) && found == number;
}

// The writer's checks of a unit DB's item id, by kind: letter, then number.
struct SaveCheck
{
    const char* letter;
    const char* number;
};
const SaveCheck kSaveChecks[] = {
    {"(*m_mfdb[i]->m_data.itemID->m_data)[0] == 'M'",
     "(BYTE) (*m_mfdb[i]->m_data.itemID->m_data)[1] == (i + 1)"},
    {"(*m_sfdb[i]->m_data.itemID->m_data)[0] == 'S'",
     "(BYTE) (*m_sfdb[i]->m_data.itemID->m_data)[1] == (i + 1)"},
    {"(*m_pfdb[i]->m_data.itemID->m_data)[0] == 'P'",
     "(BYTE) (*m_pfdb[i]->m_data.itemID->m_data)[1] == (i + 1)"},
    {"(*m_cfdb[i]->m_data.itemID->m_data)[0] == 'C'",
     "(BYTE) (*m_cfdb[i]->m_data.itemID->m_data)[1] == (i + 1)"},
};
const SaveCheck kSubSaveCheck47_0 = {
    "(*m_sfdb[i]->m_data.itemID->m_data)[0] == 'S' || (*m_sfdb[i]->m_data.itemID->m_data)[0] == 'T'",
    "(BYTE) (*m_sfdb[i]->m_data.itemID->m_data)[1] == (i + 1) || (BYTE) "
    "(*m_sfdb[i]->m_data.itemID->m_data)[1] == (i - 255)"};

bool IsMarked(BYTE entry)
{
    return entry == 'E' || entry == 'P';
}

int Percent(std::uint64_t done, std::uint64_t whole)
{
    return whole == 0 ? 100 : int(done * 100 / whole);
}

} // namespace

OMS_kolm_result_type CDBH_IDB_Obj::DBH_OpenAscii(const char* path, const Kolm_ProgressCallback& progress,
                                                 bool changed)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_OpenAscii()");
    if (!VELK_REQUIRE(path != NULL) || !StateGate(dbh_gate_created_or_idle))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    FilehObj* file = nullptr;
    const OMS_kolm_result_type opened = PrepareFileRead(&file, path);
    if (opened != oms_kolm_result_ok)
        VELK_RETURN(opened);
    VELK_RETURN(ReadFile(&file, progress, changed, false));
}

OMS_kolm_result_type CDBH_IDB_Obj::ReadAscii(FilehObj** opened, const Kolm_ProgressCallback& progress,
                                             bool changed)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::ReadAscii()");
    FilehObj* file = *opened;
    *opened = nullptr;
    // A first pass finds the struct revision; the file is then read again from its start.
    const bool empty = !FilehFileRewind(file) || IsEmptyFile(file) == oms_kolm_bool_true;
    const OMS_kolm_struct_rev_type rev =
        empty || VELK_FAILED() ? oms_kolm_struct_rev_unknown : FileGetKolm_DB_StructRev(file);
    if (VELK_FAILED() || empty || rev < oms_kolm_struct_rev_2_0 || rev == oms_kolm_struct_rev_unknown)
    {
        ExitFile(&file);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        VELK_RETURN(oms_kolm_result_illegal_idb_file);
    }

    // From here on a failure closes the file, clears what was built and clears an internal error box
    // already shown, so that the caller goes on with result 12.
    auto fail = [&]()
    {
        if (file != nullptr)
            ExitFile(&file);
        ClearIDB();
        ::velk::RecoverInternalError();
    };
    auto fileError = [&](const char* trace, const char* message)
    {
        VELK_TRACE_MSG(trace);
        HandleIDB_FileError(file, message);
        VELK_INTERNAL_ERROR(INTERNAL_ERROR_IDB_FILE);
    };
    auto cancelled = [&](DWORD percent)
    {
        if (!progress || progress(CString(DBH_OPENING_IDB_TEXT), int(percent)) == 0)
            return false;
        DBH_LogCancel(__LINE__);
        return true;
    };
    if (!FilehFileRewind(file) || VELK_FAILED())
    {
        fail();
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    const DWORD fileSize = FilehFileSize(file);
    if (VELK_FAILED() || !DBH_ImageSlotFree())
    {
        if (!VELK_FAILED())
            VELK_TRACE_MSG("No free IDB image slot");
        fail();
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    if (!FileIDB_FileHead(file, DBH_READ_MODE) || VELK_FAILED())
    {
        fail();
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    m_cdb = new CDBH_CDB_Obj(this);
    if (!m_cdb->Open(file, &m_image, rev) || VELK_FAILED() || m_image == nullptr)
    {
        fail();
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    DWORD size = m_cdb->m_data.length->GetBodyLength();
    if (cancelled(Percent(FilehFilePos(file), fileSize)))
    {
        fail();
        VELK_RETURN(oms_kolm_result_not_ok);
    }
    for (int kind = dbh_MainFunction; kind <= dbh_CableFunction; ++kind)
    {
        const int last = LastUnitNumber(kind, rev);
        for (int number = 1; number <= last; ++number)
        {
            if (!IsMarked(ImageListEntry(kind, number, rev)))
                continue;
            CDBH_UnitFunctionDB* block = NewUnitDB(kind, this);
            SetUnitDB(kind, number, block);
            if (!block->Open(file, &m_image, rev) || VELK_FAILED())
            {
                fail();
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
            }
            const CDBH_IDB_Element* itemId = ItemIdOf(kind, block);
            const BYTE letter = itemId != nullptr ? itemId->Bound().GetByte(0) : 0;
            const BYTE found = itemId != nullptr ? itemId->Bound().GetByte(1) : 0;
            if (!ItemIdFits(kind, number, letter, found, rev))
            {
                char text[80];
                snprintf(text, sizeof text, "Expected RU DB: %c%u but found RU DB: %c%u.", kLetters[kind - 1],
                         unsigned(number), letter, unsigned(found));
                fileError(text, "Unexpected Function DB in file.");
                fail();
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
            }
            size += BodyLengthOf(kind, block) + kItemIdLength;
            // Checked as the image grows, before the next block reserves anything.
            if (size > DBH_MAX_IDB_SIZE)
            {
                char text[100];
                snprintf(text, sizeof text, "IDB of size %u kbyte is larger than max size %u kbyte.",
                         unsigned(size / 1024), unsigned(DBH_MAX_IDB_SIZE / 1024));
                fileError(text, "Too large IDB in file.");
                fail();
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
            }
            if (cancelled(Percent(FilehFilePos(file), fileSize)))
            {
                fail();
                VELK_RETURN(oms_kolm_result_not_ok);
            }
        }
    }
    if (IsEmptyFile(file) != oms_kolm_bool_true || VELK_FAILED())
    {
        if (!VELK_FAILED())
            fileError("IDB-file wasn't empty.", "Unexpected lines in IDB-file.");
        fail();
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    // The blocks' lengths were checked against what they reserved; the sum must be the image.
    if (m_image + size != StorageGetNextFreePos(m_image))
    {
        VELK_TRACE_MSG("Too much/little data in IDB-file");
        fail();
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    m_state.idb_size = size;
    // The blocks are bound only now: an index made while they were being placed is of no use.
    ForgetUnitIndex();
    m_state.idb_State = idle;
    m_state.changed = changed ? 1 : 0;
    ExitFile(&file);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::DBH_SaveAscii(const char* path, const Kolm_ProgressCallback& progress)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_SaveAscii()");
    if (!VELK_REQUIRE(path != NULL) || !StateGate(dbh_gate_idle))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Checked before any file is touched, so that a refused save leaves no empty file behind.
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (rev < oms_kolm_struct_rev_2_0 || rev == oms_kolm_struct_rev_unknown)
        VELK_RETURN(oms_kolm_result_not_ok);
    FilehObj* file = nullptr;
    // A failed save drops the new file; the target stays as it was.
    auto abandon = [&]()
    {
        if (file != nullptr)
        {
            FilehAbandon(file);
            FilehObjDestroy(&file);
        }
    };
    const OMS_kolm_result_type created = PrepareFileWrite(&file, path);
    if (created != oms_kolm_result_ok)
    {
        abandon();
        VELK_RETURN(created);
    }
    auto cancelled = [&](DWORD done)
    {
        if (progress(CString(DBH_SAVING_IDB_TEXT), Percent(done, m_state.idb_size)) == 0)
            return false;
        DBH_LogCancel(__LINE__);
        return true;
    };
    BYTE* base = m_image;
    if (!VELK_REQUIRE(progress) || !FileIDB_FileHead(file, DBH_WRITE_MODE) || VELK_FAILED() ||
        !m_cdb->Save(file, &base, rev) || VELK_FAILED())
    {
        abandon();
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    DWORD done = m_cdb->m_data.length->GetBodyLength();
    if (cancelled(done))
    {
        abandon();
        VELK_RETURN(oms_kolm_result_not_ok);
    }
    for (int kind = dbh_MainFunction; kind <= dbh_CableFunction; ++kind)
    {
        const SaveCheck& check = kind == dbh_SubFunction && rev >= oms_kolm_struct_rev_47_0
                                     ? kSubSaveCheck47_0
                                     : kSaveChecks[kind - 1];
        const int last = LastUnitNumber(kind, rev);
        for (int number = 1; number <= last; ++number)
        {
            if (!IsMarked(ImageListEntry(kind, number, rev)))
                continue;
            CDBH_UnitDB_Block* block = GetUnitDB(kind, number);
            const CDBH_IDB_Element* itemId = ItemIdOf(kind, block);
            const BYTE letter = itemId != nullptr ? itemId->Bound().GetByte(0) : 0;
            const BYTE found = itemId != nullptr ? itemId->Bound().GetByte(1) : 0;
            const bool letterFits = kind == dbh_SubFunction && rev >= oms_kolm_struct_rev_47_0
                                        ? letter == 'S' || letter == 'T'
                                        : letter == BYTE(kLetters[kind - 1]);
            const bool numberFits =
                found == BYTE(number) ||
                (kind == dbh_SubFunction && rev >= oms_kolm_struct_rev_47_0 && found == BYTE(number - 256));
            if (!DBH_CHECK_TEXT(letterFits, check.letter) || !DBH_CHECK_TEXT(numberFits, check.number) ||
                !block->Save(file, &base, rev) || VELK_FAILED())
            {
                abandon();
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
            }
            done += BodyLengthOf(kind, block);
            if (cancelled(done))
            {
                abandon();
                VELK_RETURN(oms_kolm_result_not_ok);
            }
        }
    }
    // The close renames the new file over the old one; a close that fails leaves the old file.
    if (!ExitFile(&file) || VELK_FAILED())
    {
        abandon();
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    m_state.changed = 0;
    VELK_RETURN(oms_kolm_result_ok);
}
