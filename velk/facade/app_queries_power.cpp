// Station queries of CApp: the power and battery elements and the battery backup-time check, the
// climate settings, the alarm ports and the alarm inlets.
#include "app_call.h"
#include "kolm/kolm_exports_climate_alarms.h"
#include "kolm/kolm_exports_power.h"

ServiceResult CApp::GetPowerSupply(Kolm_PowerSupply* supply)
{
    VELK_TRACE_FUNCTION("CApp::GetPowerSupply()");
    const OMS_kolm_result_type result = Kolm_GetPowerSupply(supply);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetPowerDistribution(Kolm_PowerDistribution* distribution)
{
    VELK_TRACE_FUNCTION("CApp::GetPowerDistribution()");
    const OMS_kolm_result_type result = Kolm_GetPowerDistribution(distribution);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_PowerSystemSetup(Kolm_PowerSystemSetup* setup)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_PowerSystemSetup()");
    const OMS_kolm_result_type result = Kolm_GetKolm_PowerSystemSetup(setup);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetSystemVoltage(float& volts, BYTE cabinet)
{
    VELK_TRACE_FUNCTION("CApp::GetSystemVoltage()");
    float found = volts;
    const OMS_kolm_result_type result = Kolm_GetSystemVoltage(found, cabinet);
    if (facade::NoErrorPending())
        volts = found;
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetBatteryParameters_26_0(Kolm_BatteryParameters* parameters)
{
    VELK_TRACE_FUNCTION("CApp::GetBatteryParameters_26_0()");
    const OMS_kolm_result_type result = Kolm_GetBatteryParameters_26_0(parameters);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetBatteryParameters_34_0(Kolm_BatteryParameter2* parameters)
{
    VELK_TRACE_FUNCTION("CApp::GetBatteryParameters_34_0()");
    const OMS_kolm_result_type result = Kolm_GetBatteryParameters_34_0(parameters);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_Battery_Parameters_52(Kolm_BatteryParameters52& parameters)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_Battery_Parameters_52()");
    const OMS_kolm_result_type result = Kolm_GetKolm_Battery_Parameters_52(parameters);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_BatteryTestParameters(BatteryTestParameters& parameters)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_BatteryTestParameters()");
    const OMS_kolm_result_type result = Kolm_GetKolm_BatteryTestParameters(parameters);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& parameters)
{
    VELK_TRACE_FUNCTION("CApp::GetBatteryBackupTimeTestParameters()");
    const OMS_kolm_result_type result = Kolm_GetBatteryBackupTimeTestParameters(parameters);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetBatteryBackupTime()
{
    VELK_TRACE_FUNCTION("CApp::GetBatteryBackupTime()");
    const OMS_kolm_result_type result = Kolm_GetBatteryBackupTime_Data();
    VELK_RETURN(ConvertServiceResult(result));
}

void CApp::StopBatteryBackupTime()
{
    VELK_TRACE_FUNCTION("CApp::StopBatteryBackupTime()");
    Kolm_CheckBatteryBackupTimeAbort();
    VELK_RETURN();
}

ServiceResult CApp::GetKolm_SharedBattery(int& sharedBattery)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_SharedBattery()");
    int found = sharedBattery;
    const OMS_kolm_result_type result = Kolm_GetKolm_SharedBattery(found);
    if (facade::NoErrorPending())
        sharedBattery = found;
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetClimateName(CString& name, int cabinet)
{
    VELK_TRACE_FUNCTION("CApp::GetClimateName()");
    const OMS_kolm_result_type result = Kolm_GetClimateName(name, cabinet);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_ClimateControlMode(int& mode)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_ClimateControlMode()");
    // The byte starts as the caller's mode: a read refused without an error writes nothing.
    unsigned char found = static_cast<unsigned char>(mode);
    const OMS_kolm_result_type result = Kolm_GetKolm_ClimateControlMode(&found);
    if (facade::NoErrorPending())
        mode = facade::Normalised(g_Kolm_ClimateControlModeConvTableObj, found);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_ClimateRegulationSystem(int& system)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_ClimateRegulationSystem()");
    unsigned char found = static_cast<unsigned char>(system);
    const OMS_kolm_result_type result = Kolm_GetKolm_ClimateRegulationSystem(found);
    if (facade::NoErrorPending())
        system = found;
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetAlarmPortCapabilities(AlarmPortConfiguration& capabilities)
{
    VELK_TRACE_FUNCTION("CApp::GetAlarmPortCapabilities()");
    const OMS_kolm_result_type result = Kolm_GetAlarmPortCapabilities(capabilities);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetAlarmPortConfigStatus(CByteArray& status)
{
    VELK_TRACE_FUNCTION("CApp::GetAlarmPortConfigStatus()");
    const OMS_kolm_result_type result = Kolm_GetAlarmportPortConfigStatus(status);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetAlarmPortConfiguration(AlarmPortConfiguration& configuration)
{
    VELK_TRACE_FUNCTION("CApp::GetAlarmPortConfiguration()");
    const OMS_kolm_result_type result = Kolm_GetAlarmPortConfiguration(configuration);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetAlarmPortConfiguration_35_0(AlarmPortConfiguration& configuration)
{
    VELK_TRACE_FUNCTION("CApp::GetAlarmPortConfiguration_35_0()");
    const OMS_kolm_result_type result = Kolm_GetAlarmPortConfiguration_35_0(configuration);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetExtal(ExternalAlarmList& alarms)
{
    VELK_TRACE_FUNCTION("CApp::GetExtal()");
    Kolm_GetExtal(alarms);
    VELK_RETURN(facade::StatusResult());
}

ServiceResult CApp::GetARAE_Faults(ARAE_FaultList& faults)
{
    VELK_TRACE_FUNCTION("CApp::GetARAE_Faults()");
    Kolm_GetARAE_Faults(faults);
    VELK_RETURN(facade::StatusResult());
}
