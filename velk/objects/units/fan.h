// A cabinet fan (FuncType 12): a passive unit with a table of its own and the
// passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CFAN_Obj, CRU_PassiveObj, "FAN", 12, -1, -1);
