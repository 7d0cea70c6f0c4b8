// CDBH_IDB_Obj: the in-memory IDB, owner of every element tree. This is the part of it that the element
// layer calls: the owner pointer every element carries, the unit function DBs by kind and item number,
// the resolution of a unit item id to its unit, the unit names, and two small helpers. The in-memory
// IDB's state, image and accessors join this class with their subsystem.
#pragma once

#include "kolm/dbh/dbh_unitdb_block.h"

#include <functional>

class CDBH_IDB_Obj
{
public:
    CDBH_IDB_Obj();
    ~CDBH_IDB_Obj();

    CDBH_IDB_Obj(const CDBH_IDB_Obj&) = delete;
    CDBH_IDB_Obj& operator=(const CDBH_IDB_Obj&) = delete;

    // The unit behind a unit item id: FuncType and instance from its type element, or 163 and 255
    // when this IDB has no function DB for it. False when the id cannot be resolved.
    bool DBH_GetFuncTypeAndInstance(const BYTE* itemId, FuncType* funcType, BYTE* instance);
    // The 12 characters of the unit's name (its type element's "RU Name"), terminated; name has room
    // for 13. False for a unit this IDB does not hold ("Illegal Functype").
    bool GetRU_Name(FuncType funcType, BYTE instance, char* name, int unused);
    // Removes the trailing blanks of a text.
    bool CutSpace(char* data);
    // Up to four bytes as one big-endian number.
    DWORD DBH_CountElementChecksum(DWORD length, const BYTE* element);

    // The 4 bytes of cabinet information of a cabinet (type first, then variant, climate and power
    // system), as the provider answers them; false when no provider is set or it has none.
    bool GetCabinetInfo_3_0(int cabinet, BYTE* info);

    // Deletes every unit function DB and empties the four arrays.
    void ClearUnitDBs();

    // Unit function DBs; entry n-1 belongs to unit n of the kind (sub units: S n, and T n-256 from 256),
    // empty entries for numbers the IDB does not hold. Owned.
    CArray<CDBH_UnitDB_Block*, CDBH_UnitDB_Block* const&> m_mfdb;
    CArray<CDBH_UnitDB_Block*, CDBH_UnitDB_Block* const&> m_sfdb;
    CArray<CDBH_UnitDB_Block*, CDBH_UnitDB_Block* const&> m_pfdb;
    CArray<CDBH_UnitDB_Block*, CDBH_UnitDB_Block* const&> m_cfdb;

    // The IDB's structure revision, set by whoever binds or reads its image.
    OMS_kolm_struct_rev_type m_structRev = oms_kolm_struct_rev_unknown;
    // Where the cabinet information of struct revision 3:0 and later comes from (the station-level
    // configuration); empty until the owner of that data sets it.
    std::function<bool(int cabinet, BYTE* info)> m_cabinetInfo_3_0;
};

// FuncType answered for an item id that names no unit of this IDB.
constexpr FuncType DBH_NO_UNIT_FUNCTYPE = static_cast<FuncType>(163);
constexpr BYTE DBH_NO_UNIT_INSTANCE = 255;
