// The ACCU connection box (FuncType 83): a passive unit with a table of its own and the
// passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CACCU_CON_BOX_Obj, CRU_PassiveObj, "ACCU_02_CU", 83, -1, -1);
