// The RX B cable from a CDU to a CXU: a cable with a table of its own and the cables' texts.
#pragma once

#include "unit_class_macros.h"

VELK_CABLE_CLASS(CCDU_CXU_RXB_CableObj);
