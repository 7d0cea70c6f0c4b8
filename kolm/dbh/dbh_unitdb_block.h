// The common base of the unit function DB blocks (main, sub, passive and cable units): the owner
// resolves a unit item id to the unit's FuncType, instance and name through the block's type element.
#pragma once

#include "kolm/dbh/dbh_idb_element.h"

class CDBH_UnitDB_Block : public CDBH_IDB_Element
{
public:
    using CDBH_IDB_Element::CDBH_IDB_Element;

    // The unit's type element ("MF Type", "MF Type_3:0" or "FD Type"): "RU Type" at offset 3,
    // "Functype" at 4, "RU Name" at 5 to 16 and "Instance Data" at 17; nullptr while it is not bound.
    virtual CDBH_IDB_Element* GetTypeElement() const = 0;
};

// Offsets of the type element that identify a unit.
constexpr DWORD DBH_TYPE_FUNCTYPE_OFFSET = 4;
constexpr DWORD DBH_TYPE_RU_NAME_OFFSET = 5;
constexpr DWORD DBH_TYPE_RU_NAME_LENGTH = 12;
constexpr DWORD DBH_TYPE_INSTANCE_OFFSET = 17;
