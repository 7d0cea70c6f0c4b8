// The reflected-power cable between a filter unit and a combiner unit: a cable with a table of its own and
// the cables' texts.
#pragma once

#include "unit_class_macros.h"

VELK_CABLE_CLASS(CFU_CU_PREFL_CableObj);
