// The RX B cable between two DRUs: a cable with a table of its own and the cables' texts.
#pragma once

#include "unit_class_macros.h"

VELK_CABLE_CLASS(CDRU_DRU_RXB_CableObj);
