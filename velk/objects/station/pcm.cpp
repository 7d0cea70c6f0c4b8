#include "pcm.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/dxu.h"

namespace
{
enum class Trace
{
    none,
    serviceresult,         // "Unexpected Serviceresult = %d"
    serviceresultTrailing, // the same with a blank before the number's blank
    serviceResultCapital,  // "Unexpected ServiceResult = %d"
};

// The logging of a facade call that left a raised error; the result is passed on.
void TraceUnexpected(Trace trace, ServiceResult result)
{
    CString lead;
    switch (trace)
    {
    case Trace::none:
        return;
    case Trace::serviceresult:
        lead = "Unexpected Serviceresult =";
        break;
    case Trace::serviceresultTrailing:
        lead = "Unexpected Serviceresult = ";
        break;
    case Trace::serviceResultCapital:
        lead = "Unexpected ServiceResult =";
        break;
    }
    CString number;
    number.Format(" %d", int(result));
    VELK_TRACE_MSG((lead + number).GetString());
}

CString Text(CConversionTable& table, int id)
{
    return table.ID_ToText(id, CT_PLAIN_LOOKUP);
}

// A value line of the information text.
CString Value(const CString& text)
{
    return "     " + text + "\r\n";
}

CString SpareBitsText(const G703_Settings& settings)
{
    CString bits;
    for (const char c : settings.spareBits)
        bits += c;
    return bits;
}
} // namespace

// One facade call behind the object: the application checked, the call made, a raised error logged
// (and traced as the wrapper asks).
#define VELK_PCM_WRAPPER(name, trace, call)                                                                  \
    VELK_TRACE_FUNCTION("CPCM_Obj::" name "()");                                                             \
    if (!VELK_CHECK(m_pApp != NULL))                                                                         \
        VELK_ERROR_RETURN(srError);                                                                          \
    const ServiceResult result = (call);                                                                     \
    if (!facade::NoErrorPending())                                                                           \
    {                                                                                                        \
        TraceUnexpected(trace, result);                                                                      \
        VELK_FAILURE_RETURN(result);                                                                         \
    }                                                                                                        \
    VELK_RETURN(result)

CPCM_Obj::CPCM_Obj() : TOperTable("Transmission", -1, -1, votTransmission)
{
    CBaseObject::GetName(m_displayName);
}

void CPCM_Obj::GetName(CString& name)
{
    name = m_displayName;
}

ServiceResult CPCM_Obj::GetTransmInterfType(int& interfaceType)
{
    VELK_PCM_WRAPPER("GetTransmInterfType", Trace::serviceresult, m_pApp->GetTransmInterfType(interfaceType));
}

ServiceResult CPCM_Obj::GetTransmissionInterfG703(G703_Settings& settings)
{
    VELK_PCM_WRAPPER("GetTransmissionInterfG703", Trace::serviceresult,
                     m_pApp->GetTransmissionInterfG703(&settings));
}

ServiceResult CPCM_Obj::SetTransmissionInterfG703(const G703_Settings& settings, BYTE interfaceType)
{
    const int anyState = 0;
    VELK_PCM_WRAPPER("SetTransmissionInterfG703", Trace::serviceResultCapital,
                     m_pApp->SetTransmissionInterfG703(settings, interfaceType, anyState));
}

ServiceResult CPCM_Obj::SetTransmissionInterfDS1()
{
    VELK_PCM_WRAPPER("SetTransmissionInterfDS1", Trace::serviceResultCapital,
                     m_pApp->SetTransmissionInterfDS1());
}

ServiceResult CPCM_Obj::GetSynchSource(int (&sources)[2])
{
    VELK_PCM_WRAPPER("GetSynchSource", Trace::serviceresult, m_pApp->GetSynchSource(sources));
}

ServiceResult CPCM_Obj::SetSynchSource(const int (&sources)[2])
{
    const int anyState = 0;
    VELK_PCM_WRAPPER("SetSynchSource", Trace::serviceresult, m_pApp->SetSynchSource(sources, anyState));
}

ServiceResult CPCM_Obj::GetNetworkTopology(int& topology)
{
    VELK_PCM_WRAPPER("GetNetworkTopology", Trace::serviceresultTrailing,
                     m_pApp->GetNetworkTopology(topology));
}

ServiceResult CPCM_Obj::SetNetworkTopology(int topology)
{
    const int anyState = 0;
    VELK_PCM_WRAPPER("SetNetworkTopology", Trace::none,
                     m_pApp->SetNetworkTopology(CApp::IntToBYTE(topology), anyState));
}

ServiceResult CPCM_Obj::GetPCM_C_D_Parameters(PCM_C_D_Parameters& parameters)
{
    VELK_PCM_WRAPPER("GetPCM_C_D_Parameters", Trace::none, m_pApp->GetPCM_C_D_Parameters(parameters));
}

ServiceResult CPCM_Obj::SetPCM_C_D_Parameters(const PCM_C_D_Parameters& parameters)
{
    const int anyState = 0;
    VELK_PCM_WRAPPER("SetPCM_C_D_Parameters", Trace::none,
                     m_pApp->SetPCM_C_D_Parameters(parameters, anyState));
}

ServiceResult CPCM_Obj::GetReceiver_Sensitivity(int (&sensitivity)[2])
{
    VELK_PCM_WRAPPER("GetReceiver_Sensitivity", Trace::serviceresult,
                     m_pApp->GetReceiver_Sensitivity(sensitivity));
}

ServiceResult CPCM_Obj::SetReceiver_Sensitivity(const int (&sensitivity)[2])
{
    const int anyState = 0;
    VELK_PCM_WRAPPER("SetReceiver_Sensitivity", Trace::none,
                     m_pApp->SetReceiver_Sensitivity(sensitivity, anyState));
}

ServiceResult CPCM_Obj::GetLBO_T1(int (&lbo)[2])
{
    VELK_PCM_WRAPPER("GetLBO_T1", Trace::serviceresult, m_pApp->GetLBO_T1(lbo));
}

ServiceResult CPCM_Obj::SetLBO_T1(const int (&lbo)[2])
{
    VELK_PCM_WRAPPER("SetLBO_T1", Trace::none, m_pApp->SetLBO_T1(lbo));
}

ServiceResult CPCM_Obj::GetFDL_Use(int& fdlUse)
{
    VELK_PCM_WRAPPER("GetFDL_Use", Trace::serviceresult, m_pApp->GetFDL_Use(fdlUse));
}

ServiceResult CPCM_Obj::SetFDL_Use(int fdlUse)
{
    VELK_PCM_WRAPPER("SetFDL_Use", Trace::none, m_pApp->SetFDL_Use(CApp::IntToBYTE(fdlUse)));
}

ServiceResult CPCM_Obj::GetQorv_Equipment(Qorv_EquipmentType& qorv)
{
    VELK_PCM_WRAPPER("GetQorv_Equipment", Trace::serviceresult, m_pApp->GetQorv_Equipment(qorv));
}

ServiceResult CPCM_Obj::SetQorv_Equipment(const Qorv_EquipmentType& qorv)
{
    VELK_PCM_WRAPPER("SetQorv_Equipment", Trace::serviceresult, m_pApp->SetQorv_Equipment(qorv));
}

#undef VELK_PCM_WRAPPER

StructRev CPCM_Obj::Revision()
{
    CObjectManager* manager = CObjectManager::Get();
    CIDB_Obj* idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    if (!VELK_CHECK(idb != NULL))
        return 0;
    return idb->GetStructRev();
}

int CPCM_Obj::CabinetType0()
{
    int cabinetType = m_pApp->GetCabinetType(kMainCabinet, CString());
    if (!facade::NoErrorPending())
        return cabinetType;
    // Two models share a cabinet type and differ by the cabinet unit's name. The type may come from the
    // cabinet information alone: an IDB without that unit has no name to read, and asking for one
    // would fail the name read's unit check.
    const FuncType unit = cabinetType == ctBira ? ftCABINET : ftCABINET_SUB;
    if ((cabinetType == ctBira || cabinetType == ctFuvo) &&
        (m_pApp->IsExpected(unit, 0, CString()) || m_pApp->IsPrepared(unit, 0, CString())))
    {
        CString name;
        m_pApp->GetRU_Name(unit, 0, name, 0, CString());
        name.Trim();
        if (name == "Kolm_Dezu")
            cabinetType = ctDezu;
        else if (name == "Kolm_Doka")
            cabinetType = ctDoka;
    }
    return cabinetType;
}

bool CPCM_Obj::IsKolm_Receiver_Sensitivity_Capable()
{
    VELK_TRACE_FUNCTION("CPCM_Obj::IsKolm_Receiver_Sensitivity_Capable()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    const bool capable = m_pApp->GetKolm_Capabilities(kcReceiverSensitivity);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(capable);
}

bool CPCM_Obj::IsKolm_4_PCM_Capable()
{
    VELK_TRACE_FUNCTION("CPCM_Obj::IsKolm_4_PCM_Capable()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    const int state = m_pApp->GetVelk_State();
    if (state != oms_kolm_velk_state_local && state != oms_kolm_velk_state_connected_local_IDB &&
        state != oms_kolm_velk_state_connected)
        VELK_RETURN(false);
    const int cabinetType = CabinetType0();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    const StructRev rev = Revision();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    if (rev < 74)
        VELK_RETURN(false);
    switch (cabinetType)
    {
    case 5:
    case 6:
    case 34:
    case 35:
    case 41:
    case 47:
        VELK_RETURN(false);
    default:
        break;
    }
    if (state != oms_kolm_velk_state_connected)
        VELK_RETURN(true);
    const bool capability6 = m_pApp->GetKolm_Capabilities(kcFourPCM);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    if (!capability6)
        VELK_RETURN(false);
    CObjectManager* manager = CObjectManager::Get();
    CDXU_Obj* dxu = manager != nullptr ? manager->GetDXU_Obj() : nullptr;
    if (dxu == nullptr)
        VELK_RETURN(true);
    const bool older = dxu->IsDXU_zaq_zyq() || dxu->IsDXU_zeq();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(!older);
}

bool CPCM_Obj::ReadInfoFacts(bool forText, InfoFacts& facts)
{
    facts.rev = Revision();
    if (!facade::NoErrorPending())
        return false;
    GetTransmInterfType(facts.type);
    if (!facade::NoErrorPending())
        return false;
    int cabinetType = -1;
    if (forText)
    {
        cabinetType = CabinetType0();
        if (!facade::NoErrorPending())
            return false;
    }
    // The text shows the lines C and D of a station that can have them, the map of any from 10.0 on.
    facts.fourLines = facts.rev >= 74 && (!forText || IsKolm_4_PCM_Capable());
    if (!facade::NoErrorPending())
        return false;
    if (facts.fourLines)
    {
        facts.cdResult = GetPCM_C_D_Parameters(facts.cd);
        if (!facade::NoErrorPending())
            return false;
    }
    facts.opened = true;
    if (forText && facts.rev > 167 && cabinetType != ctHodu)
    {
        Qorv_EquipmentType qorv{};
        GetQorv_Equipment(qorv);
        if (!facade::NoErrorPending())
            return false;
        facts.qorv = qorv;
    }
    const int type = facts.type;
    const bool synchronised = forText ? type != 2 && type != 3 && type != 4 : type != 4;
    if (synchronised && facts.rev > 2)
    {
        int sources[2] = {0, 0};
        GetSynchSource(sources);
        if (!facade::NoErrorPending())
            return false;
        facts.sources = std::array<int, 2>{sources[0], sources[1]};
        int topology = 0;
        const ServiceResult result = GetNetworkTopology(topology);
        if (!facade::NoErrorPending())
            return false;
        facts.topology = {result, topology};
    }
    const bool g703 = forText ? (type == 0 || type == 3) && cabinetType != ctHodu : type == 0;
    if (g703)
    {
        G703_Settings settings;
        GetTransmissionInterfG703(settings);
        if (!facade::NoErrorPending())
            return false;
        facts.g703 = settings;
        if (facts.rev > 33)
        {
            int sensitivity[2] = {0, 0};
            const ServiceResult result = GetReceiver_Sensitivity(sensitivity);
            if (!facade::NoErrorPending())
                return false;
            facts.sensitivity = {result, {sensitivity[0], sensitivity[1]}};
        }
    }
    else if (type == 1)
    {
        facts.t1 = true;
        if (facts.rev > 3)
        {
            int fdl = 0;
            const ServiceResult result = GetFDL_Use(fdl);
            if (!facade::NoErrorPending())
                return false;
            facts.fdl = {result, fdl};
        }
        if (facts.rev > 2)
        {
            int lbo[2] = {0, 0};
            const ServiceResult result = GetLBO_T1(lbo);
            if (!facade::NoErrorPending())
                return false;
            facts.lbo = {result, {lbo[0], lbo[1]}};
        }
    }
    return true;
}

void CPCM_Obj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CPCM_Obj::GetInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    InfoFacts facts;
    const bool complete = ReadInfoFacts(true, facts);
    // What was read before a failed read is shown; the rest of the text is left out.
    if (!facts.opened)
        VELK_FAILURE_RETURN();
    const PCM_C_D_Parameters& cd = facts.cd;
    info += "Transmission Interface:\r\n" + Value(Text(g_transmissionInterfTypeConvTableObj, facts.type));
    if (facts.qorv)
        info += "Qorv Equipment:\r\n" + Value(Text(g_qorvEquipment_ConvTableObj, int(*facts.qorv)));
    if (facts.sources)
    {
        info += "Available Synch. Source:\r\n";
        if ((*facts.sources)[0] == 1)
            info += Value("PCM A");
        if ((*facts.sources)[1] == 1)
            info += Value("PCM B");
        if (facts.fourLines)
        {
            if (cd.pcmC == 1)
                info += Value("PCM C");
            if (cd.pcmD == 1)
                info += Value("PCM D");
        }
        if (facts.topology)
        {
            info += "Network Topology:\r\n";
            info += Value(facts.topology->first == srOK
                              ? Text(g_networkTopologyTypeConvTableObj, facts.topology->second)
                              : CString("Value undefined"));
        }
    }
    if (facts.g703)
    {
        info += "Spare Bits (sa4-sa8):\r\n" + Value(SpareBitsText(*facts.g703));
        info += "CRC-4:\r\n" + Value(Text(g_CRC_4_TypeConvTableObj, facts.g703->crc4));
        if (facts.sensitivity)
        {
            if (facts.sensitivity->first == srOK)
            {
                info += "Receiver Sensitivity-A:\r\n" +
                        Value(Text(g_Receiver_Sensitivity_TypeConvTableObj, facts.sensitivity->second[0]));
                info += "Receiver Sensitivity-B:\r\n" +
                        Value(Text(g_Receiver_Sensitivity_TypeConvTableObj, facts.sensitivity->second[1]));
            }
            else
                info += "Receiver Sensitivity A and B:\r\n" + Value("Values undefined");
        }
        if (complete && facts.fourLines)
        {
            info += "Receiver Sensitivity-C:\r\n" +
                    Value(Text(g_Receiver_Sensitivity_TypeConvTableObj, int(cd.rxSensitivityC)));
            info += "Receiver Sensitivity-D:\r\n" +
                    Value(Text(g_Receiver_Sensitivity_TypeConvTableObj, int(cd.rxSensitivityD)));
        }
    }
    else if (facts.t1)
    {
        if (facts.fdl)
        {
            if (facts.fdl->first == srOK)
                info += "FDL_use:\r\n" + Value(Text(g_fdlUseTypeConvTableObj, facts.fdl->second));
            else
                info += "FDL Use:\r\n" + Value("Value undefined");
        }
        if (facts.lbo)
        {
            if (facts.lbo->first == srOK)
            {
                info += "LBO-A:\r\n" + Value(Text(g_LBO_T1_TypeConvTableObj, facts.lbo->second[0]));
                info += "LBO-B:\r\n" + Value(Text(g_LBO_T1_TypeConvTableObj, facts.lbo->second[1]));
            }
            else
                info += "LBO:\r\n" + Value("Values undefined");
        }
        if (complete && facts.fourLines)
        {
            info += "LBO-C:\r\n" + Value(Text(g_LBO_T1_TypeConvTableObj, int(cd.lboC)));
            info += "LBO-D:\r\n" + Value(Text(g_LBO_T1_TypeConvTableObj, int(cd.lboD)));
        }
    }
    if (!complete)
        VELK_FAILURE_RETURN();
    if (facts.fourLines && facts.cdResult != srOK)
        info += "Transmission Ports C and D parameters:\r\n" + Value("Values undefined") + "\r\n";
    CBaseObject::GetInfo(info);
    VELK_RETURN();
}

void CPCM_Obj::GetMacroInfo(CMapStringToString& map)
{
    VELK_TRACE_FUNCTION("CPCM_Obj::GetMacroInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    InfoFacts facts;
    const bool complete = ReadInfoFacts(false, facts);
    if (!facts.opened)
        VELK_FAILURE_RETURN();
    const PCM_C_D_Parameters& cd = facts.cd;
    map.SetAt("Transmission Interface Type", Text(g_transmissionInterfTypeConvTableObj, facts.type));
    if (facts.sources)
    {
        if ((*facts.sources)[0] == 1)
            map.SetAt("Synch Source PCM A", "Available");
        if ((*facts.sources)[1] == 1)
            map.SetAt("Synch Source PCM B", "Avaliable");
        if (facts.fourLines)
        {
            if (cd.pcmC == 1)
                map.SetAt("Synch Source PCM C", "Available");
            if (cd.pcmD == 1)
                map.SetAt("Synch Source PCM D", "Available");
        }
        if (facts.topology)
            map.SetAt("Network Topology",
                      facts.topology->first == srOK
                          ? Text(g_networkTopologyTypeConvTableObj, facts.topology->second)
                          : CString("Undefined"));
    }
    if (facts.g703)
    {
        map.SetAt("Spare Bits", SpareBitsText(*facts.g703));
        map.SetAt("CRC-4", Text(g_CRC_4_TypeConvTableObj, facts.g703->crc4));
        if (facts.sensitivity)
        {
            const bool read = facts.sensitivity->first == srOK;
            const auto& values = facts.sensitivity->second;
            map.SetAt("Receiver Sensitivity A",
                      read ? Text(g_Receiver_Sensitivity_TypeConvTableObj, values[0]) : CString("Undefined"));
            map.SetAt("Receiver Sensitivity B",
                      read ? Text(g_Receiver_Sensitivity_TypeConvTableObj, values[1]) : CString("Undefined"));
        }
        if (complete && facts.fourLines)
        {
            map.SetAt("Receiver Sensitivity C",
                      Text(g_Receiver_Sensitivity_TypeConvTableObj, int(cd.rxSensitivityC)));
            map.SetAt("Receiver Sensitivity D",
                      Text(g_Receiver_Sensitivity_TypeConvTableObj, int(cd.rxSensitivityD)));
        }
    }
    else if (facts.t1)
    {
        if (facts.fdl)
            map.SetAt("FDL Use", facts.fdl->first == srOK ? Text(g_fdlUseTypeConvTableObj, facts.fdl->second)
                                                          : CString("Undefined"));
        if (facts.lbo)
        {
            const bool read = facts.lbo->first == srOK;
            const auto& values = facts.lbo->second;
            map.SetAt("LBO-A", read ? Text(g_LBO_T1_TypeConvTableObj, values[0]) : CString("Undefined"));
            map.SetAt("LBO-B", read ? Text(g_LBO_T1_TypeConvTableObj, values[1]) : CString("Undefined"));
        }
        if (complete && facts.fourLines)
        {
            map.SetAt("LBO-C", Text(g_LBO_T1_TypeConvTableObj, int(cd.lboC)));
            map.SetAt("LBO-D", Text(g_LBO_T1_TypeConvTableObj, int(cd.lboD)));
        }
    }
    if (!complete)
        VELK_FAILURE_RETURN();
    if (facts.fourLines && facts.cdResult != srOK)
    {
        map.SetAt("LBO-C", "Undefined");
        map.SetAt("LBO-D", "Undefined");
    }
    VELK_RETURN();
}
