// The IDB object's checks of the transmission settings: the PCM check after an IDB was read or
// opened, and whether a setting is the neutral value every main unit supports. The settings are the
// PCM object's, read through the facade from the IDB in memory.
#include "idb_obj.h"

#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"

#include "general/user_info.h"

namespace
{

// An enumerated value is unknown when its table has no text of its own for it, or it cannot be read.
bool Unknown(CConversionTable& table, ServiceResult read, int value)
{
    return read != srOK || !facade::NoErrorPending() || table.ID_ToText(value, CT_PLAIN_LOOKUP) == "Unknown";
}

} // namespace

bool CIDB_Obj::CheckPCM_Parameters()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::CheckPCM_Parameters()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    CString message = "The following PCM parameters are not correct:\r\n\r\n";
    bool sound = true;
    const auto fail = [&](const char* line)
    {
        message += line;
        sound = false;
    };
    const StructRev revision = GetStructRev();
    int type = -1;
    m_pApp->GetTransmInterfType(type);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    if (g_transmissionInterfTypeConvTableObj.ID_ToText(type, CT_PLAIN_LOOKUP) == "Unknown")
        fail("Unknown value for Transmission Interface.\r\n");
    int topology = -1;
    const ServiceResult topologyRead = m_pApp->GetNetworkTopology(topology);
    if (Unknown(g_networkTopologyTypeConvTableObj, topologyRead, topology))
        fail("Unknown value for Network Topology.\r\n");
    PCM_C_D_Parameters cd;
    const auto readCD = [&] { return revision >= 74 ? m_pApp->GetPCM_C_D_Parameters(cd) : srOK; };
    if (type == 0)
    {
        G703_Settings g703;
        const ServiceResult g703Read = m_pApp->GetTransmissionInterfG703(&g703);
        int length = 0;
        while (length < 5 && g703.spareBits[length] != '\0')
            ++length;
        if (length != 5)
            fail("Spare bits must be five (5) digits.\r\n");
        else
        {
            for (const char bit : g703.spareBits)
                if (bit != '0' && bit != '1')
                {
                    fail("Spare bits value. Only zeros and ones are valid.\r\n");
                    break;
                }
        }
        if (Unknown(g_CRC_4_TypeConvTableObj, g703Read, g703.crc4))
            fail("Unknown value for CRC-4.\r\n");
        if (revision >= 34)
        {
            int sensitivity[2] = {-1, -1};
            const ServiceResult read = m_pApp->GetReceiver_Sensitivity(sensitivity);
            if (Unknown(g_Receiver_Sensitivity_TypeConvTableObj, read, sensitivity[0]))
                fail("Unknown value for Receiver Sensitivity A.\r\n");
            if (Unknown(g_Receiver_Sensitivity_TypeConvTableObj, read, sensitivity[1]))
                fail("Unknown value for Receiver Sensitivity B.\r\n");
        }
        if (revision >= 74)
        {
            const ServiceResult read = readCD();
            if (Unknown(g_Receiver_Sensitivity_TypeConvTableObj, read, int(cd.rxSensitivityC)))
                fail("Unknown value for Receiver Sensitivity C.\r\n");
            if (Unknown(g_Receiver_Sensitivity_TypeConvTableObj, read, int(cd.rxSensitivityD)))
                fail("Unknown value for Receiver Sensitivity D.\r\n");
        }
    }
    else if (type == 1)
    {
        if (revision >= 3)
        {
            int lbo[2] = {-1, -1};
            const ServiceResult read = m_pApp->GetLBO_T1(lbo);
            if (Unknown(g_LBO_T1_TypeConvTableObj, read, lbo[0]))
                fail("Unknown value for LBO A.\r\n");
            if (Unknown(g_LBO_T1_TypeConvTableObj, read, lbo[1]))
                fail("Unknown value for LBO B.\r\n");
        }
        if (revision >= 74)
        {
            const ServiceResult read = readCD();
            if (Unknown(g_LBO_T1_TypeConvTableObj, read, int(cd.lboC)))
                fail("Unknown value for LBO C.\r\n");
            if (Unknown(g_LBO_T1_TypeConvTableObj, read, int(cd.lboD)))
                fail("Unknown value for LBO D.\r\n");
        }
        if (revision >= 4)
        {
            int fdl = -1;
            const ServiceResult read = m_pApp->GetFDL_Use(fdl);
            if (Unknown(g_fdlUseTypeConvTableObj, read, fdl))
                fail("Unknown value for FDL Use.\r\n");
        }
    }
    if (!sound)
    {
        message += "\r\nThis must be corrected before the IDB is installed.\r\n";
        DisplayUserInfo(message.GetString(), MB_ICONEXCLAMATION);
    }
    VELK_RETURN(sound);
}

bool CIDB_Obj::CheckTF_HoldoverMode(int kind)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::CheckTF_HoldoverMode()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(true);
    if (m_pObjectManager == nullptr || m_pObjectManager->GetPCM_Obj() == nullptr ||
        m_pObjectManager->GetKolmObj() == nullptr)
        VELK_RETURN(true);
    // A pair is neutral when both are 1; one that cannot be read counts as neutral.
    const auto neutralPair = [](ServiceResult read, int a, int b)
    { return read != srOK || !facade::NoErrorPending() || (a == 1 && b == 1); };
    const auto neutralCD = [&](bool lbo)
    {
        if (GetStructRev() < 74)
            return true;
        PCM_C_D_Parameters cd;
        const ServiceResult read = m_pApp->GetPCM_C_D_Parameters(cd);
        return lbo ? neutralPair(read, int(cd.lboC), int(cd.lboD))
                   : neutralPair(read, int(cd.rxSensitivityC), int(cd.rxSensitivityD));
    };
    bool neutral = true;
    switch (kind)
    {
    case 0:
    {
        int sensitivity[2] = {1, 1};
        const ServiceResult read = m_pApp->GetReceiver_Sensitivity(sensitivity);
        neutral = neutralPair(read, sensitivity[0], sensitivity[1]) && neutralCD(false);
        break;
    }
    case 1:
    {
        int fdl = 1;
        const ServiceResult read = m_pApp->GetFDL_Use(fdl);
        neutral = read != srOK || !facade::NoErrorPending() || fdl == 1;
        break;
    }
    case 2:
    {
        int lbo[2] = {1, 1};
        const ServiceResult read = m_pApp->GetLBO_T1(lbo);
        neutral = neutralPair(read, lbo[0], lbo[1]) && neutralCD(true);
        break;
    }
    case 3:
    {
        int mode = 0;
        const ServiceResult read = m_pObjectManager->GetKolmObj()->GetKolm_TF_HoldoverMode(mode);
        neutral = read != srOK || !facade::NoErrorPending() || mode == 0;
        break;
    }
    default:
        break;
    }
    VELK_RETURN(neutral);
}
