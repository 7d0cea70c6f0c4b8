// The power, battery, climate, node and timing settings of CApp. Most are written through: while
// connected, kolm sends the element to the station first and changes the IDB only once the station
// has taken it.
#include "app_call.h"
#include "kolm/kolm_exports_climate_alarms.h"
#include "kolm/kolm_exports_node.h"
#include "kolm/kolm_exports_power.h"
#include "kolm/kolm_exports_transmission.h"

// Hands power, battery, climate, node and timing settings over to the kolm exports, one export
// call to a member. A member opens a trace scope, calls its export with the caller's record or
// values and converts the result code to a ServiceResult, whether the export succeeded or not. No
// member calls another or keeps anything in CApp, so the code here sets no order of calls. Two
// members do more than pass on: SetSystemVoltage scales its value, and SetTF_Compensation builds
// the element it sends. Where a setting has several numbered forms, the caller picks one; nothing
// here tests which form fits.
ServiceResult CApp::SetPowerSupply(Kolm_PowerSupply* supply)
{
    VELK_TRACE_FUNCTION("CApp::SetPowerSupply()");
    // The pointer goes on as it came; this layer neither copies the record nor looks into it, so
    // it must stay valid until the export returns.
    const OMS_kolm_result_type result = Kolm_SetPowerSupply(supply);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetPowerDistribution(Kolm_PowerDistribution* distribution)
{
    VELK_TRACE_FUNCTION("CApp::SetPowerDistribution()");
    const OMS_kolm_result_type result = Kolm_SetPowerDistribution(distribution);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_PowerSystemSetup(Kolm_PowerSystemSetup* setup)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_PowerSystemSetup()");
    const OMS_kolm_result_type result = Kolm_SetKolm_PowerSystemSetup(setup);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetSystemVoltage(float volts, BYTE cabinet)
{
    VELK_TRACE_FUNCTION("CApp::SetSystemVoltage()");
    // The library keeps whole tenths: multiplied in single precision, every one-decimal value of volts
    // gives its own whole tenths (27.3 in double precision would give 272.99..., stored as 27.2 V).
    const OMS_kolm_result_type result = Kolm_SetSystemVoltage(volts * 10.0f, cabinet);
    VELK_RETURN(ConvertServiceResult(result));
}

// The three battery parameter setters take three different record types, each with its own export.
// A record of one form cannot be passed to another by mistake, but the choice of form rests with
// the caller.
ServiceResult CApp::SetBatteryParameters_26_0(Kolm_BatteryParameters* parameters)
{
    VELK_TRACE_FUNCTION("CApp::SetBatteryParameters_26_0()");
    const OMS_kolm_result_type result = Kolm_SetBatteryParameters_26_0(parameters);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetBatteryParameters_34_0(Kolm_BatteryParameter2* parameters)
{
    VELK_TRACE_FUNCTION("CApp::SetBatteryParameters_34_0()");
    const OMS_kolm_result_type result = Kolm_SetBatteryParameters_34_0(parameters);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_Battery_Parameters_52(Kolm_BatteryParameters52& parameters)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_Battery_Parameters_52()");
    const OMS_kolm_result_type result = Kolm_SetKolm_Battery_Parameters_52(parameters);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_BatteryTestParameters(BatteryTestParameters& parameters)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_BatteryTestParameters()");
    const OMS_kolm_result_type result = Kolm_SetKolm_BatteryTestParameters(parameters);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& parameters)
{
    VELK_TRACE_FUNCTION("CApp::SetBatteryBackupTimeTestParameters()");
    const OMS_kolm_result_type result = Kolm_SetBatteryBackupTimeTestParameters(parameters);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_SharedBattery(int sharedBattery)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_SharedBattery()");
    // The int is passed on whole, without the narrowing to a byte that other settings get from
    // their parameter type.
    const OMS_kolm_result_type result = Kolm_SetKolm_SharedBattery(sharedBattery);
    VELK_RETURN(ConvertServiceResult(result));
}

// cabinet and climate are both BYTE, so swapping them would compile without a word. Keep the order
// the same here, in the declaration and in the export call.
ServiceResult CApp::SetClimateCabinetParameter_26_0(BYTE cabinet, ClimateSystemType climateSystem,
                                                    BYTE climate, CabinetType cabinetType,
                                                    Kolm_ClimateRegulationSystem regulationSystem)
{
    VELK_TRACE_FUNCTION("CApp::SetClimateCabinetParameter_26_0");
    const OMS_kolm_result_type result =
        Kolm_SetClimateCabinetParameters_26_0(cabinet, climateSystem, climate, cabinetType, regulationSystem);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetClimateControlValues(Kolm_ClimateControlData& data, int block)
{
    VELK_TRACE_FUNCTION("CApp::SetClimateControlValues()");
    // block travels beside the data as a separate argument and is not checked against it here.
    const OMS_kolm_result_type result = Kolm_SetClimateControlValues(data, block);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_ClimateControlMode(BYTE mode)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_ClimateControlMode()");
    const OMS_kolm_result_type result = Kolm_SetKolm_ClimateControlMode(mode);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_ClimateRegulationSystem(BYTE system)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_ClimateRegulationSystem()");
    const OMS_kolm_result_type result = Kolm_SetKolm_ClimateRegulationSystem(system);
    VELK_RETURN(ConvertServiceResult(result));
}

// The trace scope closes before the export is called, unlike in the neighbouring members, where it
// stays open until the return. Moving the call into the inner block would nest the export's frames
// under this one.
ServiceResult CApp::SetKolm_NodeControl(Kolm_NodeControl& nodeControl)
{
    {
        // The export's frames stand beside this one, not inside it.
        VELK_TRACE_FUNCTION("CApp::SetKolm_NodeControl()");
    }
    // A plain return is used because the traced block has already ended at this point.
    return ConvertServiceResult(Kolm_SetKolm_NodeControl(nodeControl));
}

ServiceResult CApp::SetKolm_Sync_Node_Priority(BYTE priority)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_Sync_Node_Priority()");
    const OMS_kolm_result_type result = Kolm_SetKolm_Sync_Node_Priority(priority);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_TF_HoldoverMode(BYTE mode)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_TF_HoldoverMode()");
    const OMS_kolm_result_type result = Kolm_SetKolm_TF_HoldoverMode(mode);
    VELK_RETURN(ConvertServiceResult(result));
}

// Both parameters are ints, so swapped arguments would compile. value ends up inside the element,
// while idbOnly goes to the export beside it and is not interpreted here.
ServiceResult CApp::SetTF_Compensation(int value, int idbOnly)
{
    VELK_TRACE_FUNCTION("CApp::SetTF_Compensation()");
    // Every value set here is marked as set by the terminal.
    OMS_kolm_TF_Compensation_element_type element;
    element.value = value;
    // The caller has no say in this field; a setting from another source would need a parameter of
    // its own.
    element.configurationSource = 1;
    const OMS_kolm_result_type result = Kolm_SetTF_CompensationElement(element, idbOnly);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetGPS_Data(GPS_Data& gps)
{
    VELK_TRACE_FUNCTION("CApp::SetGPS_Data()");
    const OMS_kolm_result_type result = Kolm_SetGPS_Data(gps);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_Identity(Kolm_Identity& identity)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_Identity()");
    const OMS_kolm_result_type result = Kolm_SetKolm_Identity(identity);
    VELK_RETURN(ConvertServiceResult(result));
}

// A WORD converts silently to int and back, so the compiler does not notice delay and anyState
// changing places. anyState is passed on untested.
ServiceResult CApp::SetESB_Delay(WORD delay, int anyState)
{
    VELK_TRACE_FUNCTION("CApp::SetESB_Delay()");
    const OMS_kolm_result_type result = Kolm_SetESB_Delay(delay, anyState);
    VELK_RETURN(ConvertServiceResult(result));
}

// The whole array goes out in one export call, so there is one result for all delays and no sign
// here of which entry a failure belongs to.
ServiceResult CApp::SetESB_DelayList(const ESB_DelayArray& delays)
{
    VELK_TRACE_FUNCTION("CApp::SetESB_DelayList()");
    const OMS_kolm_result_type result = Kolm_SetESB_DelayList(delays);
    VELK_RETURN(ConvertServiceResult(result));
}
