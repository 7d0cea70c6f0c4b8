// A station that took a CDU power-supervision setting, for the tests that need one without a link.
#pragma once

#include "velk/objects/units/fu.h"

struct CDU_PowerSupervisionProbe
{
    static void Set(CDU_PowerSupervision& unit, int on) { unit.m_on = on; }
};
