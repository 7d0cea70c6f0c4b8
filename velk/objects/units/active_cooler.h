// The active cooler of a cabinet's climate equipment (FuncType 9): a passive unit with a table of its own and
// the passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CActiveCoolerObj, CRU_PassiveObj, "ACTIVE COOLER", 9, -1, -1);
