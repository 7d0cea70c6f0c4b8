// The face of the Quil link client (library quil_client): the text command service of the station's
// unit servers on link 1 of the station connection. The main program reaches it only through the one
// instance g_Quil_Client; the enumerations and records that cross the interface stand in
// general/quil_types.h, which the main program's facade shares. Every service returns a ServiceResult
// (general/conv_tables.h) and blocks, pumping the calling thread's messages, until its reply, a
// release of the link or the user's cancel ends it. No exception leaves the library save the class
// library's own (CArray and CString throw std::invalid_argument for an index out of range).
#pragma once

#include "general/general.h"

#define VELK_QUIL_CLIENT_API __attribute__((visibility("default")))

struct RVELKIP_Connection;
class CQuil_Com;

using QuilProgressFunction = ProgressRptResponse (*)(BYTE percent, CString& text);
using QuilReleaseFunction = void (*)(int reason);
using QuilMonitorReportFunction = void (*)(void* owner, void* handle, const CString& monitorName,
                                           const CString& value, ServiceResult result);
using QuilWizardFunction = void (*)(CString text);

using FaultMonitorArray = CArray<FaultMonitorStruct>;

// The client: it knows what the station's units are called on the link and what exactly to say to
// them, builds every command, hands it to the dialect that serves the link, and adds the logic that
// spans several requests. It owns the dialect object; the link state, the callbacks, the cancel
// request and the waits belong to the session.
class VELK_QUIL_CLIENT_API CQuil_Client
{
public:
    CQuil_Client() = default;
    ~CQuil_Client();
    CQuil_Client(const CQuil_Client&) = delete;
    CQuil_Client& operator=(const CQuil_Client&) = delete;

    ServiceResult Init(QuilProgressFunction progress, QuilReleaseFunction release,
                       QuilMonitorReportFunction monitorReport);
    // Serial/PCM: the three link parameters pass to the link library unchanged; `ignored` is not used.
    // A baud-rate request of 1 switches the line to 115,200 bit/s after the handshake.
    ServiceResult Connect(unsigned int linkParam1, int ignored, unsigned int linkParam2, int linkParam3,
                          int baudRateRequest);
    ServiceResult Connect(RVELKIP_Connection* connection);
    void Disconnect(int force);
    void SetCommunicationMode(int tcpIp);
    Quil_StateType GetQuil_State();
    void SetCancel(int cancel);
    void NoMore();

    ServiceResult StartMonitor(FuncType funcType, int instance, void* owner, void* handle,
                               const CString& name, const bool& fast);
    ServiceResult StopMonitor(void* handle);
    ServiceResult StopAllMonitors();
    ServiceResult GetMonitorValue(FuncType funcType, int instance, const CString& name, CString& value);
    ServiceResult GetMonitorList(FuncType funcType, int instance, const CString& group,
                                 CArray<CString>& list);
    ServiceResult GetFaultyRUs(FaultMonitorArray& entries, CArray<CString>& rejectedUnits);

    ServiceResult SetMeasurementReports(FuncType funcType, int instance, BYTE timeslot, int on);
    ServiceResult EnableMeasurementReports(FuncType funcType, int instance, CByteArray& timeslots);
    ServiceResult DisableMeasurementReports(FuncType funcType, int instance, CByteArray& timeslots);
    ServiceResult EnableAllMeasurementReports(FuncType funcType, int instance);
    ServiceResult DisableAllMeasurementReports(FuncType funcType, int instance);
    ServiceResult SetSSQIU(FuncType funcType, int instance, BYTE timeslot, int on);
    ServiceResult EnableSSQIU(FuncType funcType, int instance, CByteArray& timeslots);
    ServiceResult DisableSSQIU(FuncType funcType, int instance, CByteArray& timeslots);
    ServiceResult EnableAllSSQIU(FuncType funcType, int instance);
    ServiceResult DisableAllSSQIU(FuncType funcType, int instance);

    ServiceResult Reset(FuncType funcType, int instance);
    CString GetStartCause(FuncType funcType);
    ServiceResult SetLocalRemoteMode(FuncType funcType, int instance);
    ServiceResult SetMaintenanceMode(Velk_Type velkType, MaintenanceModeType mode, FuncType funcType,
                                     int instance);

    ServiceResult ReadKolm_Log(FuncType funcType, int instance, CString& log, QuilProgressFunction progress,
                               LogAreaType area, bool extraCommand);
    ServiceResult ReadPostMortemLog(FuncType funcType, int instance, CString& log,
                                    QuilProgressFunction progress);
    ServiceResult ReadListLoadModuleContainersLog(FuncType funcType, int instance, CString& log,
                                                  QuilProgressFunction progress);
    ServiceResult ReadREAdditionalLog(FuncType funcType, int instance, CString& log,
                                      QuilProgressFunction progress);
    ServiceResult GetKolm_LogAreas(FuncType funcType, int instance, int& areas,
                                   QuilProgressFunction progress);
    // The bytes come as hexadecimal text: the buffer must hold 5 * size + 1 characters.
    ServiceResult ReadKeyAttribute(int first, int last, unsigned char* buffer, int size);

    ServiceResult GetConnectedALDs(Kolm_ALD_DependencyWay& devices, CString& errorText);
    ServiceResult GetAISGDevInfo(ALD_DevInfo& info, int device, CString& errorText);
    ServiceResult GetAISGDevData(ALD_DevData& data, int device, CString& errorText);
    ServiceResult SetAISGDevData(CString& data, int device, CString& errorText);
    ServiceResult ALD_Calibrate(BYTE device, CString& errorText);
    ServiceResult SetTilt(BYTE device, int tilt, CString& errorText);
    ServiceResult GetTilt(BYTE device, int& tilt, CString& errorText);
    ServiceResult AisgResetSoftware(int device, CString& errorText);
    ServiceResult AisgSelfTest(int device, CString& errorText);
    ServiceResult ClearActiveAlarms(int device, CString& errorText);
    ServiceResult GetAlarmStatus(CString& status, int device, CString& errorText);
    ServiceResult GetSfpInfo(FuncId unit, BYTE port, CString& information, CString& errorText);
    ServiceResult GetEfuse(const CArray<int>& fuses, CString& fuseText, CString& errorText);
    ServiceResult SetEfuseSettings(int fuse, Efuse_SettingType setting, int value, CString& errorText);
    ServiceResult GetEfuseSettings(int fuse, EfuseStatus_data& settings, CString& errorText);
    ServiceResult SetSUAdminState(int supportUnit, CString& state, CString& errorText);
    ServiceResult GetSUAdminState(int supportUnit, CString& state, CString& errorText);

    bool StartQuilWizardSession(QuilWizardFunction text, QuilReleaseFunction end);
    void EndQuilWizardSession();
    // The wizard's raw command, sent as it stands; the reply ends it, or the time-out with 14.
    ServiceResult SendMsg(const CString& command, long timeoutMs);

    // The unit prefix in the addressing the last handshake found; empty without a dialect object.
    CString GetMainFunction(FuncType funcType, int instance);

private:
    friend void ResetQuilClientModule();
    friend void DeleteDialectAtExit();

    CQuil_Com* m_CQuil_Com = nullptr;
};

extern VELK_QUIL_CLIENT_API CQuil_Client g_Quil_Client;

// The library's load hook: records the module instance when the process attaches the library and
// clears it when it detaches; any other reason is refused. It runs when the library is loaded.
VELK_QUIL_CLIENT_API BOOL QuilClientMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
