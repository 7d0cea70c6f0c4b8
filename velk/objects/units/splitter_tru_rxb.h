// The RX B cable from a splitter to a transceiver: a cable with a table of its own and the cables' texts.
#pragma once

#include "unit_class_macros.h"

VELK_CABLE_CLASS(CSPLITTER_TRU_RXB_CableObj);
