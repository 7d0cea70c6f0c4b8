// The transmission settings of CApp: single bytes of the transmission interface configuration (the
// TEI, the G.703 settings), the transmission elements the member builds from the caller's record (sync
// sources, line build-out, receiver sensitivity, TNOM), the network topology, FDL use, PCM C/D and the
// Qorv equipment.
#include "app_call.h"
#include "kolm/kolm_exports_climate_alarms.h"
#include "kolm/kolm_exports_transmission.h"

#include <cstring>

namespace
{

// The low byte of a line's value, as the two-byte elements carry one byte a line.
BYTE LowByte(int value)
{
    return static_cast<BYTE>(value & 0xFF);
}

} // namespace

ServiceResult CApp::SetTEI(FuncType funcType, int tei)
{
    VELK_TRACE_FUNCTION("CApp::SetTEI()");
    // Only the main control unit has its TEI in the configuration.
    if (funcType != ftDX)
        VELK_RETURN(srError);
    OMS_kolm_transmission_interf_conf_type configuration;
    Kolm_GetTransInterf(&configuration);
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    configuration.tei = LowByte(tei);
    // Without the any-state flag, kolm takes the configuration only from a local terminal.
    const int anyState = 0;
    const OMS_kolm_result_type result = Kolm_SetTransInterf(&configuration, anyState);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetTransmissionInterfG703(const G703_Settings& settings, const BYTE& interfaceType,
                                              const int& anyState)
{
    VELK_TRACE_FUNCTION("CApp::SetTransmissionInterfG703()");
    OMS_kolm_transmission_interf_conf_type configuration;
    Kolm_GetTransInterf(&configuration);
    // Nothing is written over a configuration that could not be read, and the caller hears of it.
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    configuration.interfaceType = interfaceType;
    configuration.crc4 = LowByte(settings.crc4);
    std::memcpy(configuration.spareBits, settings.spareBits, sizeof configuration.spareBits);
    const OMS_kolm_result_type result = Kolm_SetTransInterf(&configuration, anyState);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetSynchSource(const int (&sources)[2], const int& anyState)
{
    VELK_TRACE_FUNCTION("CApp::SetSynchSource()");
    // A line is a source only for exactly 1.
    OMS_kolm_PCM_element_type pcm;
    pcm.pcmA = sources[0] == 1 ? 1 : 0;
    pcm.pcmB = sources[1] == 1 ? 1 : 0;
    const OMS_kolm_result_type result = Kolm_SetPCM_Element(&pcm, anyState);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetLBO_T1(const int (&lbo)[2])
{
    VELK_TRACE_FUNCTION("CApp::SetLBO_T1()");
    // The element carries one byte a line: a value the line build-out table does not name would reach
    // the station as some other setting.
    for (const int value : lbo)
    {
        if (facade::Normalised(g_LBO_T1_TypeConvTableObj, value) != value)
            VELK_RETURN(srIllegalValue);
    }
    OMS_kolm_LBO_element_type element;
    element.lboA = LowByte(lbo[0]);
    element.lboB = LowByte(lbo[1]);
    const OMS_kolm_result_type result = Kolm_SetLBO_T1_Element(&element);
    VELK_RETURN(facade::ResultOrError(result));
}

ServiceResult CApp::SetNetworkTopology(BYTE topology, const int& anyState)
{
    VELK_TRACE_FUNCTION("CApp::SetNetworkTopology()");
    const OMS_kolm_result_type result = Kolm_SetNetworkTopElement(topology, anyState);
    VELK_RETURN(facade::ResultOrError(result));
}

ServiceResult CApp::SetFDL_Use(BYTE fdlUse)
{
    VELK_TRACE_FUNCTION("CApp::SetFDL_Use()");
    const OMS_kolm_result_type result = Kolm_SetFDL_Use(fdlUse);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetReceiver_Sensitivity(const int (&sensitivity)[2], const int& anyState)
{
    VELK_TRACE_FUNCTION("CApp::SetReceiver_Sensitivity()");
    OMS_kolm_Receiver_Sensitivity_element_type element;
    element.aUse = LowByte(sensitivity[0]);
    element.bUse = LowByte(sensitivity[1]);
    const OMS_kolm_result_type result = Kolm_SetReceiver_Sensitivity_Element(&element, anyState);
    VELK_RETURN(facade::ResultOrError(result));
}

ServiceResult CApp::SetPCM_C_D_Parameters(const PCM_C_D_Parameters& parameters, const int& anyState)
{
    VELK_TRACE_FUNCTION("CApp::SetPCM_C_D_Parameters()");
    const OMS_kolm_result_type result = Kolm_SetPCM_C_D_Element(parameters, anyState);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetTNOM_Info(const TNOM_Information& tnom, const int& anyState)
{
    VELK_TRACE_FUNCTION("CApp::SetTNOM_Info()");
    OMS_kolm_TNOM_element_type element;
    element.tnomUse = LowByte(tnom.tnomUse);
    element.tnomTimeslot = tnom.tnomTimeslot;
    element.tnomNodeId = tnom.tnomNodeId;
    const OMS_kolm_result_type result = Kolm_SetTNOM_Element(&element, anyState);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetQorv_Equipment(const Qorv_EquipmentType& qorv)
{
    VELK_TRACE_FUNCTION("CApp::SetQorv_Equipment()");
    // kolm takes the value only from a local terminal and raises otherwise: its refusal is the error.
    (void)Kolm_SetQorv_Equipment(qorv);
    VELK_RETURN(facade::StatusResult());
}
