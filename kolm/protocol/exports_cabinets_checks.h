// The results the exports of expected units and cabinets answer with.
#pragma once

#include "kolm/kolm.h"

namespace kolm::cabinets
{

constexpr OMS_kolm_result_type R0 = oms_kolm_result_ok;
constexpr OMS_kolm_result_type R10 = oms_kolm_result_illegal_value;
constexpr OMS_kolm_result_type R12 = oms_kolm_result_not_ok;

} // namespace kolm::cabinets
