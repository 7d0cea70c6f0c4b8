// The RX B cable from a DRU to a splitter; nothing registers on it: a cable with a table of its own and the
// cables' texts.
#pragma once

#include "unit_class_macros.h"

VELK_CABLE_CLASS(CDRU_SPLITTER_RXB_CableObj);
