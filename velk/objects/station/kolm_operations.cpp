// The station-wide operations of the station object: thin gates in front of the facade, and the few
// that build a text or read a value of the Quil link's monitors.
#include "station_objects.h"

#include "velk/facade/quil_app.h"
#include "velk/objects/object_call.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/tru.h"
#include "velk/objects/units/unit_objects.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{

// "Undefined": the operation needs the station's IDB on a connected terminal.
constexpr ServiceResult kNotConnected = srUndefined;
// The station's IDB is of a revision without the element.
constexpr ServiceResult kNotInRevision = srIDB_NotConforming;

// The value with its leading blanks removed.
CString LeftTrimmed(const CString& value)
{
    CString trimmed = value;
    trimmed.TrimLeft();
    return trimmed;
}

bool StartsWith(const CString& value, const char* prefix)
{
    return std::strncmp(value.GetString(), prefix, std::strlen(prefix)) == 0;
}

} // namespace

// One facade call and its result; a pending error leaves through the error section.
#define KOLM_THIN_CALL(name, gateway, call)                                                                  \
    VELK_TRACE_FUNCTION("CKolm_Obj::" name "()");                                                            \
    if (!VELK_CHECK(gateway != NULL))                                                                        \
        VELK_ERROR_RETURN(srError);                                                                          \
    const ServiceResult result = gateway->call;                                                              \
    if (!facade::NoErrorPending())                                                                           \
        VELK_FAILURE_RETURN(result);                                                                         \
    VELK_RETURN(result)

// The same behind the connected-terminal gate.
#define KOLM_CONNECTED_CALL(name, call)                                                                      \
    VELK_TRACE_FUNCTION("CKolm_Obj::" name "()");                                                            \
    if (!IsConnectedWithStationIdb())                                                                        \
    {                                                                                                        \
        if (!facade::NoErrorPending())                                                                       \
            VELK_FAILURE_RETURN(srError);                                                                    \
        VELK_RETURN(kNotConnected);                                                                          \
    }                                                                                                        \
    if (!VELK_CHECK(m_pQuilApp != NULL))                                                                     \
        VELK_ERROR_RETURN(srError);                                                                          \
    const ServiceResult result = m_pQuilApp->call;                                                           \
    if (!facade::NoErrorPending())                                                                           \
        VELK_FAILURE_RETURN(result);                                                                         \
    VELK_RETURN(result)

// The same from an IDB structure revision on; below it `below`, without calling the station library.
#define KOLM_REVISION_CALL(name, minimum, below, call)                                                       \
    VELK_TRACE_FUNCTION("CKolm_Obj::" name "()");                                                            \
    if (!VELK_CHECK(m_pApp != NULL))                                                                         \
        VELK_ERROR_RETURN(srError);                                                                          \
    const StructRev revision = m_pApp->GetStructRev();                                                       \
    if (!facade::NoErrorPending())                                                                           \
        VELK_FAILURE_RETURN(srError);                                                                        \
    if (revision < (minimum))                                                                                \
        VELK_RETURN(below);                                                                                  \
    const ServiceResult result = m_pApp->call;                                                               \
    if (!facade::NoErrorPending())                                                                           \
        VELK_FAILURE_RETURN(result);                                                                         \
    VELK_RETURN(result)

bool CKolm_Obj::IsConnectedWithStationIdb()
{
    if (m_pApp == NULL)
        return false;
    const int state = m_pApp->GetVelk_State();
    return facade::NoErrorPending() && state == oms_kolm_velk_state_connected;
}

ServiceResult CKolm_Obj::ALD_Calibrate(int unit, CString& reply)
{
    KOLM_CONNECTED_CALL("ALD_Calibrate", ALD_Calibrate(CApp::IntToBYTE(unit), reply));
}
ServiceResult CKolm_Obj::ClearActiveAlarms(int unit, CString& reply)
{
    KOLM_CONNECTED_CALL("ClearActiveAlarms", ClearActiveAlarms(unit, reply));
}
ServiceResult CKolm_Obj::AisgResetSoftware(int unit, CString& reply)
{
    KOLM_CONNECTED_CALL("AisgResetSoftware", AisgResetSoftware(unit, reply));
}
ServiceResult CKolm_Obj::AisgSelfTest(int unit, CString& reply)
{
    KOLM_CONNECTED_CALL("AisgSelfTest", AisgSelfTest(unit, reply));
}
ServiceResult CKolm_Obj::GetAISGDevData(ALD_DevData& data, int unit, CString& reply)
{
    KOLM_CONNECTED_CALL("GetAISGDevData", GetAISGDevData(data, unit, reply));
}
ServiceResult CKolm_Obj::GetAISGDevInfo(ALD_DevInfo& info, int unit, CString& reply)
{
    KOLM_CONNECTED_CALL("GetAISGDevInfo", GetAISGDevInfo(info, unit, reply));
}
ServiceResult CKolm_Obj::SetAISGDevData(CString& data, int unit, CString& reply)
{
    // A new device setting makes the MCTR configuration of the last report stale.
    if (IsConnectedWithStationIdb())
        m_mctrReportReceived = 0;
    KOLM_CONNECTED_CALL("SetAISGDevData", SetAISGDevData(data, unit, reply));
}
ServiceResult CKolm_Obj::GetAlarmStatus(CString& status, int unit, CString& reply)
{
    KOLM_CONNECTED_CALL("GetAlarmStatus", GetAlarmStatus(status, unit, reply));
}
ServiceResult CKolm_Obj::GetTilt(int unit, int& tilt, CString& reply)
{
    KOLM_CONNECTED_CALL("GetTilt", GetTilt(CApp::IntToBYTE(unit), tilt, reply));
}
ServiceResult CKolm_Obj::SetTilt(int unit, int tilt, CString& reply)
{
    KOLM_CONNECTED_CALL("SetTilt", SetTilt(CApp::IntToBYTE(unit), tilt, reply));
}
ServiceResult CKolm_Obj::GetConnectedALDs(Kolm_ALD_DependencyWay& ways, CString& reply)
{
    KOLM_THIN_CALL("GetConnectedALDs", m_pQuilApp, GetConnectedALDs(ways, reply));
}
ServiceResult CKolm_Obj::ChangeLocalRemoteState(int instance)
{
    KOLM_THIN_CALL("ChangeLocalRemoteState", m_pQuilApp, SetLocalRemoteMode(ftDX, instance));
}
ServiceResult CKolm_Obj::ChangeMaintenanceMode(Velk_Type terminal, MaintenanceModeType mode, int instance)
{
    KOLM_THIN_CALL("ChangeMaintenanceMode", m_pQuilApp, SetMaintenanceMode(terminal, mode, ftDX, instance));
}

ServiceResult CKolm_Obj::Reset(ResetFunc reset, int instance)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::Reset()");
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pQuilApp->Reset(ftDX, instance);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    if (m_pObjectManager != NULL)
        m_pObjectManager->ResetStarted(reset);
    VELK_RETURN(result);
}

void CKolm_Obj::CheckBatteryBackupTimeAbort()
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CheckBatteryBackupTimeAbort()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    m_pApp->StopBatteryBackupTime();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

ServiceResult CKolm_Obj::checkTimeslot(int (&usage)[2 * kTimeslots])
{
    KOLM_THIN_CALL("checkTimeslot", m_pApp, CheckTimeslot(usage));
}
ServiceResult CKolm_Obj::CheckTimeslotPCM_C_D(TimeslotUsagePCM_C_D_List& usage)
{
    KOLM_THIN_CALL("CheckTimeslotPCM_C_D", m_pApp, CheckTimeslot_PCM_C_D(usage));
}
ServiceResult CKolm_Obj::ClearTechnicianPresent()
{
    KOLM_THIN_CALL("ClearTechnicianPresent", m_pApp, ClearTechnicianPresent());
}
ServiceResult CKolm_Obj::EnableEdTRU(const char* flag)
{
    BYTE value = flag != NULL ? BYTE(*flag) : BYTE(0);
    KOLM_THIN_CALL("EnableEdTRU", m_pApp, EnableEdTRU(&value));
}
ServiceResult CKolm_Obj::GetAlarmPortCapabilities(AlarmPortConfiguration& capabilities)
{
    KOLM_THIN_CALL("GetAlarmPortCapabilities", m_pApp, GetAlarmPortCapabilities(capabilities));
}
ServiceResult CKolm_Obj::GetBatteryBackupTime()
{
    KOLM_THIN_CALL("GetBatteryBackupTime", m_pApp, GetBatteryBackupTime());
}
ServiceResult CKolm_Obj::SetBatteryBackupTime(CheckBatteryBackupTimeParameters& parameters)
{
    KOLM_THIN_CALL("SetBatteryBackupTime", m_pApp, SetBatteryBackupTime(parameters));
}
ServiceResult CKolm_Obj::GetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& parameters)
{
    KOLM_THIN_CALL("GetBatteryBackupTimeTestParameters", m_pApp,
                   GetBatteryBackupTimeTestParameters(parameters));
}
ServiceResult CKolm_Obj::SetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& parameters)
{
    KOLM_THIN_CALL("SetBatteryBackupTimeTestParameters", m_pApp,
                   SetBatteryBackupTimeTestParameters(parameters));
}
ServiceResult CKolm_Obj::GetKolm_BatteryTestParameters(BatteryTestParameters& parameters)
{
    KOLM_THIN_CALL("GetKolm_BatteryTestParameters", m_pApp, GetKolm_BatteryTestParameters(parameters));
}
ServiceResult CKolm_Obj::SetKolm_BatteryTestParameters(BatteryTestParameters& parameters)
{
    KOLM_THIN_CALL("SetKolm_BatteryTestParameters", m_pApp, SetKolm_BatteryTestParameters(parameters));
}
ServiceResult CKolm_Obj::StartBatteryTestOnDemand(int value)
{
    KOLM_THIN_CALL("StartBatteryTestOnDemand", m_pApp, StartBatteryTestOnDemand(value));
}
ServiceResult CKolm_Obj::StopBatteryTestOnDemand()
{
    KOLM_THIN_CALL("StopBatteryTestOnDemand", m_pApp, StopBatteryTestOnDemand());
}
ServiceResult CKolm_Obj::GetGPS_Data(GPS_Data& gps)
{
    KOLM_THIN_CALL("GetGPS_Data", m_pApp, GetGPS_Data(gps));
}
ServiceResult CKolm_Obj::SetGPS_Data(GPS_Data& gps)
{
    KOLM_THIN_CALL("SetGPS_Data", m_pApp, SetGPS_Data(gps));
}

int CKolm_Obj::GetKolm_Capabilities(Kolm_CapabilitieType capability)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetKolm_Capabilities()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(0);
    const bool has = m_pApp->GetKolm_Capabilities(capability);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(0);
    VELK_RETURN(has ? 1 : 0);
}

ServiceResult CKolm_Obj::GetKolm_ECCascadingOrder(Kolm_EC_CascadingOrder& order)
{
    KOLM_THIN_CALL("GetKolm_ECCascadingOrder", m_pApp, GetKolm_EC_CascadingOrder(order));
}
ServiceResult CKolm_Obj::SetKolm_ECCascadingOrder(Kolm_EC_CascadingOrder& order)
{
    KOLM_THIN_CALL("SetKolm_ECCascadingOrder", m_pApp, SetKolm_EC_CascadingOrder(order));
}
ServiceResult CKolm_Obj::GetKolm_Identity(Kolm_Identity& identity)
{
    KOLM_THIN_CALL("GetKolm_Identity", m_pApp, GetKolm_Identity(&identity));
}
ServiceResult CKolm_Obj::SetKolm_Identity(Kolm_Identity& identity)
{
    KOLM_THIN_CALL("SetKolm_Identity", m_pApp, SetKolm_Identity(identity));
}
ServiceResult CKolm_Obj::SetKolm_Password(const CString& password)
{
    // The frame names the operation only: the password is in no trace.
    KOLM_THIN_CALL("SetKolm_Password", m_pApp, SetKolm_Password(password));
}

ServiceResult CKolm_Obj::GetKolm_NodeControl(Kolm_NodeControl& nodeControl)
{
    KOLM_REVISION_CALL("GetKolm_NodeControl", 171, srOK, GetKolm_NodeControl(nodeControl));
}
ServiceResult CKolm_Obj::SetKolm_NodeControl(Kolm_NodeControl& nodeControl)
{
    KOLM_THIN_CALL("SetKolm_NodeControl", m_pApp, SetKolm_NodeControl(nodeControl));
}

ServiceResult CKolm_Obj::GetKolm_SSHWUHubPosition(SSHWU_HubPosition& hubPositions)
{
    KOLM_REVISION_CALL("GetKolm_SSHWUHubPosition", 177, kNotInRevision,
                       GetKolm_SSHWUHubPosition(hubPositions));
}
ServiceResult CKolm_Obj::SetKolm_SSHWUHubPosition(SSHWU_HubPosition& hubPositions, int sendToStation)
{
    KOLM_REVISION_CALL("SetKolm_SSHWUHubPosition", 177, kNotInRevision,
                       SetKolm_SSHWUHubPosition(hubPositions, sendToStation != 0));
}

ServiceResult CKolm_Obj::GetKolm_SharedCabinetParameters(Kolm_SharedCabinetParameters& parameters)
{
    KOLM_REVISION_CALL("GetKolm_SharedCabinetParameters", kSharedCabinetStructRev, srOK,
                       GetKolm_SharedCabinetParameters(parameters));
}
ServiceResult CKolm_Obj::SetKolm_SharedCabinetParameters(Kolm_SharedCabinetParameters parameters)
{
    KOLM_THIN_CALL("SetKolm_SharedCabinetParameters", m_pApp, SetKolm_Shared_Cabinet_Parameters(parameters));
}

ServiceResult CKolm_Obj::GetKolm_TF_HoldoverMode(int& mode)
{
    KOLM_THIN_CALL("GetKolm_TF_HoldoverMode", m_pApp, GetKolm_TF_HoldoverMode(mode));
}
ServiceResult CKolm_Obj::SetKolm_TF_HoldoverMode(int mode)
{
    KOLM_THIN_CALL("SetKolm_TF_HoldoverMode", m_pApp, SetKolm_TF_HoldoverMode(CApp::IntToBYTE(mode)));
}
ServiceResult CKolm_Obj::GetTF_Compensation(int& value, int& source)
{
    KOLM_THIN_CALL("GetTF_Compensation", m_pApp, GetTF_Compensation(value, source));
}
ServiceResult CKolm_Obj::SetTF_Compensation(int value)
{
    KOLM_THIN_CALL("SetTF_Compensation", m_pApp, SetTF_Compensation(value, 0));
}

void CKolm_Obj::GetTNOM_Info(TNOM_Information& tnom)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetTNOM_Info()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    m_pApp->GetTNOM_Info(tnom);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}
ServiceResult CKolm_Obj::SetTNOM_Info(TNOM_Information& tnom)
{
    KOLM_THIN_CALL("SetTNOM_Info", m_pApp, SetTNOM_Info(tnom, 0));
}
ServiceResult CKolm_Obj::StartCalibrate()
{
    KOLM_THIN_CALL("StartCalibrate", m_pApp, StartCalibrate());
}
ServiceResult CKolm_Obj::StepCalibrate(int step)
{
    KOLM_THIN_CALL("StepCalibrate", m_pApp, StepCalibrate(short(step)));
}
ServiceResult CKolm_Obj::StopCalibrate(int value)
{
    KOLM_THIN_CALL("StopCalibrate", m_pApp, StopCalibrate(value != 0));
}
ServiceResult CKolm_Obj::ReadIDB_Element(ElementId id, IDB_Element& element)
{
    KOLM_THIN_CALL("ReadIDB_Element", m_pApp, ReadIDB_Element(id, element));
}

void CKolm_Obj::GetTEI_Info(CString& text)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetTEI_Info()");
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL) || !VELK_CHECK(manager->GetIDB_Obj() != NULL))
        VELK_ERROR_RETURN();
    // The micro station: its main unit alone, under its own name.
    const bool micro = manager->GetIDB_Obj()->GetCurrentCabinetType(kMainCabinet) == ctHodu;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (CDXU_Obj* const dxu = manager->GetDXU_Obj(); dxu != nullptr)
    {
        CString name = "Kolm Hodu:\r\nDXU";
        if (!micro)
            dxu->GetName(name);
        const BYTE tei = dxu->GetTEI();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        text += name + ":\r\n" + BuildString("TEI: %2d\r\n", int(tei));
        CString position;
        dxu->GetPositionInfo(position);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        text += position + "\r\n";
    }
    if (micro)
        VELK_RETURN();
    for (int n = 0; n < manager->GetNoOfTRUs(); ++n)
    {
        CTRU_Obj* const tru = manager->GetTRU_Obj(n);
        if (tru == nullptr)
            continue;
        CString name;
        tru->GetName(name);
        text += name + ":\r\n";
        tru->GetTEI_Info(text);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        CString position;
        tru->GetPositionInfo(position);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        text += position + "\r\n";
    }
    VELK_RETURN();
}

void CKolm_Obj::GetTNOM_InfoStr(CString& text)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetTNOM_InfoStr()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    // A failed read leaves no stale values behind: the element starts value-initialised.
    TNOM_Information tnom{};
    m_pApp->GetTNOM_Info(tnom);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (tnom.tnomUse == 0)
        text += "TNOM Use: OFF\r\n";
    else if (tnom.tnomUse == 1)
        text += "TNOM Use: ON\r\n";
    else
        text += "TNOM Use: Unknown\r\n";
    CString line;
    line.Format("TNOM Timeslot: %d\r\n", int(tnom.tnomTimeslot));
    text += line;
    line.Format("TNOM Nodeid: %d", int(tnom.tnomNodeId));
    text += line;
    VELK_RETURN();
}

ServiceResult CKolm_Obj::ReadMonitorValue(const char* name, CString& value)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::ReadMonitorValue()");
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pQuilApp->GetMonitorValue(ftDX, 0, name, value);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    VELK_RETURN(result);
}

bool CKolm_Obj::IsTechnicianPresent()
{
    VELK_TRACE_FUNCTION("CKolm_Obj::IsTechnicianPresent()");
    CString value;
    const ServiceResult result = ReadMonitorValue("O17", value);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(result == srOK && value.CompareNoCase("ACTIVE") == 0);
}

int CKolm_Obj::LocalRemoteStatusOf(const CString& value)
{
    static const struct
    {
        const char* prefix;
        int status;
    } kLeds[] = {{"LED=0(0=OFF,1=FLASHING,2=ON)", 0},
                 {"LED=2(0=OFF,1=FLASHING,2=ON)", 2},
                 {"LED=1(0=OFF,1=FLASHING,2=ON)", 1}};
    const CString trimmed = LeftTrimmed(value);
    for (const auto& led : kLeds)
        if (StartsWith(trimmed, led.prefix))
            return led.status;
    return 3;
}

int CKolm_Obj::MaintenanceModeOf(const CString& value)
{
    static const struct
    {
        const char* text;
        int mode;
    } kModes[] = {{"ON", 2}, {"OFF", 0}, {"FAST FLASH", 1}, {"FLASH", 3}};
    const CString trimmed = LeftTrimmed(value);
    for (const auto& entry : kModes)
        if (trimmed.CompareNoCase(entry.text) == 0)
            return entry.mode;
    return 4;
}

ServiceResult CKolm_Obj::GetLocalRemoteStatus(int& status)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetLocalRemoteStatus()");
    status = 3;
    CString value;
    const ServiceResult result = ReadMonitorValue("P16", value);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    if (result == srOK)
        status = LocalRemoteStatusOf(value);
    VELK_RETURN(result);
}

ServiceResult CKolm_Obj::GetMaintenanceMode(int& mode)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetMaintenanceMode()");
    mode = 4;
    CString value;
    const ServiceResult result = ReadMonitorValue("P19", value);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    if (result == srOK)
        mode = MaintenanceModeOf(value);
    VELK_RETURN(result);
}

void CKolm_Obj::ReadInitialCabinetType()
{
    VELK_TRACE_FUNCTION("CKolm_Obj::ReadInitialCabinetType()");
    int mode = 0;
    const ServiceResult result = GetMaintenanceMode(mode);
    m_initialCabinetType = result == srOK && facade::NoErrorPending() ? 1 : 0;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

int CKolm_Obj::FindPairValue(int key, const CArray<IntPair>& pairs)
{
    for (INT_PTR i = 0; i < pairs.GetSize(); ++i)
        if (pairs[i].first == key)
            return pairs[i].second;
    return 2;
}

void CKolm_Obj::GetRU_FunctionCounts(CArray<int>& counts)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetRU_FunctionCounts()");
    if (!VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    const int units = m_pObjectManager->GetNoOfRU(ftRUS);
    for (int instance = 0; instance < units; ++instance)
    {
        CArray<FuncId, FuncId> functions;
        if (CRU_Obj* const unit = m_pObjectManager->GetRU_Obj(ftRUS, instance))
            unit->GetFuncIdList(functions, ftMCTR);
        counts.Add(int(functions.GetSize()));
    }
    VELK_RETURN();
}

namespace
{

// The group reached by walking the counts with `flatIndex`, and what is left of the index in it;
// the group is -1 when the index lies beyond it.
std::pair<int, int> WalkGroups(const CArray<int>& counts, int flatIndex)
{
    if (counts.IsEmpty())
        return {-1, -1};
    INT_PTR group = 0;
    while (flatIndex >= counts[group] && group + 1 < counts.GetSize())
        flatIndex -= counts[group++];
    if (flatIndex < counts[group])
        return {int(group), flatIndex};
    return {-1, -1};
}

} // namespace

int CKolm_Obj::GetGroupIndex(const CArray<int>& counts, int flatIndex)
{
    return WalkGroups(counts, flatIndex).first;
}

int CKolm_Obj::GetIndexInGroup(const CArray<int>& counts, int flatIndex)
{
    return WalkGroups(counts, flatIndex).second;
}

ServiceResult CKolm_Obj::IsEdTRUEnabled(int& enabled)
{
    KOLM_THIN_CALL("IsEdTRUEnabled", m_pApp, IsEdTRUEnabled(enabled));
}

ServiceResult CKolm_Obj::GetBatteryLog(int ecNumber, SpecificDynamic_EC_Parameters& log)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetBatteryLog()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const bool logged = m_pApp->GetKolm_Capabilities(kcBatteryInServiceDate);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    if (!logged)
        VELK_RETURN(srNotImplemented);
    const ServiceResult result = m_pApp->GetBatteryLog(CApp::IntToBYTE(ecNumber), log);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

namespace
{

// The hub code's name; empty, and false, for a code the hub-position table lacks.
bool HubName(DWORD code, CString& name)
{
    const int index = g_hubPositionConvTableObj.ID_ToIndex(int(code));
    if (index < 0 || g_hubPositionConvTableObj.IndexToID(index) != int(code))
    {
        name.Empty();
        return false;
    }
    name = g_hubPositionConvTableObj.IndexToText(index);
    return true;
}

CString Trimmed(const CString& text)
{
    CString trimmed = text;
    trimmed.Trim();
    return trimmed;
}

// The hub positions that cascade.
bool Cascades(DWORD hub)
{
    return hub == DWORD(hpECX) || hub == DWORD(hpECY);
}

} // namespace

void CKolm_Obj::AppendExternalNodeUnits(CStringArray& lines, SSHWU_HubPosition& hubs, int supportControl)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::AppendExternalNodeUnits()");
    if (supportControl == 0)
    {
        lines.Add(" Undefined");
        VELK_RETURN();
    }
    if (!VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    // Bounded by the entries the record holds as well as by its count.
    const INT_PTR count = std::min<INT_PTR>(INT_PTR(hubs.numberOfEntries), hubs.entries.GetSize());
    for (INT_PTR i = 0; i < count; ++i)
    {
        const ECUHubPosition& entry = hubs.entries[i];
        CRU_Obj* const unit = m_pObjectManager->GetRU_Obj(entry.funcType, int(entry.instance));
        if (unit == NULL)
            continue;
        CString name;
        unit->GetName(name);
        CString hub;
        HubName(entry.hubPosition, hub);
        lines.Add("  " + name + ": " + hub);
    }
    VELK_RETURN();
}

void CKolm_Obj::GetHubPositionInfo(CString& text)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetHubPositionInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    Kolm_NodeControl node;
    DWORD supportControl = 0;
    const ServiceResult nodeRead = GetKolm_NodeControl(node);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (nodeRead == srOK)
    {
        supportControl = node.m_supportSystemControl;
        const StructRev revision = m_pApp->GetStructRev();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        Kolm_EC_CascadingOrder order;
        bool orderRead = false;
        if (revision >= kCascadingStructRev)
        {
            (void)m_pApp->GetKolm_EC_CascadingOrder(order);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            orderRead = true;
        }
        Kolm_SharedCabinetParameters shared;
        if (revision >= kSharedCabinetStructRev)
        {
            (void)m_pApp->GetKolm_SharedCabinetParameters(shared);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
        }
        CString hub;
        text += "GSM Node:\r\n";
        text += CString(" Support system control: ") +
                g_supportSystemControllerTypeConvTableObj.ID_ToText(int(node.m_supportSystemControl),
                                                                    CT_PLAIN_LOOKUP) +
                "\r\n";
        text += " Logical Name: " + Trimmed(node.m_logicalName) + "\r\n";
        text += " Hub Position: ";
        if (HubName(node.m_hubPosition, hub))
            text += hub + "\r\n";
        if (revision >= kCascadingStructRev && Cascades(node.m_hubPosition))
            text += CString(BuildString(" Cascading Order: %d\r\n", int(order.nodeCascadingOrder)));
        text += " Shared Cabinet Identifier: " + Trimmed(shared.identifier) + "\r\n";
        text += " Full Distinguished Name: " + Trimmed(node.m_fullDistinguishedName) + "\r\n";
        text += "\r\n";
        text += "External Nodes:";
        const INT_PTR nodes =
            std::min<INT_PTR>(INT_PTR(node.m_noOfExternalNodes), node.m_externalNodes.GetSize());
        if (nodes == 0)
            text += " Undefined\r\n";
        const bool controller = nodes > 0 && m_pApp->IsSupportSystemController();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        for (INT_PTR i = 0; i < nodes; ++i)
        {
            const ExternalNodeDataType& external = node.m_externalNodes[i];
            text += "\r\n";
            text += CString(BuildString(" External Node %d:\r\n", int(i + 1)));
            text += CString("  Support system control: ") +
                    g_supportSystemControllerTypeConvTableObj.ID_ToText(
                        int(external.externalSupportSystemControl), CT_PLAIN_LOOKUP) +
                    "\r\n";
            text += "  Logical Name: " + Trimmed(external.logicalName) + "\r\n";
            if (!HubName(external.hubPosition, hub))
                text += "\r\n";
            else if (controller)
                text += "  Hub Position: " + hub + "\r\n";
            const INT_PTR orders = std::min<INT_PTR>(INT_PTR(order.numberOfEntries), order.entries.GetSize());
            if (orderRead && i < orders && Cascades(external.hubPosition))
                text += CString(BuildString("  Cascading Order: %d\r\n", int(order.entries[i])));
            text += "  Full Distinguished Name: " + Trimmed(external.externalFullDistinguishedName) + "\r\n";
            text += CString("  Radio Access Technology: ") +
                    g_radioAccessTechnologyTypeConvTableObj.ID_ToText(int(external.radioAccessTechnology),
                                                                      CT_PLAIN_LOOKUP) +
                    "\r\n";
        }
    }
    SSHWU_HubPosition hubs;
    const ServiceResult hubRead = GetKolm_SSHWUHubPosition(hubs);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (hubRead == srOK)
    {
        text += "\r\n";
        text += "Support System Hub Position:";
        text += "\r\n";
        CStringArray lines;
        AppendExternalNodeUnits(lines, hubs, int(supportControl));
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            text += lines[i] + "\r\n";
    }
    VELK_RETURN();
}

namespace
{

const char kNoChain[] = "    No TX Chain\r\n";

// Each unit read with a zero delay is named once.
void NoteZeroDelay(CString& note, CBaseObject* unit)
{
    if (unit == NULL)
        return;
    CString name;
    unit->GetName(name);
    const CString line = "    Delay for " + name + ": 0 ns\r\n";
    if (note.Find(line) < 0)
        note += line;
}

bool IsCable(FuncType type)
{
    switch (int(type))
    {
    case 18:
    case 19:
    case 38:
    case 39:
    case 40:
    case 41:
    case 49:
    case 71:
    case 72:
        return true;
    default:
        return false;
    }
}

} // namespace

WORD CKolm_Obj::GetTransmissionChainDelay(CString& note)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetTransmissionChainDelay()");
    note.Empty();
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN(WORD(0));
    DWORD total = 0;
    DWORD chains = 0;
    // A read that fails counts as 0.
    auto read = [](ServiceResult result, WORD& delay)
    {
        if (result != srOK)
            delay = 0;
        return delay;
    };
    const int transceivers = m_pObjectManager->GetNoOfRU(ftTRX);
    for (int t = 0; t < transceivers; ++t)
    {
        CRU_Obj* const tru = m_pObjectManager->GetRU_Obj(ftTRX, t);
        if (tru == NULL)
            continue;
        CArray<FuncId, FuncId> functions;
        tru->GetFuncIdList(functions, ftTRX);
        for (INT_PTR f = 0; f < functions.GetSize(); ++f)
        {
            const BYTE instance = BYTE(functions[f].instance);
            WORD delay = 0;
            read(m_pApp->GetCDU_TRU_Delay(ftTRX, instance, delay), delay);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(WORD(0));
            total += delay;
            if (delay == 0)
                NoteZeroDelay(note, tru);
            CArray<FuncId, FuncId> way;
            (void)m_pApp->GetDependencyWay(ftTRX, instance, 1, way);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(WORD(0));
            bool combinerMet = false;
            bool type9Met = false;
            for (INT_PTR u = 0; u < way.GetSize(); ++u)
            {
                const FuncType type = way[u].funcType;
                const BYTE unitInstance = BYTE(way[u].instance);
                CRU_Obj* const unit = m_pObjectManager->GetRU_Obj(type, unitInstance);
                WORD unitDelay = 0;
                bool noted = true;
                if (type == 4 || type == 64 || type == 65 || type == 66)
                {
                    read(m_pApp->GetCDU_TRU_Delay(type, unitInstance, unitDelay), unitDelay);
                    if (!facade::NoErrorPending())
                        VELK_FAILURE_RETURN(WORD(0));
                    if (type == 66)
                    {
                        if (!combinerMet)
                            total += unitDelay;
                        combinerMet = true;
                    }
                    else
                    {
                        BYTE cduType = 0;
                        m_pApp->GetRU_Type(type, unitInstance, cduType, "");
                        if (!facade::NoErrorPending())
                            VELK_FAILURE_RETURN(WORD(0));
                        if (!type9Met)
                            total += unitDelay;
                        if (cduType == 9)
                            type9Met = true;
                    }
                }
                else if (IsCable(type) || type == ftMCPA)
                {
                    read(m_pApp->GetDelay(type, unitInstance, unitDelay), unitDelay);
                    if (!facade::NoErrorPending())
                        VELK_FAILURE_RETURN(WORD(0));
                    total += unitDelay;
                    if (unitDelay == 0 && IsCable(type) && unit != NULL)
                    {
                        CString name;
                        unit->GetName(name);
                        if (name.Find("CDU_SPL_LOSS") >= 0)
                            noted = false;
                    }
                }
                else if (type == 20 || type == 21)
                {
                    read(m_pApp->GetALNA_TX_Delay(type, unitInstance, unitDelay), unitDelay);
                    if (!facade::NoErrorPending())
                        VELK_FAILURE_RETURN(WORD(0));
                    total += unitDelay;
                }
                else
                    noted = false;
                if (noted && unitDelay == 0)
                    NoteZeroDelay(note, unit);
            }
            ++chains;
        }
    }
    if (chains == 0)
    {
        note += kNoChain;
        VELK_RETURN(WORD(0));
    }
    VELK_RETURN(WORD(total / chains));
}

WORD CKolm_Obj::GetRUSTransmissionChainDelay(CString& note)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetRUSTransmissionChainDelay()");
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN(WORD(0));
    DWORD total = 0;
    DWORD chains = 0;
    if (CRU_Obj* const main = m_pObjectManager->GetRU_Obj(ftDX, 0))
    {
        CArray<FuncId, FuncId> functions;
        main->GetFuncIdList(functions, ftNoUnit);
        for (INT_PTR f = 0; f < functions.GetSize(); ++f)
        {
            if (functions[f].funcType != ftTRX)
                continue;
            const BYTE instance = BYTE(functions[f].instance);
            const bool expected = m_pApp->IsExpected(ftTRX, instance, "");
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(WORD(0));
            const bool prepared = !expected && m_pApp->IsPrepared(ftTRX, instance, "");
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(WORD(0));
            if (!expected && !prepared)
                continue;
            ++chains;
            // Each read starts from 0: a failed one adds nothing rather than the delay before it.
            WORD delay = 0;
            if (m_pApp->GetCDU_TRU_Delay(ftTRX, instance, delay) != srOK)
                delay = 0;
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(WORD(0));
            total += delay;
        }
    }
    if (chains == 0)
    {
        note += kNoChain;
        VELK_RETURN(WORD(0));
    }
    VELK_RETURN(WORD(total / chains));
}
