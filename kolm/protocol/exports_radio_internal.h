// What the radio exports share: their results and the guard texts and the guards of every export.
#pragma once

#include "general/trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/export_guards.h"
#include "kolm/protocol/exports_radio_guards.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"

namespace kolm::radio
{

constexpr OMS_kolm_result_type R0 = oms_kolm_result_ok;
constexpr OMS_kolm_result_type R10 = oms_kolm_result_illegal_value;
constexpr OMS_kolm_result_type R11 = oms_kolm_result_undefined;
constexpr OMS_kolm_result_type R12 = oms_kolm_result_not_ok;

} // namespace kolm::radio
