// The unit classes the object manager makes by hand rather than through the unit-class table: the
// main unit, the transceiver units of a slot (TRU, TCB), the radio units of the newer series (RUS),
// their radio groups (REG), the ECMs, the antennas and the logical units of the logical monitors.
// Their own issues give them their operations; here they have what building and finding them needs.
#pragma once

#include "antenna.h"
#include "dxu.h"
#include "ecm.h"
#include "ru_logical.h"
#include "tru.h"
#include "unit_objects.h"

// The radio unit stands on the TRU class; the radio group on its radio units.
#include "rus.h"
#include "reg.h"
