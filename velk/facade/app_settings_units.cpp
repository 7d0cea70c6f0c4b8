// The unit settings of CApp: hardware data and names of units, connected units and passive
// parameters, the alarm inlets and alarm ports, the hub positions, the cascading order, the shared
// cabinet, the environment and the configuration id.
#include "app_call.h"
#include "kolm/kolm_exports_climate_alarms.h"
#include "kolm/kolm_exports_node.h"
#include "kolm/kolm_exports_power.h"
#include "kolm/kolm_exports_units.h"

// Passes hardware data, names, connected units, alarm settings and cabinet data to the kolm
// exports and converts their result codes. Where a unit instance arrives as an int it is narrowed
// by IntToBYTE before the export sees it; the other arguments go on unchanged, though one
// SetHW_Info reorders them. The members do not call each other and keep nothing in CApp. The
// SetHW_Info pair reports through facade::ResultOrError, the rest through ConvertServiceResult.
ServiceResult CApp::SetHW_Info(FuncType funcType, int instance, const CString& productNumber,
                               const CString& revision, const CString& serialNumber, const CString& freeText)
{
    VELK_TRACE_FUNCTION("CApp::SetHW_Info()");
    // The narrowing stands in a statement of its own, ahead of the export call, so the library is
    // given a byte and never the caller's int.
    const BYTE unit = IntToBYTE(instance);
    const OMS_kolm_result_type result =
        Kolm_SetHW_Info(funcType, unit, productNumber, revision, serialNumber, freeText);
    VELK_RETURN(facade::ResultOrError(result));
}

// This overload adds the type name, the unit type and the production date. Most of its arguments
// are CString references, so two texts in the wrong order would compile and be stored under each
// other's headings.
ServiceResult CApp::SetHW_Info(FuncType funcType, int instance, const CString& productNumber,
                               const CString& revision, const CString& serialNumber, const CString& freeText,
                               const CString& unitTypeName, BYTE unitType, const CString& productionDate)
{
    VELK_TRACE_FUNCTION("CApp::SetHW_Info()");
    const BYTE unit = IntToBYTE(instance);
    // kolm takes the unit type before the texts.
    const OMS_kolm_result_type result = Kolm_SetHW_Info(funcType, unit, unitType, productNumber, revision,
                                                        serialNumber, freeText, unitTypeName, productionDate);
    VELK_RETURN(facade::ResultOrError(result));
}

// name is passed by value, so the export works on a copy and the caller's string stays as it was.
ServiceResult CApp::SetRU_Name(FuncType funcType, int instance, CString name)
{
    VELK_TRACE_FUNCTION("CApp::SetRU_Name()");
    const BYTE unit = IntToBYTE(instance);
    // kolm pads a name to its 12 characters and refuses a longer one (10) without cutting it.
    const OMS_kolm_result_type result = Kolm_SetRU_name(funcType, unit, name);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::Kolm_SetConnectedUnits(FuncType funcType, BYTE instance, ConnectedUnits& units)
{
    VELK_TRACE_FUNCTION("CApp::Kolm_SetConnectedUnits()");
    // The leading :: is needed: the member has the same name as the export, and without it the
    // lookup inside the class would stop at the member itself.
    const OMS_kolm_result_type result = ::Kolm_SetConnectedUnits(funcType, instance, units);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_Parameters(CArray<RU_PassiveData, const RU_PassiveData&>& parameters)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_Parameters()");
    const OMS_kolm_result_type result = Kolm_SetParameters(parameters);
    VELK_RETURN(ConvertServiceResult(result));
}

// Alarms and their fault list go out in the same call, so they are set together with one result
// for both.
ServiceResult CApp::SetAlarmInlets(const ExternalAlarmList& alarms, const ARAE_FaultList& faults,
                                   const int& anyState)
{
    VELK_TRACE_FUNCTION("CApp::SetAlarmInlets()");
    const OMS_kolm_result_type result = Kolm_SetAlarmInlets(alarms, faults, anyState);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetAlarmPortConfiguration(AlarmPortConfiguration& configuration)
{
    VELK_TRACE_FUNCTION("CApp::SetAlarmPortConfiguration()");
    const OMS_kolm_result_type result = Kolm_SetAlarmPortConfiguration(configuration);
    VELK_RETURN(ConvertServiceResult(result));
}

// Takes the same record type as SetAlarmPortConfiguration, so the compiler accepts either member
// for a given record; the caller must choose. updateCount is only passed on.
ServiceResult CApp::SetAlarmPortConfiguration_35_0(AlarmPortConfiguration& configuration, bool updateCount)
{
    VELK_TRACE_FUNCTION("CApp::SetAlarmPortConfiguration()_35_0");
    const OMS_kolm_result_type result = Kolm_SetAlarmPortConfiguration_35_0(configuration, updateCount);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_SSHWUHubPosition(SSHWU_HubPosition& hubPositions, bool sendToStation)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_SSHWUHubPosition()");
    // sendToStation is not acted on here; the export receives it and the call is made either way.
    const OMS_kolm_result_type result = Kolm_SetSSHWU_HubPosition(hubPositions, sendToStation);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_EC_CascadingOrder(Kolm_EC_CascadingOrder& order)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_EC_CascadingOrder()");
    const OMS_kolm_result_type result = Kolm_SetKolm_EC_CascadingOrder(order);
    VELK_RETURN(ConvertServiceResult(result));
}

// The frame of this member is closed before the export runs, so the conversion uses a plain return
// and not VELK_RETURN.
ServiceResult CApp::SetKolm_Shared_Cabinet_Parameters(Kolm_SharedCabinetParameters& parameters)
{
    {
        // The export's frames stand beside this one, not inside it.
        VELK_TRACE_FUNCTION("CApp::SetKolm_Shared_Cabinet_Parameters()");
    }
    return ConvertServiceResult(Kolm_SetSharedCabinetParameters(parameters));
}

ServiceResult CApp::SetKolm_Environment(const bool& environment, const CabinetType& cabinetType)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_Environment()");
    // Both values are taken by const reference but only read for this one call; no reference to
    // them is kept in CApp.
    const OMS_kolm_result_type result = Kolm_SetKolm_Environment(environment, cabinetType);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_Config_id_28_0(ConfigId_28_0_type& configId)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_Config_id_28_0()");
    const OMS_kolm_result_type result = Kolm_SetKolm_Config_id_28_0(configId);
    VELK_RETURN(ConvertServiceResult(result));
}
