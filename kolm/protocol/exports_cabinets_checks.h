// What the exports of expected units and cabinets share beyond the session's guards.
#pragma once

#include "general/error_handler.h"
#include "general/trace.h"
#include "kolm/protocol/kolm_protocol_defs.h"

namespace kolm::cabinets
{

constexpr OMS_kolm_result_type R0 = oms_kolm_result_ok;
constexpr OMS_kolm_result_type R10 = oms_kolm_result_illegal_value;
constexpr OMS_kolm_result_type R12 = oms_kolm_result_not_ok;

// A condition these exports test as a check rather than a requirement: raised and logged as a
// failed check with its text (source "tmain"). Answers `holds`.
inline bool CheckContract(bool holds, const char* text, int line)
{
    if (holds)
        return true;
    if (ErrorHandlerExists())
        velk::ReportError(TRACE_CHECK_FAILED, "tmain", line, text);
    return false;
}

} // namespace kolm::cabinets
