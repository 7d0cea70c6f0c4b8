// The ASU (FuncType 108): a passive unit with a table of its own and the
// passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CASU_Obj, CRU_PassiveObj, "ASU", 108, -1, -1);
