// The SXU (FuncType 159): a passive unit with a table of its own and the
// passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CSXU_Obj, CRU_PassiveObj, "SXU", 159, -1, -1);
