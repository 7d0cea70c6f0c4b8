// The RX-in cable of a duplexer: a cable with a table of its own and the cables' texts.
#pragma once

#include "unit_class_macros.h"

VELK_CABLE_CLASS(CDPX_RXIN_CableObj);
