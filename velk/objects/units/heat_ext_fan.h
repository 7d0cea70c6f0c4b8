// The external fan of a heat exchanger (FuncType 34): a passive unit with a table of its own and the
// passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CHeatExtFanObj, CRU_PassiveObj, "Heat ext. fan", 34, -1, -1);
