// Station queries of CApp: one unit's hardware data, type, names, position and connections, and the
// cabinet-level elements of the IDB in memory.
//
// An out-value a wrapper receives in a local starts as the caller's own value: an export that finds
// another long operation running refuses without an error and writes nothing, so the copy that
// follows gives the caller back what it had.
#include "app_call.h"
#include "kolm/kolm_exports_antenna.h"
#include "kolm/kolm_exports_link.h"
#include "kolm/kolm_exports_node.h"
#include "kolm/kolm_exports_power.h"
#include "kolm/kolm_exports_units.h"

#include <algorithm>
#include <cstring>

ServiceResult CApp::GetHW_Info(FuncType funcType, int instance, CString& productNumber, CString& revision,
                               CString& serialNumber, CString& freeText, CString& name)
{
    // Asked for every unit a list shows; it fails in nothing of its own, and the export it calls
    // keeps its frame.
    VELK_TRACE_LOOKUP("CApp::GetHW_Info()");
    const BYTE unit = IntToBYTE(instance);
    const OMS_kolm_result_type result =
        Kolm_GetHW_Info(funcType, unit, productNumber, revision, serialNumber, freeText, name);
    VELK_RETURN(facade::ResultOrError(result));
}

ServiceResult CApp::GetHW_ProdName(CArray<HW_ProdName, const HW_ProdName&>& names)
{
    VELK_TRACE_FUNCTION("CApp::GetHW_ProdName()");
    const OMS_kolm_result_type result = Kolm_GetHW_ProdName(names);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetHW_MarketName(CArray<HW_MarketName, const HW_MarketName&>& names)
{
    VELK_TRACE_FUNCTION("CApp::GetHW_MarketName()");
    const OMS_kolm_result_type result = Kolm_GetHW_MarketName(names);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetDetectedHW_Info(CArray<DetectedHW_Info, const DetectedHW_Info&>& units)
{
    VELK_TRACE_FUNCTION("CApp::GetDetectedHW_Info()");
    const OMS_kolm_result_type result = Kolm_GetDetectedHW_Information(units);
    VELK_RETURN(ConvertServiceResult(result));
}

void CApp::GetRU_Type(FuncType funcType, int instance, BYTE& type, const CString& fileName)
{
    VELK_TRACE_FUNCTION("CApp::GetRU_Type()");
    const BYTE unit = IntToBYTE(instance);
    BYTE found = type;
    Kolm_GetRU_Type(funcType, unit, &found, fileName);
    if (facade::NoErrorPending())
        type = found;
    VELK_RETURN();
}

void CApp::GetRU_Type8_0(FuncType funcType, int instance, BYTE& type)
{
    VELK_TRACE_FUNCTION("CApp::GetRU_Type8_0()");
    const BYTE unit = IntToBYTE(instance);
    BYTE found = type;
    Kolm_GetRU_Type8_0(funcType, unit, &found);
    if (facade::NoErrorPending())
        type = found;
    VELK_RETURN();
}

ServiceResult CApp::GetRU_Group(FuncType funcType, int instance, CString& group)
{
    VELK_TRACE_FUNCTION("CApp::GetRU_Group()");
    const BYTE unit = IntToBYTE(instance);
    Kolm_GetRU_Group(funcType, unit, group);
    VELK_RETURN(facade::StatusResult());
}

ServiceResult CApp::GetLogicalId(FuncType funcType, int instance, CString& logicalId, const CString& fileName)
{
    VELK_TRACE_FUNCTION("CApp::GetLogicalId()");
    // The unit's instance also selects the logical id of the unit.
    const BYTE unit = IntToBYTE(instance);
    char text[28] = {};
    std::strncpy(text, logicalId.GetString(), sizeof text - 1);
    Kolm_GetLogicalId(funcType, unit, unit, text, fileName);
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    text[sizeof text - 1] = '\0';
    logicalId = text;
    VELK_RETURN(srOK);
}

void CApp::GetPosition(FuncType funcType, int instance, Position& position)
{
    // Asked for every unit a list shows; it fails in nothing of its own, and the export it calls
    // keeps its frame.
    VELK_TRACE_LOOKUP("CApp::GetPosition()");
    const BYTE unit = IntToBYTE(instance);
    OMS_kolm_position_type found;
    found.cabinetPosition = position.cabinet;
    const CString side = g_rackPosTypeConvTableObj.ID_ToText(position.rackPosition, CT_PLAIN_LOOKUP);
    found.rackPosition = side.IsEmpty() ? '\0' : side[0];
    found.shelfPosition = position.shelf;
    found.slotPosition = position.slot;
    Kolm_GetPosition(funcType, unit, &found);
    if (facade::NoErrorPending())
    {
        position.cabinet = found.cabinetPosition;
        position.rackPosition = g_rackPosTypeConvTableObj.TextToID(CString(found.rackPosition));
        position.shelf = found.shelfPosition;
        position.slot = found.slotPosition;
    }
    VELK_RETURN();
}

void CApp::GetProduction(FuncType funcType, int instance, CString& dateOfProduction, CString& dateOfService)
{
    // Asked for every unit a list shows; it fails in nothing of its own, and the export it calls
    // keeps its frame.
    VELK_TRACE_LOOKUP("CApp::GetProduction()");
    const BYTE unit = IntToBYTE(instance);
    OMS_kolm_production_type found;
    std::strncpy(found.dateOfProduction, dateOfProduction.GetString(), sizeof found.dateOfProduction - 1);
    std::strncpy(found.dateOfService, dateOfService.GetString(), sizeof found.dateOfService - 1);
    Kolm_GetProduction(funcType, unit, &found);
    if (facade::NoErrorPending())
    {
        found.dateOfProduction[sizeof found.dateOfProduction - 1] = '\0';
        found.dateOfService[sizeof found.dateOfService - 1] = '\0';
        dateOfProduction = found.dateOfProduction;
        dateOfService = found.dateOfService;
    }
    VELK_RETURN();
}

ServiceResult CApp::GetCableSet(FuncType funcType, int instance, BYTE& cableSet)
{
    VELK_TRACE_FUNCTION("CApp::GetCableSet()");
    const BYTE unit = UIntToBYTE(static_cast<unsigned int>(instance));
    BYTE found = cableSet;
    const OMS_kolm_result_type result = Kolm_GetCableSet(funcType, unit, &found);
    if (facade::NoErrorPending())
        cableSet = found;
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetConnectedMainFuncs(FuncType funcType, int instance, CArray<FuncId, FuncId>& units)
{
    VELK_TRACE_FUNCTION("CApp::GetConnectedMainFuncs()");
    const BYTE unit = IntToBYTE(instance);
    Kolm_GetConnectedMainFuncs(funcType, unit, units);
    VELK_RETURN(facade::StatusResult());
}

ServiceResult CApp::GetConnectedSubFuncs(FuncType funcType, int instance, CArray<FuncId, FuncId>& units)
{
    VELK_TRACE_FUNCTION("CApp::GetConnectedSubFuncs()");
    const BYTE unit = IntToBYTE(instance);
    Kolm_GetConnectedSubFuncs(funcType, unit, units);
    VELK_RETURN(facade::StatusResult());
}

ServiceResult CApp::Kolm_GetConnectedUnits(FuncType funcType, BYTE instance, ConnectedUnits& units)
{
    VELK_TRACE_FUNCTION("CApp::Kolm_GetConnectedUnits()");
    const OMS_kolm_result_type result = ::Kolm_GetConnectedUnits(funcType, instance, units);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetPortNames(FuncType mainType, int mainInstance, BYTE port, FuncType funcType,
                                 int instance, CStringArray& names, CStringArray& numbers,
                                 CStringArray& others)
{
    VELK_TRACE_FUNCTION("CApp::GetPortNames()");
    const BYTE main = UIntToBYTE(static_cast<unsigned int>(mainInstance));
    const BYTE unit = UIntToBYTE(static_cast<unsigned int>(instance));
    Kolm_GetPortNames(mainType, main, port, funcType, unit, names, numbers, others);
    VELK_RETURN(facade::StatusResult());
}

ServiceResult CApp::GetTMAPortInfo(FuncType funcType, int instance, FuncType tmaType, int tmaInstance,
                                   CString& portName, int& portNumber)
{
    VELK_TRACE_FUNCTION("CApp::GetTMAPortInfo()");
    const BYTE unit = UIntToBYTE(static_cast<unsigned int>(instance));
    const BYTE tma = UIntToBYTE(static_cast<unsigned int>(tmaInstance));
    int number = portNumber;
    Kolm_GetTMAPortInfo(funcType, unit, tmaType, tma, portName, number);
    if (facade::NoErrorPending())
        portNumber = number;
    VELK_RETURN(facade::StatusResult());
}

ServiceResult CApp::GetTMA_Type(FuncType funcType, BYTE instance, int& tmaType)
{
    VELK_TRACE_FUNCTION("CApp::GetTMA_Type()");
    // Unknown unless the unit holds the parameter set.
    tmaType = 5;
    BYTE id[4] = {};
    GetParameterID("RX0007", id);
    CByteArray value;
    value.SetSize(1);
    const OMS_kolm_result_type result = Kolm_GetParameter(funcType, instance, id, value);
    const ServiceResult converted = ConvertServiceResult(result);
    if (converted == srOK && value.GetSize() >= 1)
        tmaType = facade::Normalised(g_TMA_ParameterTypeConvTableObj, value[0]);
    VELK_RETURN(converted);
}

ServiceResult CApp::GetCDU_TRU_Delay(FuncType funcType, BYTE instance, WORD& delay)
{
    VELK_TRACE_FUNCTION("CApp::GetCDU_TRU_Delay()");
    WORD found = delay;
    const OMS_kolm_result_type result = Kolm_GetRU_Delay(funcType, instance, found);
    if (facade::NoErrorPending())
        delay = found;
    VELK_RETURN(ConvertServiceResult(result));
}

void CApp::GetKolm_ShelfInfo(ShelfInfoArray& shelves)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_ShelfInfo()");
    // The caller tests the status; the result adds nothing to it.
    (void)Kolm_GetShelfInfo(shelves);
    VELK_RETURN();
}

ServiceResult CApp::GetKolm_SSHWUHubPosition(SSHWU_HubPosition& hubPositions)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_SSHWUHubPosition()");
    const OMS_kolm_result_type result = Kolm_GetSSHWU_HubPosition(hubPositions);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_Cadidate_RI_Port_List(Cadidate_RI_Port_List_Data& ports)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_Cadidate_RI_Port_List()");
    const OMS_kolm_result_type result = Kolm_GetKolm_Cadidate_RI_Port_List(ports);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::Get_Kolm_SU_Attributes(SU_Attributes* attributes)
{
    VELK_TRACE_FUNCTION("CApp::Get_Kolm_SU_Attributes()");
    const OMS_kolm_result_type result = Kolm_GetKolm_SU_Attributes(attributes);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_DU_IDL2_Data()");
    const OMS_kolm_result_type result = Kolm_GetKolm_DU_IDL2_Data(data);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_EC_CascadingOrder(Kolm_EC_CascadingOrder& order)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_EC_CascadingOrder()");
    const OMS_kolm_result_type result = Kolm_GetKolm_EC_CascadingOrder(order);
    VELK_RETURN(ConvertServiceResult(result));
}

int CApp::GetCascadingOrder(int index)
{
    VELK_TRACE_FUNCTION("CApp::GetCascadingOrder()");
    // Without the element (before "44:0") the order stays as it starts: 0, and no entries.
    Kolm_EC_CascadingOrder order;
    (void)GetKolm_EC_CascadingOrder(order);
    if (index == -1)
        VELK_RETURN(static_cast<int>(order.nodeCascadingOrder));
    // The entries the count names and the list holds alike.
    const INT_PTR entries = std::min<INT_PTR>(order.numberOfEntries, order.entries.GetSize());
    if (index >= 0 && index < entries)
        VELK_RETURN(static_cast<int>(order.entries[index]));
    VELK_RETURN(-1);
}

ServiceResult CApp::getKolm_REG_Configuration(REG_ConfigurationType& reg)
{
    VELK_TRACE_FUNCTION("CApp::getKolm_REG_Configuration()");
    const OMS_kolm_result_type result = Kolm_GetKolm_REG_Configuration(reg);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetExtendedCabinetCapabilities(
    CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& capabilities)
{
    VELK_TRACE_FUNCTION("CApp::GetExtendedCabinetCapabilities()");
    const OMS_kolm_result_type result = Kolm_GetExtendedCabinetCapabilties(capabilities);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::EnableEdTRU(BYTE* flag)
{
    CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&> capabilities;
    {
        VELK_TRACE_FUNCTION("CApp::EnableEdTRU()");
        // Capability 0 tells the station whether its enhanced transceivers are enabled.
        ExtendedCabinetCapability edTru;
        edTru.capabilityId = 0;
        edTru.dataLength = 1;
        edTru.data.Add(*flag);
        capabilities.Add(edTru);
    }
    return SetExtendedCabinetCapabilities(capabilities);
}

ServiceResult CApp::GetKolm_CabinetParameterInProfile(CString& parameterName, LONG* value)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_CabinetParameterInProfile()");
    const OMS_kolm_result_type result = Kolm_GetCabinetparameterInProfile(parameterName, value);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_SharedCabinetParameters(Kolm_SharedCabinetParameters& parameters)
{
    {
        // The export's frames stand beside this one, not inside it.
        VELK_TRACE_FUNCTION("CApp::GetKolm_SharedCabinetParameters()");
    }
    return ConvertServiceResult(Kolm_GetSharedCabinetParameters(parameters));
}

bool CApp::GetKolm_Capabilities(Kolm_CapabilitieType capability)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_Capabilities()");
    VELK_RETURN(Kolm_GetKolm_Capabilities(capability));
}

SystemType CApp::GetSystemType()
{
    VELK_TRACE_FUNCTION("CApp::GetSystemType()");
    VELK_RETURN(Kolm_GetSystemType());
}
