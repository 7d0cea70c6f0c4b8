// The newer of the two Quil server dialects. One request is pending at a time; the reply parser
// HandleUdataMessage sorts every received line by its tag and by the pending request, fills the
// module's reply buffers and writes the module result, which ends the running wait. Monitor reports
// go to the callers that started the monitor, and to GetFaultyRUs while it collects fault reports.
//
// Everything here runs on the thread that called Init: the parser runs inside the nested wait of the
// service that is waiting, or in the main loop. The state is module-wide, as the session's is.
#pragma once

#include "quil_client/internal/quil_com.h"

#include <vector>

namespace quil
{

// What the next replies belong to (CQuil_ComNew::m_pendingRequest).
enum PendingRequest : int
{
    prMonitorList = 0,
    prPlainLog = 2,
    prAddMonitor = 3,
    prDisableAll = 4,
    prSsqiuOn = 7,
    prSsqiuOff = 8,
    prAllReportsOn = 9,
    prLocalRemote = 10,
    prCompressedLog = 11,
    prLogDestOff = 12,
    prReadDxl = 13,
    prLogDir = 14,
    prExtraCommand = 15,
    prRadioLog = 16,
    prPostMortem = 17,
    prLoadModules = 18,
    prAdditionalLog = 19,
    prConnectedAlds = 20,
    prDevInfo = 21,
    prDevData = 22,
    prSetDevData = 23,
    prCalibrate = 24,
    prGetTilt = 25,
    prSetTilt = 26,
    prResetDevice = 27,
    prSelfTest = 28,
    prClearAlarms = 29,
    prAlarmStatus = 30,
    prMonitorValue = 31,
    prSfp = 32,
    prGetEfuse = 33,
    prGetEfuseSettings = 34,
    prSetEfuseSettings = 35,
    prLogFreeze = 36,
    prLogResume = 37,
    prGetAdminState = 38,
    prSetAdminState = 39,
    prNone = 40,
    // A measurement-report switch made while nothing else is pending: every form of acknowledgement
    // ends it, where the idle state takes only "C:OK".
    prReportSwitch = 41,
};

// The sizes the parser's progress percentages are relative to (characters of the log so far).
constexpr int kPlainLogSize = 1048576;     // "L:" lines
constexpr int kFileLogSize = 262144;       // "L:F:" lines
constexpr int kCompressedLogSize = 786432; // "K:" lines
constexpr int kSfpSize = 12288;            // SFP information
// GetConnectedALDs: the width of one device row of the server's table, and how many devices a
// Kolm_ALD_DependencyWay holds.
constexpr int kAldRowWidth = 54;
constexpr int kMaxAldDevices = 50;
// A key-attribute read of n bytes collects at most 5n + 1 characters.
constexpr int kDxlCharactersPerByte = 5;

// The new dialect's module state back to its start (tests): buffers and lists emptied, no fault
// collection, the detailed-report units forgotten.
void ResetNewDialect();

} // namespace quil

class CQuil_ComNew final : public CQuil_Com
{
public:
    CQuil_ComNew();
    ~CQuil_ComNew() override;

    // ---- Monitors and reports ----
    ServiceResult AddMonitor(void* owner, void* handle, const CString& name, const CString& command,
                             const CString& unit) override;
    void RemoveAllMonitors() override;
    void RemoveMonitor(void* handle) override;
    ServiceResult DisableMeasurementReports(const CString& command) override;
    ServiceResult EnableMeasurementReports(const CString& command) override;
    ServiceResult DisableSSQIU(const CString& command) override;
    ServiceResult EnableSSQIU(const CString& command) override;
    ServiceResult GetMonitorList(const CString& command, CString& list) override;
    ServiceResult GetFaultyRUs(FaultMonitorArray& entries, CArray<CString>& rejectedUnits) override;
    ServiceResult GetMonitorValue(const CString& command, const CString& name, const CString& unit,
                                  CString& value) override;
    ServiceResult SetLocalRemoteMode(const CString& command) override;

    // ---- Logs ----
    ServiceResult ReadKolm_Log(const CString& command, CString& log, QuilProgressFunction progress) override;
    ServiceResult ReadRE_Log(const CString& command, CString& log, QuilProgressFunction progress) override;
    ServiceResult ReadPostMortemLog(const CString& command, CString& log,
                                    QuilProgressFunction progress) override;
    ServiceResult ReadREAdditionalLog(const CString& command, CString& log,
                                      QuilProgressFunction progress) override;
    ServiceResult ReadListLoadModuleContainersLog(const CString& command, CString& log,
                                                  QuilProgressFunction progress) override;
    ServiceResult ReadCompressedKolm_Log(const CString& command, const CString& extraCommand, CString& log,
                                         QuilProgressFunction progress) override;
    ServiceResult GetLogDir(const CString& command, CString& text, QuilProgressFunction progress) override;
    // The destination must hold 5 * size + 1 characters: the key attributes come as hexadecimal text.
    ServiceResult ReadDXL(const CString& command, unsigned char* buffer, int size) override;

    // ---- Antenna line devices, SFP, electronic fuses, support units ----
    ServiceResult GetAISGDevInfo(const CString& command, ALD_DevInfo& info, CString& errorText) override;
    ServiceResult GetAlarmStatus(const CString& command, CString& status, CString& errorText) override;
    ServiceResult GetAISGDevData(const CString& command, ALD_DevData& data, CString& errorText) override;
    ServiceResult SetAISGDevData(const CString& command, CString& errorText) override;
    ServiceResult ALD_Calibrate(const CString& command, CString& errorText) override;
    ServiceResult SetTilt(const CString& command, CString& errorText) override;
    ServiceResult GetTilt(const CString& command, int& tilt, CString& errorText) override;
    ServiceResult GetSfpInfo(const CString& command, CString& information, CString& errorText) override;
    ServiceResult AisgResetSoftware(const CString& command, CString& errorText) override;
    ServiceResult AisgSelfTest(const CString& command, CString& errorText) override;
    ServiceResult GetEfuse(const CString& command, CString& fuseText, CString& errorText) override;
    ServiceResult SetEfuseSettings(const CString& command, CString& errorText) override;
    ServiceResult GetEfuseSettings(const CString& command, EfuseStatus_data& settings,
                                   CString& errorText) override;
    ServiceResult SetSUAdminState(const CString& command, CString& errorText) override;
    ServiceResult GetSUAdminState(const CString& command, CString& state, CString& errorText) override;
    ServiceResult FormatConnectedALDString(const CString& text, Kolm_ALD_DependencyWay& devices) override;
    ServiceResult GetConnectedALDs(const CString& command, Kolm_ALD_DependencyWay& devices,
                                   CString& errorText) override;
    ServiceResult ClearActiveAlarms(const CString& command, CString& errorText) override;
    ServiceResult FormatAlarmStatusString(const CString& text, CString& status) override;

    // ---- The reply parser and the texts it shares with the services ----
    void HandleUdataMessage(unsigned short length, const CString& text) override;
    // The report text (m_monitorValue) to every started monitor it names.
    static void HandleMonitorReport();
    // The report text to the fault-status entries GetFaultyRUs collects for.
    static void HandleFaultMonitorReport();
    // Line feeds become CR LF; a "[time]" stamp and what precedes it are folded away.
    static CString FormatQuil_ServerString(const CString& text);
    // A reported BSIC is shown in octal.
    static void ChangeBSICValueToOct(CString& report);
    // The stored enable command with its first `word` replaced, its NUL kept.
    static CString ReplaceString(const CString& text, const CString& word, const CString& replacement);
    // The last value of the first started monitor whose unit prefix and name are `key`.
    CString ExistingValue(const CString& key) const;
    // Switches the unit to detailed monitor reports, once a connection.
    ServiceResult EnableDetailedReport(const CString& unit);
    // "TRX1:" becomes "TRX 1", "DX:" in the short addressing "DX ".
    void FormatRejectedNodesStrings(CArray<CString>& units) const;
    static CString GetKeyValue(const CString& text, const CString& key, const CString& terminator);
    // The text up to the separator; the text loses it and the separator.
    static CString GetNextToken(CString& text, const CString& separator);
    // Where the unit prefix and monitor name stand in a report as a whole name: followed by its
    // colon, or by the end of a report cut short. -1 when nowhere.
    static int FindMonitorKey(const CString& report, const CString& unitAndName);

    // ---- State of this object ----
    int m_pendingRequest = quil::prNone;
    // Unit prefix and name of the value GetMonitorValue waits for; "none" at all other times.
    CString m_awaitedMonitor = "none";
    // The report that answered it.
    CString m_awaitedReport;

    // ---- Module state ----
    static CString m_deferredReport;
    static CString m_compressedSegment;
    static bool m_transmissionError;
    static CString m_logAreas;
    static CString m_replyText;
    static CString m_aldListText;
    static CString m_devInfoText;
    static CString m_devDataText;
    static CString m_tiltText;
    static CString m_alarmStatusText;
    static CString m_efuseText;
    static CString m_efuseSettingsText;
    static CString m_adminStateText;
    static CString m_sfpText;
    static int m_outstandingFaultReports;
    static FaultMonitorArray* m_faultMonitors;
    // Which of m_faultMonitors have been answered: a repeated report counts once.
    static std::vector<bool> m_faultAnswered;
    static CArray<CString> m_detailedReportUnits;
    static CArray<MonitorStruct> m_startedMonitors;

private:
    ServiceResult SendAndWait(const CString& command, bool cancelCheck);
    ServiceResult PlainRequest(int pending, const CString& command);
    // A measurement-report switch: the pending request, if any, is kept.
    ServiceResult SwitchReports(const CString& command);
    ServiceResult CommonRequest(int pending, const CString& command, CString* replyText, CString& errorText);
    ServiceResult StartLogRead(int pending, const CString& command, const char* step);
    ServiceResult TransferLog(int pending, const CString& command, ServiceResult result, CString& log);
    ServiceResult ReadSimpleLog(int pending, const CString& command, CString& log,
                                QuilProgressFunction progress, bool framed);
    void HandleReport(const CString& line);
    void HandleLogSegment(const CString& line);
};
