#include "quil_app.h"

#include "app_call.h"

CQuil_App* CQuil_App::m_pMySelf = nullptr;

namespace
{

// The installed client; without one the calling member's check is raised and it answers srError.
IQuil_Client* Client()
{
    if (!VELK_CHECK(GetQuil_Client() != NULL))
        return nullptr;
    return GetQuil_Client();
}

} // namespace

// ---- Lifecycle ----

CQuil_App* CQuil_App::Create(ProgressRptFunc progress, DisconnectedRptFunc disconnected,
                             QuilMonitorRptFunc monitorReport)
{
    VELK_TRACE_FUNCTION("CQuil_App::Create()");
    if (!VELK_REQUIRE(m_pMySelf == NULL))
        VELK_RETURN(m_pMySelf);
    m_pMySelf = new CQuil_App(progress, disconnected, monitorReport);
    VELK_RETURN(m_pMySelf);
}

CQuil_App::CQuil_App(ProgressRptFunc progress, DisconnectedRptFunc disconnected,
                     QuilMonitorRptFunc monitorReport)
    : m_monitorReport(monitorReport)
{
    VELK_TRACE_FUNCTION("CQuil_App::CQuil_App()");
    // A failed start shows only as the pending error, which the object manager tests next.
    if (IQuil_Client* const client = Client())
        client->Init(progress, disconnected, CQuil_App::MonitorReport);
    VELK_RETURN();
}

CQuil_App::~CQuil_App()
{
    VELK_TRACE_FUNCTION("CQuil_App::~CQuil_App()");
    m_monitorReport = nullptr;
    if (m_pMySelf == this)
        m_pMySelf = nullptr;
    VELK_RETURN();
}

// ---- The link ----

ServiceResult CQuil_App::ConnectKolm(unsigned int linkParam1, int ignored, unsigned int linkParam2,
                                     int linkParam3, int baudRateRequest)
{
    VELK_TRACE_FUNCTION("CQuil_App::ConnectKolm()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->Connect(linkParam1, ignored, linkParam2, linkParam3, baudRateRequest)
                       : srError);
}

ServiceResult CQuil_App::ConnectKolm(RVELKIP_Connection* connection)
{
    VELK_TRACE_FUNCTION("CQuil_App::ConnectKolm()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->Connect(connection) : srError);
}

ServiceResult CQuil_App::Disconnect(int force)
{
    VELK_TRACE_FUNCTION("CQuil_App::Disconnect()");
    IQuil_Client* const client = Client();
    if (client == nullptr)
        VELK_ERROR_RETURN(srError);
    client->Disconnect(force);
    VELK_RETURN(facade::StatusResult());
}

Quil_StateType CQuil_App::GetQuil_State()
{
    VELK_TRACE_FUNCTION("CQuil_App::GetQuil_State()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->GetQuil_State() : dstUndefined);
}

void CQuil_App::SetCommunicationMode(int mode)
{
    VELK_TRACE_FUNCTION("CQuil_App::SetCommunicationMode()");
    if (IQuil_Client* const client = Client())
        client->SetCommunicationMode(mode);
    VELK_RETURN();
}

void CQuil_App::SetCancel(int cancel)
{
    if (IQuil_Client* const client = Client())
        client->SetCancel(cancel);
}

void CQuil_App::NoMore()
{
    VELK_TRACE_FUNCTION("CQuil_App::NoMore()");
    if (IQuil_Client* const client = Client())
        client->NoMore();
    VELK_RETURN();
}

// ---- Monitors ----

ServiceResult CQuil_App::StartMonitor(CBaseObject* object, void* handle, const CString& name, FuncType unit,
                                      int instance, bool fast)
{
    VELK_TRACE_FUNCTION("CQuil_App::StartMonitor()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->StartMonitor(unit, instance, object, handle, name, fast) : srError);
}

ServiceResult CQuil_App::StopMonitor(void* handle)
{
    VELK_TRACE_FUNCTION("CQuil_App::StopMonitor()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->StopMonitor(handle) : srError);
}

ServiceResult CQuil_App::StopAllMonitors()
{
    VELK_TRACE_FUNCTION("CQuil_App::StopAllMonitors()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->StopAllMonitors() : srError);
}

void CQuil_App::MonitorReport(void* owner, void* handle, const CString& name, const CString& value,
                              ServiceResult /*result*/)
{
    VELK_TRACE_FUNCTION("CQuil_App::MonitorReport()");
    if (m_pMySelf == nullptr || m_pMySelf->m_monitorReport == nullptr)
        VELK_RETURN();
    // The client's texts may change under a nested wait of the receiver: it gets copies of its own.
    const CString nameCopy = name;
    const CString valueCopy = value;
    m_pMySelf->m_monitorReport(static_cast<CBaseObject*>(owner), handle, nameCopy, valueCopy);
    VELK_RETURN();
}

// ---- The wizard session ----

bool CQuil_App::StartQuilWizardSession(QuilWizardTextFunc text, QuilWizardEndFunc end)
{
    VELK_TRACE_FUNCTION("CQuil_App::StartQuilWizardSession()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client != nullptr && client->StartQuilWizardSession(text, end));
}

void CQuil_App::EndQuilWizardSession()
{
    VELK_TRACE_FUNCTION("CQuil_App::EndQuilWizardSession()");
    if (IQuil_Client* const client = Client())
        client->EndQuilWizardSession();
    VELK_RETURN();
}

// ---- Services ----

ServiceResult CQuil_App::ALD_Calibrate(BYTE device, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::ALD_Calibrate()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->ALD_Calibrate(device, error) : srError);
}

ServiceResult CQuil_App::AisgResetSoftware(int device, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::AisgResetSoftware()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->AisgResetSoftware(device, error) : srError);
}

ServiceResult CQuil_App::AisgSelfTest(int device, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::AisgSelfTest()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->AisgSelfTest(device, error) : srError);
}

ServiceResult CQuil_App::ClearActiveAlarms(int device, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::ClearActiveAlarms()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->ClearActiveAlarms(device, error) : srError);
}

ServiceResult CQuil_App::EnableMeasurementReports(FuncType unit, int instance)
{
    VELK_TRACE_FUNCTION("CQuil_App::EnableMeasurementReports()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->EnableAllMeasurementReports(unit, instance) : srError);
}

ServiceResult CQuil_App::EnableAllSSQIU(FuncType unit, int instance)
{
    VELK_TRACE_FUNCTION("CQuil_App::EnableAllSSQIU()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->EnableAllSSQIU(unit, instance) : srError);
}

ServiceResult CQuil_App::GetAISGDevData(ALD_DevData& data, int device, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetAISGDevData()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->GetAISGDevData(data, device, error) : srError);
}

ServiceResult CQuil_App::GetAISGDevInfo(ALD_DevInfo& info, int device, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetAISGDevInfo()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->GetAISGDevInfo(info, device, error) : srError);
}

ServiceResult CQuil_App::GetAlarmStatus(CString& status, int device, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetAlarmStatus()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->GetAlarmStatus(status, device, error) : srError);
}

ServiceResult CQuil_App::GetAvailableMonitors(FuncType unit, int instance, const CString& group,
                                              CArray<CString>& list)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetAvailableMonitors()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->GetMonitorList(unit, instance, group, list) : srError);
}

ServiceResult CQuil_App::GetBTS_Log(FuncType unit, int instance, CString& log, ProgressRptFunc progress,
                                    LogAreaType area, bool extraCommand)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetBTS_Log()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->ReadKolm_Log(unit, instance, log, progress, area, extraCommand) : srError);
}

ServiceResult CQuil_App::GetConnectedALDs(Kolm_ALD_DependencyWay& devices, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetConnectedALDs()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->GetConnectedALDs(devices, error) : srError);
}

ServiceResult CQuil_App::GetEfuse(CArray<int>& fuses, CString& fuseText, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetEfuse()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->GetEfuse(fuses, fuseText, error) : srError);
}

ServiceResult CQuil_App::GetEfuseSettings(int fuse, EfuseStatus_data& settings, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetEfuseSettings()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->GetEfuseSettings(fuse, settings, error) : srError);
}

ServiceResult CQuil_App::GetFaultyRUs(CArray<FaultMonitorStruct>& entries, CArray<CString>& rejected)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetFaultyRUs()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->GetFaultyRUs(entries, rejected) : srError);
}

ServiceResult CQuil_App::GetListLoadModuleContainersLog(FuncType unit, int instance, CString& log,
                                                        ProgressRptFunc progress)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetListLoadModuleContainersLog()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->ReadListLoadModuleContainersLog(unit, instance, log, progress) : srError);
}

ServiceResult CQuil_App::GetMonitorValue(FuncType unit, int instance, const CString& name, CString& value)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetMonitorValue()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->GetMonitorValue(unit, instance, name, value) : srError);
}

ServiceResult CQuil_App::GetPostMortemLog(FuncType unit, int instance, CString& log, ProgressRptFunc progress)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetPostMortemLog()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->ReadPostMortemLog(unit, instance, log, progress) : srError);
}

ServiceResult CQuil_App::GetKolm_LogAreas(FuncType unit, int instance, int& areas, ProgressRptFunc progress)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetKolm_LogAreas()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->GetKolm_LogAreas(unit, instance, areas, progress) : srError);
}

ServiceResult CQuil_App::GetREAdditionalLog(FuncType unit, int instance, CString& log,
                                            ProgressRptFunc progress)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetREAdditionalLog()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->ReadREAdditionalLog(unit, instance, log, progress) : srError);
}

ServiceResult CQuil_App::GetSUAdminState(int supportUnit, CString& state, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetSUAdminState()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->GetSUAdminState(supportUnit, state, error) : srError);
}

ServiceResult CQuil_App::GetSfpInfo(FuncId unit, BYTE port, CString& information, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetSfpInfo()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->GetSfpInfo(unit, port, information, error) : srError);
}

ServiceResult CQuil_App::GetTilt(BYTE device, int& tilt, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::GetTilt()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->GetTilt(device, tilt, error) : srError);
}

ServiceResult CQuil_App::ReadDXL(int first, int last, unsigned char* buffer, int size)
{
    VELK_TRACE_FUNCTION("CQuil_App::ReadDXL()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->ReadKeyAttribute(first, last, buffer, size) : srError);
}

ServiceResult CQuil_App::Reset(FuncType unit, int instance)
{
    VELK_TRACE_FUNCTION("CQuil_App::Reset()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->Reset(unit, instance) : srError);
}

ServiceResult CQuil_App::SendMsg(const CString& command, long timeoutMs)
{
    VELK_TRACE_FUNCTION("CQuil_App::SendMsg()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->SendMsg(command, timeoutMs) : srError);
}

ServiceResult CQuil_App::SetAISGDevData(CString& data, int device, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::SetAISGDevData()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->SetAISGDevData(data, device, error) : srError);
}

ServiceResult CQuil_App::SetEfuseSettings(int fuse, Efuse_SettingType setting, int value, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::SetEfuseSettings()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->SetEfuseSettings(fuse, setting, value, error) : srError);
}

ServiceResult CQuil_App::SetLocalRemoteMode(FuncType unit, int instance)
{
    VELK_TRACE_FUNCTION("CQuil_App::SetLocalRemoteMode()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->SetLocalRemoteMode(unit, instance) : srError);
}

ServiceResult CQuil_App::SetMaintenanceMode(Velk_Type terminal, MaintenanceModeType mode, FuncType unit,
                                            int instance)
{
    VELK_TRACE_FUNCTION("CQuil_App::SetMaintenanceMode()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->SetMaintenanceMode(terminal, mode, unit, instance) : srError);
}

ServiceResult CQuil_App::SetMeasurementReports(FuncType unit, int instance, BYTE timeslot, int on)
{
    VELK_TRACE_FUNCTION("CQuil_App::SetMeasurementReports()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->SetMeasurementReports(unit, instance, timeslot, on) : srError);
}

ServiceResult CQuil_App::SetSSQIU(FuncType unit, int instance, BYTE timeslot, int on)
{
    VELK_TRACE_FUNCTION("CQuil_App::SetSSQIU()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->SetSSQIU(unit, instance, timeslot, on) : srError);
}

ServiceResult CQuil_App::SetSUAdminState(int supportUnit, CString& state, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::SetSUAdminState()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->SetSUAdminState(supportUnit, state, error) : srError);
}

ServiceResult CQuil_App::SetTilt(BYTE device, int tilt, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_App::SetTilt()");
    IQuil_Client* const client = Client();
    VELK_RETURN(client ? client->SetTilt(device, tilt, error) : srError);
}
