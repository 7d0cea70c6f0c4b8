// The station monitors the objects start and stop, and the parameter names and descriptions they
// show, all through the monitor manager.
#include "app_call.h"

#include "monitor_manager_if.h"

ServiceResult CApp::StartMon(const CString& monitorName, int monitorType, int kind, int instance)
{
    VELK_TRACE_FUNCTION("CApp::StartMon()");
    if (!VELK_CHECK(m_pMonitorManager != NULL))
        VELK_ERROR_RETURN(srError);
    const BYTE unit = IntToBYTE(instance);
    VELK_RETURN(m_pMonitorManager->StartMonitor(monitorName, monitorType, kind, unit));
}

ServiceResult CApp::StopMon(const CString& monitorName, int kind, int instance, int monitorType)
{
    VELK_TRACE_FUNCTION("CApp::StopMon()");
    if (!VELK_CHECK(m_pMonitorManager != NULL))
        VELK_ERROR_RETURN(srError);
    const BYTE unit = IntToBYTE(instance);
    VELK_RETURN(m_pMonitorManager->StopMonitor(monitorName, kind, unit, monitorType));
}

ServiceResult CApp::GetParamNames(int kind, int monitorType, CArray<CString*>& names)
{
    VELK_TRACE_FUNCTION("CApp::GetParamNames()");
    if (!VELK_CHECK(m_pMonitorManager != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult sr = m_pMonitorManager->GetParameterNames(kind, monitorType, names);
    if (!VELK_ENSURE(sr == srOK))
        VELK_ERROR_RETURN(sr);
    VELK_RETURN(srOK);
}

ServiceResult CApp::GetParamInfo(const CString& monitorName, CString& info)
{
    VELK_TRACE_FUNCTION("CApp::GetParamInfo()");
    if (!VELK_CHECK(m_pMonitorManager != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult sr = m_pMonitorManager->GetParameterInfo(monitorName, info);
    if (!VELK_ENSURE(sr == srOK))
        VELK_ERROR_RETURN(sr);
    VELK_RETURN(srOK);
}
