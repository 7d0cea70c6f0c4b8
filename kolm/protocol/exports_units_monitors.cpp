#include "kolm/protocol/exports_units_monitors.h"

#include "general/trace.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/request_builders.h"

namespace
{

constexpr OMS_kolm_result_type R12 = oms_kolm_result_not_ok;

constexpr char kConnected[] = "global_state == oms_kolm_velk_state_connected";
constexpr char kAnyConnected[] =
    "(global_state == oms_kolm_velk_state_connected_local_IDB) || (global_state == "
    "oms_kolm_velk_state_connected_no_IDB) || (global_state == oms_kolm_velk_state_connected)";

} // namespace

// A broken calling contract is raised; the busy guard refuses without ending the program.
#define MONITOR_GUARD(holds, ...)                                                                            \
    do                                                                                                       \
    {                                                                                                        \
        if (!(holds))                                                                                        \
            VELK_ERROR_RETURN(__VA_ARGS__);                                                                  \
    } while (0)
#define MONITOR_IDLE_GUARD(...)                                                                              \
    do                                                                                                       \
    {                                                                                                        \
        if (!kolm::GuardNothingRunning(__LINE__))                                                            \
            VELK_RETURN(__VA_ARGS__);                                                                        \
    } while (0)

void Kolm_StartMonitor(char* const name, OMS_kolm_node_type node, unsigned short id,
                       OMS_kolm_mon_datatype_type dataType)
{
    VELK_TRACE_FUNCTION("Kolm_StartMonitor()");
    MONITOR_GUARD(kolm::GuardStates(kConnected, __LINE__));
    MONITOR_IDLE_GUARD();
    MONITOR_GUARD(kolm::GuardContract(name != nullptr, "name != NULL", __LINE__));
    TCOM_StartMonitor(CString(name), static_cast<BYTE>(node), id, static_cast<BYTE>(dataType));
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    VELK_RETURN();
}

void Kolm_StopMonitor(unsigned short id, OMS_kolm_node_type node)
{
    VELK_TRACE_FUNCTION("Kolm_StopMonitor()");
    MONITOR_IDLE_GUARD();
    if (global_state != oms_kolm_velk_state_connected)
        VELK_RETURN();
    TCOM_StopMonitor(id, static_cast<BYTE>(node));
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_StartCalibrate()
{
    VELK_TRACE_FUNCTION("Kolm_StartCalibrate()");
    MONITOR_GUARD(kolm::GuardStates(kAnyConnected, __LINE__), R12);
    MONITOR_IDLE_GUARD(R12);
    const OMS_kolm_result_type result = TCOM_StartOscAdjust();
    if (VELK_FAILED())
        VELK_ERROR_RETURN(result);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_StepCalibrate(short step)
{
    VELK_TRACE_FUNCTION("Kolm_StepCalibrate()");
    MONITOR_GUARD(kolm::GuardStates(kAnyConnected, __LINE__), R12);
    MONITOR_IDLE_GUARD(R12);
    const OMS_kolm_result_type result = TCOM_StepOscAdjust(step);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(result);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_StopCalibrate(bool save)
{
    VELK_TRACE_FUNCTION("Kolm_StopCalibrate()");
    MONITOR_GUARD(kolm::GuardStates(kAnyConnected, __LINE__), R12);
    MONITOR_IDLE_GUARD(R12);
    const OMS_kolm_result_type result = send_comp_rev_req(save ? 1 : 0);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(result);
    VELK_RETURN(result);
}
