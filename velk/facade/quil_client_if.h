// The Quil link client as the facade reaches it: the members of the client object that the main
// program calls, no more. The client library lives beside the facade, not below it, so its object is
// installed at start-up (the adapter over the library's one client object) and a test installs a
// double. Every service answers ServiceResult; records pass by reference and stay the caller's.
#pragma once

#include "facade_callbacks.h"

struct Kolm_ALD_DependencyWay;
struct RVELKIP_Connection;

// What the client hands the facade: the report of a monitor started with (owner, handle), its two
// texts and its result.
using QuilClientMonitorRptFunc = void (*)(void* owner, void* handle, const CString& name,
                                          const CString& value, ServiceResult result);
// A wizard session's received texts, and its end.
using QuilWizardTextFunc = void (*)(CString text);
using QuilWizardEndFunc = void (*)(int reason);

class IQuil_Client
{
public:
    virtual ~IQuil_Client() = default;

    // Link and session.
    virtual CString GetMainFunction(FuncType unit, int instance) = 0;
    virtual ServiceResult Init(ProgressRptFunc progress, DisconnectedRptFunc release,
                               QuilClientMonitorRptFunc monitorReport) = 0;
    virtual ServiceResult Connect(unsigned int linkParam1, int ignored, unsigned int linkParam2,
                                  int linkParam3, int baudRateRequest) = 0;
    virtual ServiceResult Connect(RVELKIP_Connection* connection) = 0;
    virtual void Disconnect(int force) = 0;
    virtual Quil_StateType GetQuil_State() = 0;
    virtual void SetCommunicationMode(int tcpIp) = 0;
    virtual void SetCancel(int cancel) = 0;
    virtual void NoMore() = 0;

    // Monitors; the reports come back with the same owner and handle.
    virtual ServiceResult StartMonitor(FuncType unit, int instance, void* owner, void* handle,
                                       const CString& name, const bool& fast) = 0;
    virtual ServiceResult StopMonitor(void* handle) = 0;
    virtual ServiceResult StopAllMonitors() = 0;

    // The wizard session: every received text goes to `text` until the session ends.
    virtual bool StartQuilWizardSession(QuilWizardTextFunc text, QuilWizardEndFunc end) = 0;
    virtual void EndQuilWizardSession() = 0;

    // Services.
    virtual ServiceResult ALD_Calibrate(BYTE device, CString& error) = 0;
    virtual ServiceResult AisgResetSoftware(int device, CString& error) = 0;
    virtual ServiceResult AisgSelfTest(int device, CString& error) = 0;
    virtual ServiceResult ClearActiveAlarms(int device, CString& error) = 0;
    virtual ServiceResult EnableAllMeasurementReports(FuncType unit, int instance) = 0;
    virtual ServiceResult EnableAllSSQIU(FuncType unit, int instance) = 0;
    virtual ServiceResult GetAISGDevData(ALD_DevData& data, int device, CString& error) = 0;
    virtual ServiceResult GetAISGDevInfo(ALD_DevInfo& info, int device, CString& error) = 0;
    virtual ServiceResult GetAlarmStatus(CString& status, int device, CString& error) = 0;
    virtual ServiceResult GetMonitorList(FuncType unit, int instance, const CString& group,
                                         CArray<CString>& list) = 0;
    virtual ServiceResult ReadKolm_Log(FuncType unit, int instance, CString& log, ProgressRptFunc progress,
                                       LogAreaType area, bool extraCommand) = 0;
    virtual ServiceResult GetConnectedALDs(Kolm_ALD_DependencyWay& devices, CString& error) = 0;
    virtual ServiceResult GetEfuse(CArray<int>& fuses, CString& fuseText, CString& error) = 0;
    virtual ServiceResult GetEfuseSettings(int fuse, EfuseStatus_data& settings, CString& error) = 0;
    virtual ServiceResult GetFaultyRUs(CArray<FaultMonitorStruct>& entries, CArray<CString>& rejected) = 0;
    virtual ServiceResult ReadListLoadModuleContainersLog(FuncType unit, int instance, CString& log,
                                                          ProgressRptFunc progress) = 0;
    virtual ServiceResult GetMonitorValue(FuncType unit, int instance, const CString& name,
                                          CString& value) = 0;
    virtual ServiceResult ReadPostMortemLog(FuncType unit, int instance, CString& log,
                                            ProgressRptFunc progress) = 0;
    virtual ServiceResult GetKolm_LogAreas(FuncType unit, int instance, int& areas,
                                           ProgressRptFunc progress) = 0;
    virtual ServiceResult ReadREAdditionalLog(FuncType unit, int instance, CString& log,
                                              ProgressRptFunc progress) = 0;
    virtual ServiceResult GetSUAdminState(int supportUnit, CString& state, CString& error) = 0;
    virtual ServiceResult GetSfpInfo(FuncId unit, BYTE port, CString& information, CString& error) = 0;
    virtual ServiceResult GetTilt(BYTE device, int& tilt, CString& error) = 0;
    virtual ServiceResult ReadKeyAttribute(int first, int last, unsigned char* buffer, int size) = 0;
    virtual ServiceResult Reset(FuncType unit, int instance) = 0;
    virtual ServiceResult SendMsg(const CString& command, long timeoutMs) = 0;
    virtual ServiceResult SetAISGDevData(CString& data, int device, CString& error) = 0;
    virtual ServiceResult SetEfuseSettings(int fuse, Efuse_SettingType setting, int value,
                                           CString& error) = 0;
    virtual ServiceResult SetLocalRemoteMode(FuncType unit, int instance) = 0;
    virtual ServiceResult SetMaintenanceMode(Velk_Type terminal, MaintenanceModeType mode, FuncType unit,
                                             int instance) = 0;
    virtual ServiceResult SetMeasurementReports(FuncType unit, int instance, BYTE timeslot, int on) = 0;
    virtual ServiceResult SetSSQIU(FuncType unit, int instance, BYTE timeslot, int on) = 0;
    virtual ServiceResult SetSUAdminState(int supportUnit, CString& state, CString& error) = 0;
    virtual ServiceResult SetTilt(BYTE device, int tilt, CString& error) = 0;
};

// Installs the client that CQuil_App calls (null: none); answers the one it replaces. The caller keeps
// it alive.
IQuil_Client* SetQuil_Client(IQuil_Client* client);
IQuil_Client* GetQuil_Client();
