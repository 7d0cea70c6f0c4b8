// The element tree built over an image: the CDB first, then one unit DB for every unit the expectation
// lists mark, main, sub, passive and cable units in ascending numbers. The image comes from a station
// or a file, so every length is checked against the image before it is followed, and a fault is a
// level-7 complaint with a failure answer.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/unit_blocks.h"

#include <cstdio>

namespace
{

bool IsMarked(BYTE entry)
{
    return entry == 'E' || entry == 'P';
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

// The item id bytes of a unit DB, then its DB length.
constexpr DWORD kItemIdLength = 2;
constexpr DWORD kUnitHeadLength = 4;

} // namespace

bool CDBH_IDB_Obj::Assign(BYTE* image)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::Assign()");
    if (!VELK_REQUIRE(image != NULL))
        DBH_FAILURE_RETURN(false);
    if (image != m_image)
    {
        const DWORD size = m_state.idb_size;
        ClearIDB();
        m_image = image;
        m_state.idb_size = size;
    }
    else
    {
        // A second assembly of the same image starts from an empty tree.
        delete m_cdb;
        m_cdb = nullptr;
        ClearUnitDBs();
    }
    BYTE* const end = m_image + m_state.idb_size;
    m_cdb = new CDBH_CDB_Obj(this);
    CDBH_Cursor cursor{m_image, end};
    if (!m_cdb->Assign(&cursor, oms_kolm_struct_rev_unknown, false) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const DWORD cdbLength = m_cdb->m_data.length->GetBodyLength();
    if (cdbLength > m_state.idb_size)
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(false);
    }
    BYTE* position = m_image + cdbLength;
    const OMS_kolm_struct_rev_type rev = m_cdb->DBH_GetKolm_DB_structRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    BYTE previous[kItemIdLength];
    DBH_BuildRU_ItemId(dbh_MainFunction, 0, previous);
    for (int kind = dbh_MainFunction; kind <= dbh_CableFunction; ++kind)
    {
        const int last = LastUnitNumber(kind, rev);
        for (int number = 1; number <= last; ++number)
        {
            if (!IsMarked(ImageListEntry(kind, number, rev)))
                continue;
            if (!VerifyNextRU(position, previous, rev) || VELK_FAILED())
                DBH_FAILURE_RETURN(false);
            CDBH_UnitFunctionDB* block = NewUnitDB(kind, this);
            SetUnitDB(kind, number, block);
            CDBH_Cursor at{position, end};
            if (!block->Assign(&at, rev, false) || VELK_FAILED())
                DBH_FAILURE_RETURN(false);
            // The block checked its body length against the image; the head is inside it.
            const DWORD length = (DWORD(position[2]) << 8) | position[3];
            if (length < kUnitHeadLength - kItemIdLength || length + kItemIdLength > DWORD(end - position))
            {
                VELK_TRACE_MSG("Too little data in IDB");
                DBH_FAILURE_RETURN(false);
            }
            position += kItemIdLength + length;
        }
    }
    if (position != end)
    {
        VELK_TRACE_MSG("Too much/little data in IDB-file");
        DBH_FAILURE_RETURN(false);
    }
    // The blocks are bound only now: an index made while they were being placed is of no use.
    ForgetUnitIndex();
    m_state.idb_State = idle;
    m_state.changed = 0;
    VELK_RETURN(true);
}

bool CDBH_IDB_Obj::VerifyRU_Items(const BYTE* position, BYTE* previousItemId)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::VerifyRU_Items()");
    if (!VELK_REQUIRE(m_cdb != NULL))
        DBH_FAILURE_RETURN(false);
    const OMS_kolm_struct_rev_type rev = m_cdb->DBH_GetKolm_DB_structRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const bool agrees = VerifyNextRU(position, previousItemId, rev);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(agrees);
}

bool CDBH_IDB_Obj::VerifyNextRU(const BYTE* position, BYTE* previousItemId, OMS_kolm_struct_rev_type rev)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::VerifyNextRU()");
    if (!VELK_REQUIRE(position != NULL) || !VELK_REQUIRE(previousItemId != NULL) ||
        !VELK_REQUIRE(m_image != NULL))
        DBH_FAILURE_RETURN(false);
    const BYTE* end = m_image + m_state.idb_size;
    // The item id and the DB length must lie inside the image before they are read.
    if (position < m_image || position >= end || DWORD(end - position) < kUnitHeadLength)
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(false);
    }
    int foundKind = dbh_NoFunction;
    WORD foundNumber = 0;
    int previousKind = dbh_NoFunction;
    WORD previousNumber = 0;
    if (!DBH_SplitRU_ItemId(position, &foundKind, &foundNumber) ||
        !DBH_SplitRU_ItemId(previousItemId, &previousKind, &previousNumber) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    int expectedKind = dbh_NoFunction;
    WORD expectedNumber = 255;
    NextMarkedRU(previousKind, previousNumber, rev, &expectedKind, &expectedNumber);
    const bool agrees = foundKind == expectedKind && foundNumber == expectedNumber;
    if (!agrees)
    {
        char text[80];
        snprintf(text, sizeof text, "Expected RU type: %u Found RU type: %u", unsigned(expectedKind),
                 unsigned(foundKind));
        VELK_TRACE_MSG(text);
        snprintf(text, sizeof text, "Expected RU ix: %u Found RU ix: %u", unsigned(expectedNumber),
                 unsigned(foundNumber));
        VELK_TRACE_MSG(text);
    }
    DBH_BuildRU_ItemId(foundKind, foundNumber, previousItemId);
    VELK_RETURN(agrees);
}

void CDBH_IDB_Obj::NextMarkedRU(int kind, int number, OMS_kolm_struct_rev_type rev, int* nextKind,
                                WORD* nextNumber) const
{
    *nextKind = dbh_NoFunction;
    *nextNumber = 255;
    if (kind < dbh_MainFunction || kind > dbh_CableFunction)
        return;
    for (int k = kind; k <= dbh_CableFunction; ++k)
    {
        const int last = LastUnitNumber(k, rev);
        for (int n = k == kind ? number + 1 : 1; n <= last; ++n)
        {
            if (IsMarked(ImageListEntry(k, n, rev)))
            {
                *nextKind = k;
                *nextNumber = WORD(n);
                return;
            }
        }
    }
}

void CDBH_IDB_Obj::DBH_GetNextRU(const BYTE* itemId, int* funcTypeKind, WORD* index)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_GetNextRU()");
    if (!VELK_REQUIRE(funcTypeKind != NULL) || !VELK_REQUIRE(index != NULL) || !VELK_REQUIRE(itemId != NULL))
        DBH_FAILURE_RETURN();
    *funcTypeKind = dbh_NoFunction;
    *index = 255;
    int kind = dbh_NoFunction;
    WORD number = 0;
    if (!DBH_SplitRU_ItemId(itemId, &kind, &number) || VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (kind < dbh_MainFunction || kind > dbh_CableFunction || m_cdb == nullptr)
        VELK_RETURN();
    // Called while the image is assembled too, before any state gate would pass.
    const OMS_kolm_struct_rev_type rev = m_cdb->DBH_GetKolm_DB_structRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    NextMarkedRU(kind, number, rev, funcTypeKind, index);
    VELK_RETURN();
}
