// The PBC, found by the object manager as its own kind; nothing registers on it (FuncType 36): a passive unit
// with a table of its own and the passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CPBC_Obj, CRU_PassiveObj, "PBC", 36, -1, 21);
