// Battery data of CApp: the battery test results, the battery log and the in-service dates that the
// connected station keeps as specific dynamic data of its energy control units.
#include "app_call.h"
#include "kolm/kolm_exports_units.h"
#include "velk/facade/ec_parameter_reader.h"

#include <vector>

namespace
{

// The in-service date of a battery, and of a station of the newer series.
const char* const kInServiceDateId = "EE0039";
const char* const kInServiceDateNewerId = "EE0041";
constexpr int kDateLength = 3;

// Appends the identifiers "EE00nn" for nn from first to last (two decimal digits each).
void AddRange(CByteArray& list, int first, int last)
{
    for (int number = first; number <= last; ++number)
    {
        CString id;
        id.Format("EE%04d", number);
        BYTE packed[4] = {};
        CApp::GetParameterID(id, packed);
        for (BYTE b : packed)
            list.Add(b);
    }
}

OMS_kolm_result_type AskStation(BYTE energyControlUnit, CByteArray& list,
                                SpecificDynamic_EC_Parameters& answer)
{
    return Kolm_GetSpecificDynamicData(ftECU, energyControlUnit, list, answer);
}

// The date the station's answer holds for the identifier. srUndefined, the outputs untouched, when an
// item has no room for its value or the date has fewer than three bytes.
ServiceResult ReadDate(BYTE energyControlUnit, const char* id, BYTE& year, BYTE& month, BYTE& day)
{
    CByteArray list;
    BYTE packed[4] = {};
    CApp::GetParameterID(id, packed);
    for (BYTE b : packed)
        list.Add(b);
    SpecificDynamic_EC_Parameters answer;
    const OMS_kolm_result_type result = AskStation(energyControlUnit, list, answer);
    if (result != oms_kolm_result_ok)
        return ConvertServiceResult(result);
    facade::CEC_ParameterReader reader(answer);
    facade::EC_ParameterItem item;
    while (reader.Next(item))
    {
        if (item.id != id)
            continue;
        if (!item.Holds(kDateLength))
            return srUndefined;
        year = item.Byte(0);
        month = item.Byte(1);
        day = item.Byte(2);
        break;
    }
    if (reader.Incomplete())
        return srUndefined;
    return ConvertServiceResult(result);
}

OMS_kolm_result_type WriteDate(BYTE energyControlUnit, const char* id, BYTE year, BYTE month, BYTE day)
{
    SpecificDynamic_EC_Parameters parameters;
    parameters.unitTypes.Add(static_cast<BYTE>(ftECU));
    parameters.instances.Add(energyControlUnit);
    BYTE packed[4] = {};
    CApp::GetParameterID(id, packed);
    for (BYTE b : packed)
        parameters.parameterIds.Add(b);
    parameters.dataLengths.Add(kDateLength);
    parameters.data.Add(year);
    parameters.data.Add(month);
    parameters.data.Add(day);
    parameters.count = 1;
    return Kolm_WriteSpecificDynamicParameters(parameters);
}

} // namespace

ServiceResult CApp::GetBatteryBackupTimeTestResult(BYTE energyControlUnit,
                                                   SpecificDynamic_EC_Parameters& parameters)
{
    VELK_TRACE_FUNCTION("CApp::GetBatteryBackupTimeTestResult()");
    CByteArray list;
    AddRange(list, 26, 28);
    const OMS_kolm_result_type result = AskStation(energyControlUnit, list, parameters);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetBatteryTestResult(const CString& parameterId, BYTE energyControlUnit,
                                         SpecificDynamic_EC_Parameters& parameters)
{
    VELK_TRACE_FUNCTION("CApp::GetBatteryTestResult()");
    CByteArray list;
    BYTE packed[4] = {};
    GetParameterID(parameterId, packed);
    for (BYTE b : packed)
        list.Add(b);
    const OMS_kolm_result_type result = AskStation(energyControlUnit, list, parameters);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetBatteryLog(BYTE battery, SpecificDynamic_EC_Parameters& parameters)
{
    VELK_TRACE_FUNCTION("CApp::GetBatteryLog()");
    const bool groupA = GetKolm_Capabilities(kcBatteryVariants);
    const bool groupB = GetKolm_Capabilities(kcBatteryData3);
    const bool groupC = GetKolm_Capabilities(kcBatteryData4);
    const Kolm_Family family = GetKolm_Family(GetCabinetType(kMainCabinet, CString()));
    CByteArray list;
    if (family == kfNewerSeries)
    {
        AddRange(list, 26, 41);
        if (groupA)
            AddRange(list, 43, 52);
        if (groupB)
            AddRange(list, 56, 65);
        if (groupC)
            AddRange(list, 66, 67);
    }
    else
        AddRange(list, 29, 39);
    BYTE energyControlUnit = 0;
    if (GetEC_Instance(battery, energyControlUnit) != srOK)
        VELK_RETURN(srUndefined);
    const OMS_kolm_result_type result = AskStation(energyControlUnit, list, parameters);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetInServiceDate(BYTE battery, BYTE& year, BYTE& month, BYTE& day)
{
    VELK_TRACE_FUNCTION("CApp::GetInServiceDate()");
    BYTE energyControlUnit = 0;
    if (GetEC_Instance(battery, energyControlUnit) != srOK || !facade::NoErrorPending())
        VELK_RETURN(srUndefined);
    const ServiceResult sr = ReadDate(energyControlUnit, kInServiceDateId, year, month, day);
    VELK_RETURN(sr);
}

ServiceResult CApp::GetInServiceDateKolmMevu(BYTE& year, BYTE& month, BYTE& day)
{
    VELK_TRACE_FUNCTION("CApp::GetInServiceDateKolmMevu()");
    if (GetVelk_State() != oms_kolm_velk_state_connected)
        VELK_RETURN(srUndefined);
    const ServiceResult sr = ReadDate(0, kInServiceDateNewerId, year, month, day);
    VELK_RETURN(sr);
}

ServiceResult CApp::SetInServiceDate(BYTE battery, BYTE year, BYTE month, BYTE day)
{
    VELK_TRACE_FUNCTION("CApp::SetInServiceDate()");
    BYTE energyControlUnit = 0;
    const ServiceResult found = GetEC_Instance(battery, energyControlUnit);
    if (!facade::NoErrorPending())
        VELK_RETURN(srUndefined);
    if (found != srOK)
        VELK_RETURN(found);
    const OMS_kolm_result_type result = WriteDate(energyControlUnit, kInServiceDateId, year, month, day);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetInServiceDateKolmMevu(BYTE year, BYTE month, BYTE day)
{
    VELK_TRACE_FUNCTION("CApp::SetInServiceDateKolmMevu()");
    const OMS_kolm_result_type result = WriteDate(0, kInServiceDateNewerId, year, month, day);
    VELK_RETURN(ConvertServiceResult(result));
}
