// The TIM (FuncType 103): a passive unit with a table of its own and the
// passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CTIM_Obj, CRU_PassiveObj, "TIM", 103, -1, -1);
