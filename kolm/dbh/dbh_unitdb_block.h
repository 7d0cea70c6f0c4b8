// The common base of the unit function DB blocks (main, sub, passive and cable units): the owner
// resolves a unit item id to the unit's FuncType, instance and name through the block's type element.
#pragma once

#include "kolm/dbh/dbh_idb_element.h"
#include "kolm/dbh/element_fields.h"

class CDBH_UnitDB_Block : public CDBH_IDB_Element
{
public:
    using CDBH_IDB_Element::CDBH_IDB_Element;

    // The unit's type element ("MF Type", "MF Type_3:0" or "FD Type"), whose fields DBH_TypeElement
    // names; nullptr while it is not bound.
    virtual CDBH_IDB_Element* GetTypeElement() const = 0;

    // The elements that main, sub and passive unit DBs name alike, each nullptr where the block's class
    // has no such element or it is not bound: a unit's lookups take them without asking its class.
    struct UnitElements
    {
        CDBH_IDB_Element* physicalPosition = nullptr;
        CDBH_IDB_Element* identity = nullptr;
        CDBH_IDB_Element* production = nullptr;
        CDBH_IDB_Element* type8_0 = nullptr;
        CDBH_IDB_Element* prodName = nullptr;
        CDBH_IDB_Element* marketName = nullptr;
    };
    virtual UnitElements Elements() const = 0;
};

// The fields by which a unit's type element identifies the unit: the three type elements share them,
// and their own rows are these.
namespace DBH_TypeElement
{
inline constexpr DBH_FieldRow RU_Type = DBH_Value(3, 1, "RU Type");
inline constexpr DBH_FieldRow Functype = DBH_Value(4, 1, "Functype");
inline constexpr DBH_FieldRow RU_Name = DBH_Ascii(5, 12, "RU Name");
inline constexpr DBH_FieldRow Instance_Data = DBH_Value(17, 1, "Instance Data");
} // namespace DBH_TypeElement
