// The data element of a passive or cable unit's function DB: the unit's parameters as a packed list of
// entries (parameter id, length, value bytes), compared with another IDB's for a fixed set of unit
// function types.
#pragma once

#include "kolm/dbh/elements/unit_elements_common.h"

class CDBH_PF_PassiveDataObj : public CDBH_Record_Element
{
public:
    explicit CDBH_PF_PassiveDataObj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    bool CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType funcType) override;
    DBH_DECLARE_VARIABLE_ELEMENT_MEMBERS();
};

// The fields of the record; its entries are those of DBH_UnitParameterEntry ("Passive Data" for "Data").
namespace DBH_UnitPassiveData
{
inline constexpr DBH_FieldRow Element_Length = DBH_ElementHead::Element_Length;
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_UnitPassiveData
