// How an object operation ends after a step that failed. A raise inside a framed callee has already
// been ended by the callee's own exit (see facade::NoErrorPending); only a raise still pending takes
// the error section, which logs it as a fall-through error.
#pragma once

#include "velk/facade/app_call.h"

#define VELK_OBJECT_FAIL_RETURN(...)                                                                         \
    do                                                                                                       \
    {                                                                                                        \
        if (VELK_FAILED())                                                                                   \
            VELK_ERROR_RETURN(__VA_ARGS__);                                                                  \
        VELK_RETURN(__VA_ARGS__);                                                                            \
    } while (0)
