// The power supply of a micro station, found by the object manager as its own kind (FuncType 56): a passive
// unit with a table of its own and the passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CPSU_MicroObj, CRU_PassiveObj, "PSU-Micro", 56, -1, 23);
