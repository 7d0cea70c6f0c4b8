// Station queries of CApp: the timeslots, the transmission interface and its elements, the
// synchronisation and timing elements and the node control of the IDB in memory.
//
// Values the member converts are received in the export's own form, starting as the caller's values,
// so that an export that refuses without an error (another long operation running) and writes
// nothing gives the caller back what it had.
#include "app_call.h"
#include "kolm/kolm_exports_climate_alarms.h"
#include "kolm/kolm_exports_node.h"
#include "kolm/kolm_exports_transmission.h"

#include <algorithm>

ServiceResult CApp::CheckTimeslot(int (&usage)[2 * kTimeslots])
{
    VELK_TRACE_FUNCTION("CApp::CheckTimeslot()");
    OMS_kolm_ts_usage_list list;
    const OMS_kolm_result_type result = Kolm_GetTimeslotUsage(&list);
    if (facade::NoErrorPending())
    {
        // A column holds 32 timeslots, whatever count the list carries.
        const int count = std::min<int>(list.count, kTimeslots);
        for (int i = 0; i < count; ++i)
        {
            usage[i] = list.pcmA[i];
            usage[kTimeslots + i] = list.pcmB[i];
        }
    }
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::CheckTimeslot_PCM_C_D(TimeslotUsagePCM_C_D_List& usage)
{
    VELK_TRACE_FUNCTION("CApp::CheckTimeslot_PCM_C_D()");
    const OMS_kolm_result_type result = Kolm_GetTimeslotUsagePCM_C_D(usage);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetPCM_C_D_Parameters(PCM_C_D_Parameters& parameters)
{
    VELK_TRACE_FUNCTION("CApp::GetPCM_C_D_Parameters()");
    const OMS_kolm_result_type result = Kolm_GetPCM_C_D_Element(parameters);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetSynchSource(int (&sources)[2])
{
    VELK_TRACE_FUNCTION("CApp::GetSynchSource()");
    OMS_kolm_PCM_element_type pcm;
    pcm.pcmA = sources[0] == 1 ? 1 : 0;
    pcm.pcmB = sources[1] == 1 ? 1 : 0;
    Kolm_GetPCM_Element(&pcm);
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    sources[0] = pcm.pcmA == 1 ? 1 : 0;
    sources[1] = pcm.pcmB == 1 ? 1 : 0;
    VELK_RETURN(srOK);
}

ServiceResult CApp::GetTransmInterfType(int& interfaceType)
{
    VELK_TRACE_FUNCTION("CApp::GetTransmInterfType()");
    OMS_kolm_transmission_interf_conf_type configuration;
    configuration.interfaceType = static_cast<BYTE>(interfaceType);
    Kolm_GetTransInterf(&configuration);
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    interfaceType = facade::Normalised(g_transmissionInterfTypeConvTableObj, configuration.interfaceType);
    VELK_RETURN(srOK);
}

ServiceResult CApp::GetNetworkTopology(int& topology)
{
    VELK_TRACE_FUNCTION("CApp::GetNetworkTopology()");
    BYTE found = 0;
    const OMS_kolm_result_type result = Kolm_GetNetworkTopElement(&found);
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    const ServiceResult converted = ConvertServiceResult(result);
    if (converted == srOK)
        topology = facade::Normalised(g_networkTopologyTypeConvTableObj, found);
    VELK_RETURN(converted);
}

ServiceResult CApp::GetFDL_Use(int& fdlUse)
{
    VELK_TRACE_FUNCTION("CApp::GetFDL_Use()");
    BYTE found = static_cast<BYTE>(fdlUse);
    Kolm_GetFDL_Use(&found);
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    fdlUse = facade::Normalised(g_fdlUseTypeConvTableObj, found);
    VELK_RETURN(srOK);
}

ServiceResult CApp::GetTEI(FuncType funcType, int instance, BYTE* tei)
{
    VELK_TRACE_FUNCTION("CApp::GetTEI()");
    const BYTE unit = IntToBYTE(instance);
    Kolm_GetTEI(funcType, unit, tei);
    VELK_RETURN(facade::StatusResult());
}

void CApp::GetTNOM_Info(TNOM_Information& tnom)
{
    VELK_TRACE_FUNCTION("CApp::GetTNOM_Info()");
    OMS_kolm_TNOM_element_type element;
    element.tnomUse = static_cast<BYTE>(tnom.tnomUse);
    element.tnomTimeslot = tnom.tnomTimeslot;
    element.tnomNodeId = tnom.tnomNodeId;
    // The caller judges by the status; the result adds nothing to it.
    (void)Kolm_GetTNOM_Element(&element);
    if (facade::NoErrorPending())
    {
        tnom.tnomUse = element.tnomUse;
        tnom.tnomTimeslot = element.tnomTimeslot;
        tnom.tnomNodeId = element.tnomNodeId;
    }
    VELK_RETURN();
}

ServiceResult CApp::GetTF_Compensation(int& value, int& source)
{
    VELK_TRACE_FUNCTION("CApp::GetTF_Compensation()");
    OMS_kolm_TF_Compensation_element_type element;
    const OMS_kolm_result_type result = Kolm_GetTF_CompensationElement(element);
    const ServiceResult converted = ConvertServiceResult(result);
    if (converted == srOK)
    {
        value = element.value;
        source = facade::Normalised(g_ConfigurationSourceTypeConvTableObj, element.configurationSource);
    }
    VELK_RETURN(converted);
}

ServiceResult CApp::GetKolm_TF_HoldoverMode(int& mode)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_TF_HoldoverMode()");
    unsigned char found = static_cast<unsigned char>(mode);
    const OMS_kolm_result_type result = Kolm_GetKolm_TF_HoldoverMode(&found);
    if (facade::NoErrorPending())
        mode = facade::Normalised(g_Kolm_TF_HoldoverModeTypeConvTableObj, found);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_Sync_Node_Priority(BYTE* priority)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_Sync_Node_Priority()");
    const OMS_kolm_result_type result = Kolm_GetKolm_Sync_Node_Priority(priority);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetESB_Delay(WORD& delay)
{
    VELK_TRACE_FUNCTION("CApp::GetESB_Delay()");
    unsigned short found = delay;
    const OMS_kolm_result_type result = Kolm_GetESB_Delay(found);
    if (facade::NoErrorPending())
        delay = found;
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetESB_DelayList(ESB_DelayArray& delays)
{
    VELK_TRACE_FUNCTION("CApp::GetESB_DelayList()");
    const OMS_kolm_result_type result = Kolm_GetESB_DelayList(delays);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetCPRILinkConfiguration(CPRI_LinkArray& links)
{
    {
        // The export's frames stand beside this one, not inside it.
        VELK_TRACE_FUNCTION("CApp::GetCPRILinkConfiguration()");
    }
    return ConvertServiceResult(Kolm_GetCPRILinkConfiguration(links));
}

ServiceResult CApp::GetGPS_Data(GPS_Data& gps)
{
    VELK_TRACE_FUNCTION("CApp::GetGPS_Data()");
    const OMS_kolm_result_type result = Kolm_GetGPS_Data(gps);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_NodeControl(Kolm_NodeControl& nodeControl)
{
    {
        // The export's frames stand beside this one, not inside it.
        VELK_TRACE_FUNCTION("CApp::GetKolm_NodeControl()");
    }
    return ConvertServiceResult(Kolm_GetKolm_NodeControl(nodeControl));
}

ServiceResult CApp::GetKolm_NodeControl_26_0(Kolm_NodeControl_26_0& nodeControl)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_NodeControl_26_0()");
    const OMS_kolm_result_type result = Kolm_GetKolm_NodeControl_26_0(nodeControl);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetQorv_Equipment(Qorv_EquipmentType& qorv)
{
    VELK_TRACE_FUNCTION("CApp::GetQorv_Equipment()");
    Qorv_EquipmentType found = qorv;
    Kolm_GetQorv_Equipment(found);
    if (facade::NoErrorPending())
        qorv = found;
    VELK_RETURN(facade::StatusResult());
}
