// The internal fan of a heat exchanger (FuncType 35): a passive unit with a table of its own and the
// passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CHeatIntFanObj, CRU_PassiveObj, "H/E Int Fan", 35, -1, -1);
