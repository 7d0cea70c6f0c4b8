// The RX A cable from a splitter to a DRU: a cable with a table of its own and the cables' texts.
#pragma once

#include "unit_class_macros.h"

VELK_CABLE_CLASS(CSPLITTER_DRU_RXA_CableObj);
