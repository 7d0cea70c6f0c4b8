// The humidity sensor of a cabinet (FuncType 15): a passive unit with a table of its own and the
// passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CHumSensorObj, CRU_PassiveObj, "HUM Sensor", 15, -1, -1);
