// The station monitors the objects start and stop, and the parameter names and descriptions they
// show, all through the monitor manager.
#include "app_call.h"

#include "monitor_manager_if.h"

#include "common/common.h"
#include "kolm/kolm_exports_units.h"

// Passes monitor requests on to the monitor manager and fills the table of fault and unit names
// that monitor reports are shown with. The methods for starting, stopping and asking about
// monitors first check that the manager exists, answer srError without it, and otherwise return
// what it reports. The table is filled through station library calls instead and needs only the
// text table object.
ServiceResult CApp::StartMon(const CString& monitorName, int monitorType, int kind, int instance)
{
    VELK_TRACE_FUNCTION("CApp::StartMon()");
    if (!VELK_CHECK(m_pMonitorManager != NULL))
        VELK_ERROR_RETURN(srError);
    const BYTE unit = IntToBYTE(instance);
    // The manager takes the monitor type before the kind here, but last in StopMonitor. Mixed-up
    // integers would compile without complaint.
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

// Fills map types 0 to 4 with the fault names of each class, then map type 5 with the unit names
// of classes 0 and 1. The first failed call ends both loops, and what was stored until then stays
// in the table.
ServiceResult CApp::GetMonitorRptTranslationTable()
{
    VELK_TRACE_FUNCTION("CApp::GetMonitorRptTranslationTable()");
    if (!VELK_CHECK(m_pMonitorRptTxt != NULL))
        VELK_ERROR_RETURN(srError);
    OMS_kolm_result_type last = oms_kolm_result_ok;
    // One station call's names into the table; a failed call stores "Unknown" for each entry it
    // would have filled. False when the call failed, which ends the filling.
    auto store = [this, &last](int moType, int mapType, OMS_kolm_result_type result, CStringArray& names)
    {
        last = result;
        CArray<CString> texts;
        const bool ok = ConvertServiceResult(result) == srOK;
        // The count comes from the list as the call left it, so a failed call that leaves it empty
        // stores no texts.
        for (INT_PTR n = 0; n < names.GetSize(); ++n)
            texts.Add(ok ? names[n] : CString("Unknown"));
        m_pMonitorRptTxt->StoreMonitorRpt(MO_Type(moType), FaultMapType(mapType), texts);
        return ok;
    };
    bool ok = true;
    for (int moType = 0; ok && moType < CTableOfMonitorRptInTxt::kMoTypes; ++moType)
    {
        // Classes 6 and 7 have no fault texts of their own.
        if (moType == 6 || moType == 7)
            continue;
        for (int mapType = 0; ok && mapType < 5; ++mapType)
        {
            CStringArray names;
            const OMS_kolm_result_type result =
                Kolm_GetMoFaultNames(static_cast<OMS_kolm_mo_class_type>(moType),
                                     static_cast<OMS_kolm_fault_class_type>(mapType), names);
            // A pending error leaves at once, without storing "Unknown" for this entry.
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(ConvertServiceResult(result));
            ok = store(moType, mapType, result, names);
        }
    }
    for (int moType = 0; ok && moType < 2; ++moType)
    {
        CStringArray names;
        const OMS_kolm_result_type result =
            Kolm_GetRuNames(static_cast<OMS_kolm_mo_class_type>(moType), names);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(ConvertServiceResult(result));
        ok = store(moType, 5, result, names);
    }
    // Cancelling also makes ok false, so it has to be told apart before the general srError.
    if (last == oms_kolm_result_cancel)
        VELK_RETURN(srCancel);
    VELK_RETURN(ok ? srOK : srError);
}
