// The RX B cable between two radio groups: a cable with a table of its own and the cables' texts.
#pragma once

#include "unit_class_macros.h"

VELK_CABLE_CLASS(CRUG_RUG_RXB_CableObj);
