/*
 * Constructs the alarm-inlets object with its fixed type text and numbers.
 */
#include "site_objects.h"

CExternalAlarmsObj::CExternalAlarmsObj() : TOperTable("Alarm Inlets", -1, -1, Velk_ObjectType(5)) {}
