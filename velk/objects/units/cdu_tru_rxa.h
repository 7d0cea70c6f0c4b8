// The RX A cable from a CDU to a transceiver: a cable with a table of its own and the cables' texts.
#pragma once

#include "unit_class_macros.h"

VELK_CABLE_CLASS(CCDU_TRU_RXA_CableObj);
