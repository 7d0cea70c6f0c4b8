// The RX B cable between two radio units: a cable with a table of its own and the cables' texts.
#pragma once

#include "unit_class_macros.h"

VELK_CABLE_CLASS(CRUS_RUS_RXB_CableObj);
