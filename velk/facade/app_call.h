// The one pattern of every thin wrapper of CApp, as helpers. A wrapper opens its frame, narrows its
// byte arguments, makes exactly one call of its export with out-values received into locals, tests
// the error status once, copies the out-values only when nothing is pending, and returns its result
// by its rule:
//
//     ServiceResult CApp::GetCableSet(FuncType funcType, int instance, BYTE& cableSet)
//     {
//         VELK_TRACE_FUNCTION("CApp::GetCableSet()");
//         const BYTE unit = UIntToBYTE(instance);
//         BYTE found = 0;
//         const OMS_kolm_result_type result = Kolm_GetCableSet(funcType, unit, &found);
//         if (facade::NoErrorPending())
//             cableSet = found;
//         VELK_RETURN(ConvertServiceResult(result));
//     }
//
// No state is tested before the call: the station library tests its own and answers with its result.
// A narrowing that failed leaves its error pending, so the call goes out with 0 and its out-values
// stay the caller's.
#pragma once

#include "app.h"

namespace facade
{

// The test after the export: true when it left no error pending, so that its out-values may reach
// the caller. Tested once, right after the call, inside the wrapper's open frame.
//
// An error raised inside a framed callee (every kolm export) no longer stands when the callee has
// returned: the raise leaves the outermost level, so the callee's own exit ends the error (and posts
// the quit). What stays is the nesting level at 0, below the wrapper's frame, which is still open; so
// a level of 0 here means an error was raised inside the call.
inline bool NoErrorPending()
{
    return !VELK_FAILED() && !(ErrorHandlerExists() && velk::GetNestingLevel() == 0);
}

// The result of an export without one: srOK, or srError when an error is pending.
inline ServiceResult StatusResult()
{
    return NoErrorPending() ? srOK : srError;
}

// The export's result converted, or srError when an error is pending (the wrappers whose error exit
// answers 25).
inline ServiceResult ResultOrError(OMS_kolm_result_type result)
{
    return NoErrorPending() ? ConvertServiceResult(result) : srError;
}

// The station library's boolean: true when it answered 1 and left nothing pending.
inline bool IsTrue(OMS_kolm_bool_type answer)
{
    return NoErrorPending() && answer == oms_kolm_bool_true;
}

// An enumeration value the station delivers, through its conversion table: a value the table lacks
// becomes the id of the table's last row.
inline int Normalised(CConversionTable& table, int value)
{
    return table.IndexToID(table.ID_ToIndex(value));
}

} // namespace facade
