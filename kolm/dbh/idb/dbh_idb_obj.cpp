/*
 * Governs the life of an in-memory IDB: its construction, its reset to the created state, the
 * ownership of its unit DBs and the claiming of an image slot. The element tree, the four unit
 * arrays, the image and the compressed buffer belong to the object, and ClearIDB releases them
 * together for both constructor and destructor. Whatever replaces or deletes unit DBs first drops
 * the unit index, which lookups answer from. Queries pass a state gate and report failure through
 * the shared error status, so a returned zero or false needs that status to be understood.
 */
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/idb/idb_internal.h"
#include "kolm/dbh/idb/idb_unit_index.h"
#include "kolm/dbh/idb/idb_units_internal.h"

#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/storage.h"

#include <cstdio>
#include <cstring>

namespace
{

CDBH_UnitDB_Block* UnitAt(const DBH_UnitDB_Array& array, int index)
{
    // Callers pass number - 1, so unit number 0 arrives as index -1 and gets null like a number
    // past the end.
    return index >= 0 && index < array.GetSize() ? array.GetAt(index) : nullptr;
}

void DeleteAll(DBH_UnitDB_Array& array)
{
    // Each pointer leaves the array before its block is deleted, so the array never holds a
    // dangling entry. Null entries, which SetUnitDB uses as padding, pass through delete
    // harmlessly.
    while (array.GetSize() > 0)
    {
        CDBH_UnitDB_Block* block = array.GetAt(0);
        array.RemoveAt(0);
        delete block;
    }
}

} // namespace

bool DBH_ImageSlotFree()
{
    for (const DBH_ImageSlot& slot : DBH_State().slots)
    {
        if (!slot.base)
            return true;
    }
    return false;
}

BYTE* DBH_NewImageSlot()
{
    VELK_TRACE_FUNCTION("DBH_NewImageSlot()");
    // A full slot table gives null through the ordinary return with just a trace note, whereas a
    // failed StorageNew takes the failure return. Callers therefore have to test the pointer as
    // well as the error status.
    if (!DBH_ImageSlotFree())
    {
        VELK_TRACE_MSG("No free IDB image slot");
        VELK_RETURN(nullptr);
    }
    BYTE* image = StorageNew(nullptr, 0);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    VELK_RETURN(image);
}

void DBH_TraceTooLargeIDB(bool binaryFile, DWORD size)
{
    char text[120];
    // Division drops the remainder: 2047 bytes shows as 1 kbyte, so a size slightly over the limit
    // can print the same number as the limit.
    const unsigned kbyte = unsigned(size / 1024);
    const unsigned limit = unsigned(DBH_MAX_IDB_SIZE / 1024);
    if (binaryFile)
        snprintf(text, sizeof text, "IDB-file of size %u kbyte is larger than max size %u kbyte.", kbyte,
                 limit);
    else
        snprintf(text, sizeof text, "IDB of size %u kbyte is larger than max size %u kbyte.", kbyte, limit);
    VELK_TRACE_MSG(text);
}

CDBH_IDB_Obj::CDBH_IDB_Obj()
{
    // Works on a fresh object because the member initialisers have already made the owned pointers
    // null.
    ClearIDB();
}

CDBH_IDB_Obj::~CDBH_IDB_Obj()
{
    ClearIDB();
}

void CDBH_IDB_Obj::ClearIDB()
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::ClearIDB()");
    // The tree points into the image: it goes first.
    delete m_cdb;
    m_cdb = nullptr;
    ClearUnitDBs();
    StorageFree(m_image);
    m_image = nullptr;
    delete[] m_compressed_idb;
    m_compressed_idb = nullptr;
    m_compressedLength = 0;
    m_readCompressed = false;
    // A failure kept from an earlier station read must not carry over into the next one.
    m_writeFailure = oms_kolm_result_ok;
    m_state.idb_State = created;
    m_state.idb_size = 0;
    m_state.transferSize = 0;
    m_state.transferCount = 0;
    VELK_RETURN();
}

DWORD CDBH_IDB_Obj::DBH_IsChanged()
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_IsChanged()");
    // On a closed gate the result is 0, the same as for an unchanged IDB; the error status tells
    // them apart.
    if (!StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN(0);
    VELK_RETURN(m_state.changed);
}

void CDBH_IDB_Obj::SetIsChanged(bool flag)
{
    m_state.changed = flag ? 1 : 0;
}

OMS_kolm_struct_rev_type CDBH_IDB_Obj::GetStructRev()
{
    // Asked by every unit lookup: where no gate can fail, no error is pending and a caller's frame
    // stands, a revision already read is answered without a frame of its own; the frame below reports a
    // closed gate or a revision that cannot be read.
    OMS_kolm_struct_rev_type known = oms_kolm_struct_rev_unknown;
    if (m_cdb != nullptr && StateAdmits(dbh_gate_idle_or_reading) && velk::InsideSoundFrame() &&
        m_cdb->KnownStructRev(&known))
        return known;
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetStructRev()");
    if (!StateGate(dbh_gate_idle_or_reading) || !VELK_REQUIRE(m_cdb != NULL))
        DBH_FAILURE_RETURN(oms_kolm_struct_rev_unknown);
    const OMS_kolm_struct_rev_type rev = m_cdb->DBH_GetKolm_DB_structRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_struct_rev_unknown);
    VELK_RETURN(rev);
}

DBH_UnitDB_Array* CDBH_IDB_Obj::UnitArray(int kind)
{
    switch (kind)
    {
    case dbh_MainFunction:
        return &m_mfdb;
    case dbh_SubFunction:
        return &m_sfdb;
    case dbh_PassiveFunction:
        return &m_pfdb;
    case dbh_CableFunction:
        return &m_cfdb;
    default:
        return nullptr;
    }
}

const DBH_UnitDB_Array* CDBH_IDB_Obj::GetUnitDBs(int kind) const
{
    // The cast is sound because UnitArray merely picks a member's address and modifies nothing.
    return const_cast<CDBH_IDB_Obj*>(this)->UnitArray(kind);
}

CDBH_UnitDB_Block* CDBH_IDB_Obj::GetUnitDB(int kind, int number) const
{
    const DBH_UnitDB_Array* array = GetUnitDBs(kind);
    return array != nullptr ? UnitAt(*array, number - 1) : nullptr;
}

bool CDBH_IDB_Obj::SetUnitDB(int kind, int number, CDBH_UnitDB_Block* block)
{
    DBH_UnitDB_Array* array = UnitArray(kind);
    // After false the block has not been taken over and still belongs to the caller.
    if (array == nullptr || number < 1 || number > LastUnitNumber(kind, oms_kolm_struct_rev_unknown))
        return false;
    ForgetUnitIndex();
    // With 2 entries and number 5, three nulls are added and the block then goes to index 4.
    while (array->GetSize() < number)
        array->Add(nullptr);
    // The old block is deleted before the new one is stored, so block must not be the one already
    // held here. A null block simply empties the place.
    delete array->GetAt(number - 1);
    array->SetAt(number - 1, block);
    return true;
}

bool CDBH_IDB_Obj::HoldsCabinetInfo_3_0(BYTE cabinet_no)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::HoldsCabinetInfo_3_0()");
    if (m_cdb == nullptr)
        VELK_RETURN(false);
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    // The unknown revision needs its own test, because its value, 201, is not a real revision to
    // be ordered against 3:0.
    if (rev == oms_kolm_struct_rev_unknown || rev < oms_kolm_struct_rev_3_0)
        VELK_RETURN(false);
    CDBH_IDB_Element* element = nullptr;
    const DBH_FieldRow* list = nullptr;
    DWORD usable = 0;
    const bool held = CabinetEntries(&element, &list, &usable);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    // Cabinet numbers count from 0: with usable 2, cabinets 0 and 1 are held and 2 is not.
    VELK_RETURN(held && cabinet_no < usable);
}

void CDBH_IDB_Obj::ClearUnitDBs()
{
    ForgetUnitIndex();
    DeleteAll(m_mfdb);
    DeleteAll(m_sfdb);
    DeleteAll(m_pfdb);
    DeleteAll(m_cfdb);
}

bool CDBH_IDB_Obj::CutSpace(char* data)
{
    // Asked for every text read: with a text it cannot fail, so inside a caller's frame and with no
    // error pending it runs without a frame of its own.
    const auto cut = [data]
    {
        // Shortens the text in place: "AB  " goes from length 4 to 2, and a text of blanks alone
        // becomes empty. Tabs and other white space stay.
        size_t n = strlen(data);
        while (n > 0 && data[n - 1] == ' ')
            --n;
        data[n] = '\0';
    };
    if (data != nullptr && velk::InsideSoundFrame())
    {
        cut();
        return true;
    }
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::CutSpace()");
    if (!VELK_REQUIRE(data != NULL))
        DBH_FAILURE_RETURN(false);
    cut();
    VELK_RETURN(true);
}

DWORD CDBH_IDB_Obj::DBH_CountElementChecksum(DWORD length, const BYTE* element)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_CountElementChecksum()");
    // Four bytes are the most a DWORD holds. The result is the number the bytes spell, not a sum
    // over them: 01 02 with length 2 gives 258.
    if (!VELK_REQUIRE(length <= 4) || !VELK_REQUIRE(element != NULL))
        DBH_FAILURE_RETURN(0);
    VELK_RETURN(dbh_core::BytesToDWORD(element, static_cast<WORD>(length)));
}
