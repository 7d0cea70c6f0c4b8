// The heating unit of a cabinet's climate equipment (FuncType 8): a passive unit with a table of its own and
// the passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CHeatingUnitObj, CRU_PassiveObj, "Heating unit", 8, -1, -1);
