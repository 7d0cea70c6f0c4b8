// How an object operation ends after a step that failed: `if (!facade::NoErrorPending())
// VELK_FAILURE_RETURN(value);`. A raise inside a framed callee has already been ended by the callee's
// own exit (see facade::NoErrorPending); only a raise still pending takes the error section, which
// logs it as a fall-through error.
#pragma once

#include "velk/facade/app_call.h"
