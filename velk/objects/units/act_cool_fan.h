// The fan of an active cooler (FuncType 85): a passive unit with a table of its own and the
// passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CACT_COOL_FAN_Obj, CRU_PassiveObj, "ACT_COOL_FAN", 85, -1, -1);
