#include "quil_client_adapter.h"

#include "quil_client/quil_client.h"

namespace
{

// Every member hands its arguments to the client's member of the same name, unchanged.
class CQuil_ClientAdapter final : public IQuil_Client
{
public:
    CString GetMainFunction(FuncType unit, int instance) override
    {
        return g_Quil_Client.GetMainFunction(unit, instance);
    }
    ServiceResult Init(ProgressRptFunc progress, DisconnectedRptFunc release,
                       QuilClientMonitorRptFunc monitorReport) override
    {
        return g_Quil_Client.Init(progress, release, monitorReport);
    }
    ServiceResult Connect(unsigned int linkParam1, int ignored, unsigned int linkParam2, int linkParam3,
                          int baudRateRequest) override
    {
        return g_Quil_Client.Connect(linkParam1, ignored, linkParam2, linkParam3, baudRateRequest);
    }
    ServiceResult Connect(RVELKIP_Connection* connection) override
    {
        return g_Quil_Client.Connect(connection);
    }
    void Disconnect(int force) override { g_Quil_Client.Disconnect(force); }
    Quil_StateType GetQuil_State() override { return g_Quil_Client.GetQuil_State(); }
    void SetCommunicationMode(int tcpIp) override { g_Quil_Client.SetCommunicationMode(tcpIp); }
    void SetCancel(int cancel) override { g_Quil_Client.SetCancel(cancel); }
    void NoMore() override { g_Quil_Client.NoMore(); }
    ServiceResult StartMonitor(FuncType unit, int instance, void* owner, void* handle, const CString& name,
                               const bool& fast) override
    {
        return g_Quil_Client.StartMonitor(unit, instance, owner, handle, name, fast);
    }
    ServiceResult StopMonitor(void* handle) override { return g_Quil_Client.StopMonitor(handle); }
    ServiceResult StopAllMonitors() override { return g_Quil_Client.StopAllMonitors(); }
    bool StartQuilWizardSession(QuilWizardTextFunc text, QuilWizardEndFunc end) override
    {
        return g_Quil_Client.StartQuilWizardSession(text, end);
    }
    void EndQuilWizardSession() override { g_Quil_Client.EndQuilWizardSession(); }
    ServiceResult ALD_Calibrate(BYTE device, CString& error) override
    {
        return g_Quil_Client.ALD_Calibrate(device, error);
    }
    ServiceResult AisgResetSoftware(int device, CString& error) override
    {
        return g_Quil_Client.AisgResetSoftware(device, error);
    }
    ServiceResult AisgSelfTest(int device, CString& error) override
    {
        return g_Quil_Client.AisgSelfTest(device, error);
    }
    ServiceResult ClearActiveAlarms(int device, CString& error) override
    {
        return g_Quil_Client.ClearActiveAlarms(device, error);
    }
    ServiceResult EnableAllMeasurementReports(FuncType unit, int instance) override
    {
        return g_Quil_Client.EnableAllMeasurementReports(unit, instance);
    }
    ServiceResult EnableAllSSQIU(FuncType unit, int instance) override
    {
        return g_Quil_Client.EnableAllSSQIU(unit, instance);
    }
    ServiceResult GetAISGDevData(ALD_DevData& data, int device, CString& error) override
    {
        return g_Quil_Client.GetAISGDevData(data, device, error);
    }
    ServiceResult GetAISGDevInfo(ALD_DevInfo& info, int device, CString& error) override
    {
        return g_Quil_Client.GetAISGDevInfo(info, device, error);
    }
    ServiceResult GetAlarmStatus(CString& status, int device, CString& error) override
    {
        return g_Quil_Client.GetAlarmStatus(status, device, error);
    }
    ServiceResult GetMonitorList(FuncType unit, int instance, const CString& group,
                                 CArray<CString>& list) override
    {
        return g_Quil_Client.GetMonitorList(unit, instance, group, list);
    }
    ServiceResult ReadKolm_Log(FuncType unit, int instance, CString& log, ProgressRptFunc progress,
                               LogAreaType area, bool extraCommand) override
    {
        return g_Quil_Client.ReadKolm_Log(unit, instance, log, progress, area, extraCommand);
    }
    ServiceResult GetConnectedALDs(Kolm_ALD_DependencyWay& devices, CString& error) override
    {
        return g_Quil_Client.GetConnectedALDs(devices, error);
    }
    ServiceResult GetEfuse(CArray<int>& fuses, CString& fuseText, CString& error) override
    {
        return g_Quil_Client.GetEfuse(fuses, fuseText, error);
    }
    ServiceResult GetEfuseSettings(int fuse, EfuseStatus_data& settings, CString& error) override
    {
        return g_Quil_Client.GetEfuseSettings(fuse, settings, error);
    }
    ServiceResult GetFaultyRUs(CArray<FaultMonitorStruct>& entries, CArray<CString>& rejected) override
    {
        return g_Quil_Client.GetFaultyRUs(entries, rejected);
    }
    ServiceResult ReadListLoadModuleContainersLog(FuncType unit, int instance, CString& log,
                                                  ProgressRptFunc progress) override
    {
        return g_Quil_Client.ReadListLoadModuleContainersLog(unit, instance, log, progress);
    }
    ServiceResult GetMonitorValue(FuncType unit, int instance, const CString& name, CString& value) override
    {
        return g_Quil_Client.GetMonitorValue(unit, instance, name, value);
    }
    ServiceResult ReadPostMortemLog(FuncType unit, int instance, CString& log,
                                    ProgressRptFunc progress) override
    {
        return g_Quil_Client.ReadPostMortemLog(unit, instance, log, progress);
    }
    ServiceResult GetKolm_LogAreas(FuncType unit, int instance, int& areas, ProgressRptFunc progress) override
    {
        return g_Quil_Client.GetKolm_LogAreas(unit, instance, areas, progress);
    }
    ServiceResult ReadREAdditionalLog(FuncType unit, int instance, CString& log,
                                      ProgressRptFunc progress) override
    {
        return g_Quil_Client.ReadREAdditionalLog(unit, instance, log, progress);
    }
    ServiceResult GetSUAdminState(int supportUnit, CString& state, CString& error) override
    {
        return g_Quil_Client.GetSUAdminState(supportUnit, state, error);
    }
    ServiceResult GetSfpInfo(FuncId unit, BYTE port, CString& information, CString& error) override
    {
        return g_Quil_Client.GetSfpInfo(unit, port, information, error);
    }
    ServiceResult GetTilt(BYTE device, int& tilt, CString& error) override
    {
        return g_Quil_Client.GetTilt(device, tilt, error);
    }
    ServiceResult ReadKeyAttribute(int first, int last, unsigned char* buffer, int size) override
    {
        return g_Quil_Client.ReadKeyAttribute(first, last, buffer, size);
    }
    ServiceResult Reset(FuncType unit, int instance) override { return g_Quil_Client.Reset(unit, instance); }
    ServiceResult SendMsg(const CString& command, long timeoutMs) override
    {
        return g_Quil_Client.SendMsg(command, timeoutMs);
    }
    ServiceResult SetAISGDevData(CString& data, int device, CString& error) override
    {
        return g_Quil_Client.SetAISGDevData(data, device, error);
    }
    ServiceResult SetEfuseSettings(int fuse, Efuse_SettingType setting, int value, CString& error) override
    {
        return g_Quil_Client.SetEfuseSettings(fuse, setting, value, error);
    }
    ServiceResult SetLocalRemoteMode(FuncType unit, int instance) override
    {
        return g_Quil_Client.SetLocalRemoteMode(unit, instance);
    }
    ServiceResult SetMaintenanceMode(Velk_Type terminal, MaintenanceModeType mode, FuncType unit,
                                     int instance) override
    {
        return g_Quil_Client.SetMaintenanceMode(terminal, mode, unit, instance);
    }
    ServiceResult SetMeasurementReports(FuncType unit, int instance, BYTE timeslot, int on) override
    {
        return g_Quil_Client.SetMeasurementReports(unit, instance, timeslot, on);
    }
    ServiceResult SetSSQIU(FuncType unit, int instance, BYTE timeslot, int on) override
    {
        return g_Quil_Client.SetSSQIU(unit, instance, timeslot, on);
    }
    ServiceResult SetSUAdminState(int supportUnit, CString& state, CString& error) override
    {
        return g_Quil_Client.SetSUAdminState(supportUnit, state, error);
    }
    ServiceResult SetTilt(BYTE device, int tilt, CString& error) override
    {
        return g_Quil_Client.SetTilt(device, tilt, error);
    }
};

} // namespace

IQuil_Client& QuilClientAdapter()
{
    static CQuil_ClientAdapter adapter;
    return adapter;
}

void InstallQuilClient()
{
    SetQuil_Client(&QuilClientAdapter());
}
