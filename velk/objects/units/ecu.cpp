/*
 * Serves the energy control unit's revision labels, battery result, station log and reset. The
 * battery result is asked through m_pApp with the unit's own index, while the log and the reset go
 * through m_pQuilApp with the instance the caller passes. Each of these calls checks its pointer
 * first and looks for a pending error before it hands back the result.
 */
#include "ecu.h"

#include "velk/facade/app.h"
#include "velk/facade/quil_app.h"
#include "velk/objects/object_call.h"

namespace
{

// The station answers the backup-time test result.
constexpr int kBackupTimeTest = 17;

} // namespace

CECU_Obj::CECU_Obj(int instance) : TOperTable("ECU", instance, ftECU, 3, votECU)
{
    // The three labels start with the unit's name, so GetName has to run before they are built and
    // registered.
    CString name;
    GetName(name);
    m_ramLabel = name + " RAM Appl: ";
    m_flashInitLabel = name + " flash Init: ";
    m_flashApplLabel = name + " flash Appl: ";
    AddSW_Param("SW Rev RAM", m_ramLabel);
    AddSW_Param("SW Rev flash init", m_flashInitLabel);
    AddSW_Param("SW Rev flash appl", m_flashApplLabel);
}

ServiceResult CECU_Obj::GetBatteryBackupTimeTestResult(SpecificDynamic_EC_Parameters& result)
{
    VELK_TRACE_FUNCTION("CECU_Obj::GetBatteryBackupTimeTestResult()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    // A false answer can also come from a question that failed. The pending error tells the two
    // apart: srError for a failure, srNotImplemented for a station that lacks the capability.
    if (!StationHas(kBackupTimeTest))
    {
        if (velk::ErrorPending())
            VELK_FAILURE_RETURN(srError);
        VELK_RETURN(srNotImplemented);
    }
    const ServiceResult sr = m_pApp->GetBatteryBackupTimeTestResult(static_cast<BYTE>(m_index), result);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

ServiceResult CECU_Obj::GetKolm_Log(int instance, CString& log, ProgressRptFunc progress, LogAreaType area,
                                    bool firstRead, FuncType /*funcType*/)
{
    VELK_TRACE_FUNCTION("CECU_Obj::GetKolm_Log()");
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult sr = m_pQuilApp->GetBTS_Log(ftECU, instance, log, progress, area, firstRead);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

ServiceResult CECU_Obj::Reset(int instance)
{
    VELK_TRACE_FUNCTION("CECU_Obj::Reset()");
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    CArray<FuncId, FuncId> unit;
    unit.Add(FuncId{ftECU, static_cast<BYTE>(instance)});
    // The monitors are stopped before the reset goes out, so that none of them keeps reading
    // through a unit that is restarting.
    StopMonitorsReadingThrough(ftECU, unit);
    StopAllMonitors(true, false, false);
    const ServiceResult sr = m_pQuilApp->Reset(ftECU, instance);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}
