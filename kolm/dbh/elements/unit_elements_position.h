// Elements of the unit function DBs that say what a unit is and where it sits: its physical position,
// its type, FuncType, name and instance in two generations, and its delay value. The position, the
// older type element and the delay compare themselves field by field with another IDB's.
#pragma once

#include "kolm/dbh/elements/unit_elements_common.h"

DBH_DECLARE_COMPARED_UNIT_ELEMENT(CDBH_FD_PhysicalPositionObj);
DBH_DECLARE_COMPARED_UNIT_ELEMENT(CDBH_FD_TypeObj);
DBH_DECLARE_COMPARED_UNIT_ELEMENT(CDBH_FD_DelayValue7_0_Obj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_FD_Type8_0_Obj);
