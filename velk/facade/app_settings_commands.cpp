// The station commands of CApp: the oscillator calibration, the battery tests and reconnect, the
// reset of a support-system unit, configuration data to a unit, the extended cabinet capabilities
// and the station password. Each is one request to the connected station; the IDB stays as it is.
#include "app_call.h"
#include "kolm/kolm_exports_link.h"
#include "kolm/kolm_exports_monitors.h"
#include "kolm/kolm_exports_power.h"
#include "kolm/kolm_exports_transmission.h"
#include "kolm/kolm_exports_units.h"

ServiceResult CApp::StartCalibrate()
{
    VELK_TRACE_FUNCTION("CApp::StartCalibrate()");
    const OMS_kolm_result_type result = Kolm_StartCalibrate();
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::StepCalibrate(short step)
{
    VELK_TRACE_FUNCTION("CApp::StepCalibrate()");
    const OMS_kolm_result_type result = Kolm_StepCalibrate(step);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::StopCalibrate(bool save)
{
    VELK_TRACE_FUNCTION("CApp::StopCalibrate()");
    const OMS_kolm_result_type result = Kolm_StopCalibrate(save);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::StartBatteryTestOnDemand(int forced)
{
    VELK_TRACE_FUNCTION("CApp::StartBatteryTestOnDemand()");
    const OMS_kolm_result_type result = Kolm_StartBatteryTestOnDemand(forced);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::StopBatteryTestOnDemand()
{
    VELK_TRACE_FUNCTION("CApp::StopBatteryTestOnDemand()");
    const OMS_kolm_result_type result = Kolm_StopBatteryTestOnDemand();
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetBatteryBackupTime(CheckBatteryBackupTimeParameters& parameters)
{
    VELK_TRACE_FUNCTION("CApp::SetBatteryBackupTime()");
    const OMS_kolm_result_type result = Kolm_SetBatteryBackupTime_Data(parameters);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::ReconnectBattery()
{
    VELK_TRACE_FUNCTION("CApp::ReconnectBattery");
    const OMS_kolm_result_type result = Kolm_ReconnectBattery();
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::ResetSupportSystemUnit(const FuncId& unit)
{
    VELK_TRACE_FUNCTION("CApp::ResetSupportSystemUnit()");
    const OMS_kolm_result_type result = Kolm_ResetSupportSystemUnit(unit);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SendKolm_ConfigurationData(BYTE unit, BYTE kind, const BYTE* data, int length,
                                               CString& reply)
{
    VELK_TRACE_FUNCTION("CApp::SendKolm_ConfigurationData()");
    const OMS_kolm_result_type result = Kolm_SendConfigurationData(unit, kind, data, length, reply);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetExtendedCabinetCapabilities(
    const CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& capabilities)
{
    VELK_TRACE_FUNCTION("CApp::SetExtendedCabinetCapabilities()");
    const OMS_kolm_result_type result = Kolm_SetExtendedCabinetCapabilties(capabilities);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_Password(const CString& password)
{
    // The frame names the member alone: the password goes to kolm, which keeps it out of every log.
    VELK_TRACE_FUNCTION("CApp::SetKolm_Password()");
    const OMS_kolm_result_type result = Kolm_SetKolm_Password(password);
    VELK_RETURN(ConvertServiceResult(result));
}
