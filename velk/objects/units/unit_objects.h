// The unit bases of the object model: CRU_Obj (a unit with its list of functions), the active units
// (with a processor), the main units and the passive units (shown by the logical id the IDB gives
// them), and the cable base.
#pragma once

#include "ru.h"
#include "ru_active.h"
#include "ru_main.h"
#include "ru_passive.h"
#include "cable.h"
