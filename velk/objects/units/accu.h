// The ACCU, found by the object manager as its own kind (FuncType 10): a passive unit with a table of its own
// and the passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CACCU_Obj, CRU_PassiveObj, "ACCU", 10, -1, 24);
