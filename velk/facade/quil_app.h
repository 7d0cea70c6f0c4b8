// The second-link facade: CQuil_App, the object model's gateway to the Quil link client. It registers
// the client's callbacks, passes the client's monitor reports on to the object model, and offers one
// member per client service. The client already answers in ServiceResult, so every result is passed
// on unchanged. Without an installed client every member raises its check and answers srError.
#pragma once

#include "quil_client_if.h"

class CQuil_App
{
public:
    // Made once, by the object manager right after CApp. The progress and disconnected callbacks go
    // straight to the client's Init. A second call reports "m_pMySelf == NULL" and answers the instance
    // there is.
    static CQuil_App* Create(ProgressRptFunc progress, DisconnectedRptFunc disconnected,
                             QuilMonitorRptFunc monitorReport);
    static CQuil_App* GetQuil_Obj() { return m_pMySelf; }
    // The client stays initialised: it lives until the process ends.
    ~CQuil_App();
    CQuil_App(const CQuil_App&) = delete;
    CQuil_App& operator=(const CQuil_App&) = delete;

    // ---- The link ----
    ServiceResult ConnectKolm(unsigned int linkParam1, int ignored, unsigned int linkParam2, int linkParam3,
                              int baudRateRequest);
    ServiceResult ConnectKolm(RVELKIP_Connection* connection);
    // srOK, also with the link down; srError when the release left an error pending.
    ServiceResult Disconnect(int force);
    Quil_StateType GetQuil_State();
    void SetCommunicationMode(int mode);
    void SetCancel(int cancel);
    void NoMore();

    // ---- Monitors ----
    ServiceResult StartMonitor(CBaseObject* object, void* handle, const CString& name, FuncType unit,
                               int instance, bool fast);
    ServiceResult StopMonitor(void* handle);
    ServiceResult StopAllMonitors();
    // The client's monitor report, passed on without its result.
    static void MonitorReport(void* owner, void* handle, const CString& name, const CString& value,
                              ServiceResult result);

    // ---- The wizard session ----
    // False when the client refuses the session.
    bool StartQuilWizardSession(QuilWizardTextFunc text, QuilWizardEndFunc end);
    void EndQuilWizardSession();

    // ---- Services ----
    ServiceResult ALD_Calibrate(BYTE device, CString& error);
    ServiceResult AisgResetSoftware(int device, CString& error);
    ServiceResult AisgSelfTest(int device, CString& error);
    ServiceResult ClearActiveAlarms(int device, CString& error);
    ServiceResult EnableMeasurementReports(FuncType unit, int instance);
    ServiceResult EnableAllSSQIU(FuncType unit, int instance);
    ServiceResult GetAISGDevData(ALD_DevData& data, int device, CString& error);
    ServiceResult GetAISGDevInfo(ALD_DevInfo& info, int device, CString& error);
    ServiceResult GetAlarmStatus(CString& status, int device, CString& error);
    ServiceResult GetAvailableMonitors(FuncType unit, int instance, const CString& group,
                                       CArray<CString>& list);
    ServiceResult GetBTS_Log(FuncType unit, int instance, CString& log, ProgressRptFunc progress,
                             LogAreaType area, bool extraCommand);
    ServiceResult GetConnectedALDs(Kolm_ALD_DependencyWay& devices, CString& error);
    ServiceResult GetEfuse(CArray<int>& fuses, CString& fuseText, CString& error);
    ServiceResult GetEfuseSettings(int fuse, EfuseStatus_data& settings, CString& error);
    ServiceResult GetFaultyRUs(CArray<FaultMonitorStruct>& entries, CArray<CString>& rejected);
    ServiceResult GetListLoadModuleContainersLog(FuncType unit, int instance, CString& log,
                                                 ProgressRptFunc progress);
    ServiceResult GetMonitorValue(FuncType unit, int instance, const CString& name, CString& value);
    ServiceResult GetPostMortemLog(FuncType unit, int instance, CString& log, ProgressRptFunc progress);
    ServiceResult GetKolm_LogAreas(FuncType unit, int instance, int& areas, ProgressRptFunc progress);
    ServiceResult GetREAdditionalLog(FuncType unit, int instance, CString& log, ProgressRptFunc progress);
    ServiceResult GetSUAdminState(int supportUnit, CString& state, CString& error);
    ServiceResult GetSfpInfo(FuncId unit, BYTE port, CString& information, CString& error);
    ServiceResult GetTilt(BYTE device, int& tilt, CString& error);
    ServiceResult ReadDXL(int first, int last, unsigned char* buffer, int size);
    ServiceResult Reset(FuncType unit, int instance);
    ServiceResult SendMsg(const CString& command, long timeoutMs);
    ServiceResult SetAISGDevData(CString& data, int device, CString& error);
    ServiceResult SetEfuseSettings(int fuse, Efuse_SettingType setting, int value, CString& error);
    ServiceResult SetLocalRemoteMode(FuncType unit, int instance);
    ServiceResult SetMaintenanceMode(Velk_Type terminal, MaintenanceModeType mode, FuncType unit,
                                     int instance);
    ServiceResult SetMeasurementReports(FuncType unit, int instance, BYTE timeslot, int on);
    ServiceResult SetSSQIU(FuncType unit, int instance, BYTE timeslot, int on);
    ServiceResult SetSUAdminState(int supportUnit, CString& state, CString& error);
    ServiceResult SetTilt(BYTE device, int tilt, CString& error);

private:
    CQuil_App(ProgressRptFunc progress, DisconnectedRptFunc disconnected, QuilMonitorRptFunc monitorReport);

    QuilMonitorRptFunc m_monitorReport;

    static CQuil_App* m_pMySelf;
};
