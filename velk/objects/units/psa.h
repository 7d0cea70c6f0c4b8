// The PSA, found by the object manager as its own kind; nothing registers on it (FuncType 77): a passive unit
// with a table of its own and the passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CPSA_Obj, CRU_PassiveObj, "PSA", 77, -1, 22);
