// The forward-power cable between two CDUs: a cable with a table of its own and the cables' texts.
#pragma once

#include "unit_class_macros.h"

VELK_CABLE_CLASS(CCDU_CDU_PFWD_CableObj);
