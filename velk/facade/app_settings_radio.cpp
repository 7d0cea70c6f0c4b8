// The antenna and radio settings of CApp: antenna supervision, the RUS antenna systems and devices,
// the antenna line devices, the CPRI links and RI ports, the MCTR elements, the sector and REG
// relations, the MF ring, the DU IDL2 data and the NGS configuration. All but the supervision (written
// through to the station) and the ALD unique id (the station first) change the IDB in memory only.
#include "app_call.h"
#include "kolm/kolm_exports_antenna.h"
#include "kolm/kolm_exports_node.h"
#include "kolm/kolm_exports_power.h"
#include "kolm/kolm_exports_transmission.h"
#include "kolm/kolm_exports_units.h"

// Passes antenna, link, MCTR, REG and related radio settings to the kolm exports and returns their
// result codes as ServiceResult. The members are independent of each other: each makes a single
// export call, holds no state in CApp and leaves checking of the contents to the layer below.
// Records mostly come in as non-const references, so a caller needs a variable of its own and
// cannot pass a temporary. A caller with several related settings makes one call for each and must
// look at each result, since nothing here groups them or takes back an earlier one.
ServiceResult CApp::SetAntennaSupervisionInfo(BYTE sector, BYTE entry,
                                              Kolm_AntennaSupervisionEntry* supervision)
{
    VELK_TRACE_FUNCTION("CApp::SetAntennaSupervisionInfo()");
    // sector and entry are both BYTE and only their order tells them apart; a swap would compile
    // and address another entry.
    const OMS_kolm_result_type result = Kolm_SetAntennaSupervisionInfo(sector, entry, supervision);
    VELK_RETURN(ConvertServiceResult(result));
}

// Sets one device, picked by index, whereas SetAntennaSystemDevices hands over the whole array in
// one call. The index is not compared with the size of any array here.
ServiceResult CApp::SetAntennaSystemDeviceInfo(BYTE index, RUS_AntennaDevice& device)
{
    VELK_TRACE_FUNCTION("CApp::SetAntennaSystemDeviceInfo()");
    const OMS_kolm_result_type result = Kolm_SetRUS_AntennaSystemDeviceInfo(index, device);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetAntennaSystemDevices(RUS_AntennaDeviceArray& devices)
{
    VELK_TRACE_FUNCTION("CApp::SetAntennaSystemDevices()");
    const OMS_kolm_result_type result = Kolm_SetRUS_AntennaSystemDevices(devices);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetAntennaSystemVoltageConfig(Kolm_RUS_AntennaSysVoltageConfig* configuration)
{
    VELK_TRACE_FUNCTION("CApp::SetAntennaSystemVoltageConfig()");
    const OMS_kolm_result_type result = Kolm_SetAntennaSystemVoltageConfig(configuration);
    VELK_RETURN(ConvertServiceResult(result));
}

// mainUnit is taken by value as a full FuncId, type and instance together, so the configuration is
// tied to one unit by the caller's choice and not by a field read here.
ServiceResult CApp::SetRUS_AntennaConfiguration(FuncId mainUnit, MF_RUS_AntennaConfiguration& configuration)
{
    VELK_TRACE_FUNCTION("CApp::SetRUS_AntennaConfiguration()");
    const OMS_kolm_result_type result = Kolm_SetRUS_AntennaConfiguration(mainUnit, configuration);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_ALD_AntennaData(Kolm_ALD_AntennaData& data)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_ALD_AntennaData()");
    const OMS_kolm_result_type result = Kolm_SetKolm_ALD_AntennaData(data);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_ALD_DependencyWay(Kolm_ALD_DependencyWay& way)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_ALD_DependencyWay()");
    const OMS_kolm_result_type result = Kolm_SetKolm_ALD_DependencyWay(way);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_ALD_UniqueId(BYTE aldNumber, CString& uniqueId)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_ALD_UniqueId()");
    // uniqueId is a non-const CString reference and is handed to the export as such, so a literal
    // or a temporary cannot be given by the caller.
    const OMS_kolm_result_type result = Kolm_SetKolm_ALD_UniqueId(aldNumber, uniqueId);
    VELK_RETURN(ConvertServiceResult(result));
}

// The trace scope is closed before the links are set, so this member's frame is not open while the
// export runs. The other members of this group keep theirs open across the call.
ServiceResult CApp::SetCPRILinkConfiguration(CPRI_LinkArray& links)
{
    {
        // The export's frames stand beside this one, not inside it.
        VELK_TRACE_FUNCTION("CApp::SetCPRILinkConfiguration()");
    }
    return ConvertServiceResult(Kolm_SetCPRILinkConfiguration(links));
}

ServiceResult CApp::SetKolm_Cadidate_RI_Port_List(Cadidate_RI_Port_List_Data& ports)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_Cadidate_RI_Port_List()");
    const OMS_kolm_result_type result = Kolm_SetKolm_Cadidate_RI_Port_List(ports);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetMCTR_Capabilities(Kolm_MCTR_Capabilities& capabilities)
{
    VELK_TRACE_FUNCTION("CApp::SetMCTR_Capabilities()");
    const OMS_kolm_result_type result = Kolm_SetKolm_MCTR_Capabilities(capabilities);
    VELK_RETURN(ConvertServiceResult(result));
}

// Both configurations have the same type, so the compiler cannot tell them apart: the new one must
// come first and the earlier one second, here as in the export.
ServiceResult CApp::SetKolm_MCTR_Configuration(Kolm_MCTR_Configuration& current,
                                               Kolm_MCTR_Configuration& previous)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_MCTR_Configuration()");
    const OMS_kolm_result_type result = Kolm_SetKolm_MCTR_Configuration(current, previous);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetMCTR_ReMCPARelation(Kolm_MCTR_ReMCPARelation& relation)
{
    VELK_TRACE_FUNCTION("CApp::SetMCTR_ReMCPARelation()");
    const OMS_kolm_result_type result = Kolm_SetKolm_MCTR_ReMCPARelation(relation);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetSector_ReRelation(Kolm_Sector_ReRelation& relation)
{
    VELK_TRACE_FUNCTION("CApp::SetSector_ReRelation()");
    const OMS_kolm_result_type result = Kolm_SetSector_ReRelation(relation);
    VELK_RETURN(ConvertServiceResult(result));
}

// The ring is passed as one record; its units are not compared here with the units the other
// members configure.
ServiceResult CApp::SetMFRing(MFRing& ring)
{
    VELK_TRACE_FUNCTION("CApp::SetMFRing()");
    const OMS_kolm_result_type result = Kolm_SetMFRing(ring);
    VELK_RETURN(ConvertServiceResult(result));
}

// The REG groups set through this member are of the same type that GetContainingREG_Instance and
// GetRESequenceNumber read back, so the order of the groups and the unit instances in them matter
// to both.
ServiceResult CApp::SetKolm_REG_Configuration(REG_ConfigurationType& reg)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_REG_Configuration()");
    const OMS_kolm_result_type result = Kolm_SetKolm_REG_Configuration(reg);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_DU_IDL2_Data()");
    const OMS_kolm_result_type result = Kolm_SetKolm_DU_IDL2_Data(data);
    VELK_RETURN(ConvertServiceResult(result));
}

// Unlike the record setters above, this one takes its argument by value, so a constant can be
// passed directly.
ServiceResult CApp::SetKolm_NGS_Configuration(NGS_ConfigurationType configuration)
{
    VELK_TRACE_FUNCTION("CApp::SetKolm_NGS_Configuration()");
    const OMS_kolm_result_type result = Kolm_SetKolm_NGS_Configuration(configuration);
    VELK_RETURN(ConvertServiceResult(result));
}
