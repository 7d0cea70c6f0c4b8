#include "kolm/kolm.h"

#include "general/trace.h"
#include "kolm/protocol/export_guards.h"
#include "kolm/protocol/exports_unit_guards.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/request_builders.h"

namespace
{

constexpr OMS_kolm_result_type R12 = oms_kolm_result_not_ok;

constexpr char kAnyConnected[] =
    "(global_state == oms_kolm_velk_state_connected_local_IDB) || (global_state == "
    "oms_kolm_velk_state_connected_no_IDB) || (global_state == oms_kolm_velk_state_connected)";

} // namespace

using namespace kolm::unit_guards;

void Kolm_StartMonitor(char* const name, OMS_kolm_node_type node, unsigned short id,
                       OMS_kolm_mon_datatype_type dataType)
{
    VELK_TRACE_FUNCTION("Kolm_StartMonitor()");
    KOLM_UNLESS_GUARDS(
        kolm::ExportGuards(__LINE__).State(G8).Idle().Require(name != nullptr, "name != NULL"), );
    TCOM_StartMonitor(CString(name), static_cast<BYTE>(node), id, static_cast<BYTE>(dataType));
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

void Kolm_StopMonitor(unsigned short id, OMS_kolm_node_type node)
{
    VELK_TRACE_FUNCTION("Kolm_StopMonitor()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Idle(), );
    if (global_state != oms_kolm_velk_state_connected)
        VELK_RETURN();
    TCOM_StopMonitor(id, static_cast<BYTE>(node));
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

// The calibration requests hand out their own result also when they raised.

OMS_kolm_result_type Kolm_StartCalibrate()
{
    VELK_TRACE_FUNCTION("Kolm_StartCalibrate()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(kAnyConnected).Idle(), R12);
    const OMS_kolm_result_type result = TCOM_StartOscAdjust();
    KOLM_UNLESS_SOUND(result);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_StepCalibrate(short step)
{
    VELK_TRACE_FUNCTION("Kolm_StepCalibrate()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(kAnyConnected).Idle(), R12);
    const OMS_kolm_result_type result = TCOM_StepOscAdjust(step);
    KOLM_UNLESS_SOUND(result);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_StopCalibrate(bool save)
{
    VELK_TRACE_FUNCTION("Kolm_StopCalibrate()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(kAnyConnected).Idle(), R12);
    const OMS_kolm_result_type result = send_comp_rev_req(save ? 1 : 0);
    KOLM_UNLESS_SOUND(result);
    VELK_RETURN(result);
}
