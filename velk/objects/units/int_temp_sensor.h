// The internal temperature sensor of a cabinet (FuncType 14): a passive unit with a table of its own and the
// passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CIntTempSensorObj, CRU_PassiveObj, "Int. Temp Sensor", 14, -1, -1);
