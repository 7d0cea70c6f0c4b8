// The session of the terminal with the station's Quil servers over link 1: it starts and stops the
// link on one of two carriers (serial/PCM through pls_ylda, TCP/IP through rvelk_ip), probes which
// server dialect answers, sends command texts, receives the link's indications on a hidden window
// and runs the waits in which every service waits for its reply. It is the base of the two server
// dialects; at most one dialect object exists, owned by the client.
//
// The session state is module-wide (one link 1 per process) and lives in static members shared by
// the base, the dialects and the client. Everything runs on the thread that called Init, except the
// old dialect's worker thread, which sends, and waits on its own (empty) queue, so the state it shares
// with the user-interface thread is atomic and the reply buffers are locked.
#pragma once

#include "general/general.h"
#include "quil_client/quil_client.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <cstddef>
#include <string>
#include <cstdint>
#include <mutex>
#include <vector>

// One entry of a monitor or command list; both dialects keep lists of it.
struct MonitorStruct
{
    void* owner = nullptr;  // first argument of the monitor-report callback
    void* handle = nullptr; // the caller's identification of the monitor
    CString name;           // monitor name, or a service's key text
    CString command;        // the complete command text sent for the entry
    CString unit;           // the unit prefix of the command
    int kind = 0;           // what the entry is; 3 = a started monitor
    CString lastValue;      // the last value reported for the monitor
    // Tells the entries of one list apart while others are inserted and removed around them (the
    // old dialect's command list); 0 where nothing needs it.
    std::uint64_t serial = 0;
};

// A reply buffer of the module, which the parsers fill and the services read, on either thread.
class CQuil_ReplyText
{
public:
    CString Get() const;
    void Set(const CString& text);
    void Append(const CString& text);
    // Appends the bytes and a CR LF, and answers the new length: one line of a log as it comes.
    int AppendLine(const char* data, int length);
    void Empty();
    bool IsEmpty() const;
    int GetLength() const;

private:
    mutable std::mutex m_mutex;
    CString m_text;
};

// The target of a key-attribute read: the characters collected, how many, and how many were asked for.
struct CQuil_DxlBuffer
{
    std::mutex lock;
    std::vector<char> bytes;
    int length = 0;
    int requested = 0;
};

class CQuil_Com
{
public:
    // ---- Module state ----
    static std::atomic<int> m_state; // Quil_StateType
    static CQuil_Com* m_mySelf;
    // The result of the request in progress; 11 while its answer is awaited. Every wait ends when
    // something else sets it.
    static std::atomic<int> m_currentResult;
    static std::atomic<QuilProgressFunction> m_progressFunction;
    static std::atomic<QuilReleaseFunction> m_releaseFunction;
    static std::atomic<QuilMonitorReportFunction> m_monitorReportFunction;
    static HWND m_hWnd;
    static UINT m_udataIndMsg;
    static UINT m_estIndMsg;
    static UINT m_relIndMsg;
    static UINT m_infoIndMsg;
    static std::atomic<int> m_ipMode;
    // 1 when the server uses the short unit prefixes, 0 for the long ones; set by the handshake.
    static std::atomic<int> m_addressFunctions;
    static std::atomic<bool> m_wizardSession;
    static std::atomic<QuilWizardFunction> m_wizardFunction;
    static std::atomic<int> m_cancel;
    static std::atomic<bool> m_timerRunning;
    // Keep waiting: a StartTimer wait goes on while it is set, even after a result arrived.
    static std::atomic<bool> m_collecting;
    static CQuil_ReplyText m_monitorValue;
    static CQuil_ReplyText m_monitorList;
    static CQuil_ReplyText m_logText;
    static CQuil_DxlBuffer m_dxlBuffer;
    // Guards the old dialect's command list and index and the new dialect's removal of monitors.
    static CCriticalSection m_commandLock;

    // ---- Module operations ----
    static void Init(QuilProgressFunction progress, QuilReleaseFunction release,
                     QuilMonitorReportFunction monitorReport, HINSTANCE instance);
    // The maker of each dialect, by its number (0 new, 1 old); each dialect sets its own.
    using DialectMaker = CQuil_Com* (*)();
    static void SetDialectMaker(int dialect, DialectMaker maker);
    static CQuil_Com* Create(int dialect);
    // Serial/PCM: the link parameters pass to pls_ylda_start_link unchanged; the two ignored
    // arguments are what the client passes.
    static ServiceResult Connect(unsigned int linkParam1, int ignored1, int ignored2, unsigned int linkParam2,
                                 int* dialect, int linkParam3, int baudRateRequest);
    static ServiceResult Connect(RVELKIP_Connection* connection, int* dialect);
    static void Disconnect(int force);
    static void SetCommunicationMode(int tcpIp);
    static bool start_Quil_wizardSession(QuilWizardFunction text, QuilReleaseFunction end);
    static int AddressFunctions();
    static void SetCancel(int cancel);
    static Quil_StateType State();

    // ---- For the dialects ----
    // Sends the text and its terminating NUL as one data unit of link 1, at once: the answers still
    // owed to unawaited commands sent before it come first, and the parser tells them from its own.
    static ServiceResult SendUdata(const CString& text);
    // A command whose answer nobody waits for (a removed monitor's stop): sent at once, its answer owed.
    static ServiceResult SendUnawaited(const CString& text);
    // For a parser, on a line that may answer an unawaited command: true when it does, so that it ends
    // no request. Answers overdue past the reply time limit are no longer owed. The line is held: when
    // no other line follows it soon, the command got no answer, and a wait gives the line back to the
    // parser as the answer of the request that waits.
    static bool TakeUnawaitedAnswer(unsigned short length, const CString& line);
    // Forgets the held line: a parser calls it on every line but a monitor report (the held line was
    // the answer it was taken for), a request when it is sent.
    static void DropHeldAnswer();
    static void ForgetUnawaited();
    // keepResult: the caller reset the result before its send, so that a reply which comes before
    // the wait begins (the old dialect's worker sends through the window's thread) still ends it.
    static ServiceResult StartWaitLoop(bool ignoreCancel, bool keepResult = false);
    static ServiceResult StartTimer(int timerId, int periodMs, int withProgress, bool keepResult = false);
    // Ends a wait that runs on a thread other than the window's at once when the result has changed:
    // the window's thread calls it after every indication and expiry; any thread may.
    static void WakeOtherThreadWait();

    // ---- Members ----
    Quil_StateType GetQuil_State() const;
    ServiceResult Reset(const CString& command);
    void EndQuilWizardSession();
    ServiceResult SendMsg(const CString& command, long timeoutMs);

    // ---- The dialects' operations, in the order of their slots ----
    virtual ~CQuil_Com();
    virtual ServiceResult AddMonitor(void* owner, void* handle, const CString& name, const CString& command,
                                     const CString& unit) = 0;
    virtual void RemoveAllMonitors() = 0;
    virtual void RemoveMonitor(void* handle) = 0;
    virtual ServiceResult DisableMeasurementReports(const CString& command) = 0;
    virtual ServiceResult EnableMeasurementReports(const CString& command) = 0;
    virtual ServiceResult DisableSSQIU(const CString& command) = 0;
    virtual ServiceResult EnableSSQIU(const CString& command) = 0;
    virtual ServiceResult GetMonitorList(const CString& command, CString& list) = 0;
    virtual ServiceResult GetFaultyRUs(FaultMonitorArray& entries, CArray<CString>& rejectedUnits) = 0;
    virtual ServiceResult GetMonitorValue(const CString& command, const CString& name, const CString& unit,
                                          CString& value) = 0;
    virtual void NoMore();
    virtual ServiceResult ReadKolm_Log(const CString& command, CString& log,
                                       QuilProgressFunction progress) = 0;
    virtual ServiceResult ReadRE_Log(const CString& command, CString& log, QuilProgressFunction progress);
    virtual ServiceResult ReadPostMortemLog(const CString& command, CString& log,
                                            QuilProgressFunction progress);
    virtual ServiceResult ReadREAdditionalLog(const CString& command, CString& log,
                                              QuilProgressFunction progress);
    virtual ServiceResult ReadListLoadModuleContainersLog(const CString& command, CString& log,
                                                          QuilProgressFunction progress);
    virtual ServiceResult ReadCompressedKolm_Log(const CString& command, const CString& extraCommand,
                                                 CString& log, QuilProgressFunction progress) = 0;
    virtual ServiceResult GetLogDir(const CString& command, CString& text, QuilProgressFunction progress) = 0;
    virtual ServiceResult ReadDXL(const CString& command, unsigned char* buffer, int size) = 0;
    virtual ServiceResult SetLocalRemoteMode(const CString& command);
    virtual ServiceResult GetAISGDevInfo(const CString& command, ALD_DevInfo& info, CString& errorText);
    virtual ServiceResult GetAlarmStatus(const CString& command, CString& status, CString& errorText);
    virtual ServiceResult GetAISGDevData(const CString& command, ALD_DevData& data, CString& errorText);
    virtual ServiceResult SetAISGDevData(const CString& command, CString& errorText);
    virtual ServiceResult ALD_Calibrate(const CString& command, CString& errorText);
    virtual ServiceResult SetTilt(const CString& command, CString& errorText);
    virtual ServiceResult GetTilt(const CString& command, int& tilt, CString& errorText);
    virtual ServiceResult GetSfpInfo(const CString& command, CString& information, CString& errorText);
    virtual ServiceResult AisgResetSoftware(const CString& command, CString& errorText);
    virtual ServiceResult AisgSelfTest(const CString& command, CString& errorText);
    virtual ServiceResult GetEfuse(const CString& command, CString& fuseText, CString& errorText);
    virtual ServiceResult SetEfuseSettings(const CString& command, CString& errorText);
    virtual ServiceResult GetEfuseSettings(const CString& command, EfuseStatus_data& settings,
                                           CString& errorText);
    virtual ServiceResult SetSUAdminState(const CString& command, CString& errorText);
    virtual ServiceResult GetSUAdminState(const CString& command, CString& state, CString& errorText);
    virtual ServiceResult FormatConnectedALDString(const CString& text, Kolm_ALD_DependencyWay& devices);
    virtual ServiceResult GetConnectedALDs(const CString& command, Kolm_ALD_DependencyWay& devices,
                                           CString& errorText);
    virtual ServiceResult ClearActiveAlarms(const CString& command, CString& errorText);
    virtual ServiceResult FormatAlarmStatusString(const CString& text, CString& status);
    virtual void HandleUdataMessage(unsigned short length, const CString& text) = 0;

protected:
    CQuil_Com() = default;
    CQuil_Com(const CQuil_Com&) = delete;
    CQuil_Com& operator=(const CQuil_Com&) = delete;

private:
    friend struct CQuil_ComAccess;

    static LRESULT MessageReceived(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static void HandleConnectMessage(unsigned short length, const CString& text);
    static void HandleUdataMessageWizard(unsigned short length, const CString& text);
    static void TimeoutReceived(HWND hwnd, UINT message, UINT_PTR timerId, DWORD time);
    static HWND WindowCreate(HINSTANCE instance);
    static ServiceResult SendText(const CString& text, bool secret);
    // In a wait: parses the held line again when its time is up; else how long it still has.
    static std::optional<std::uint64_t> ReleaseHeldAnswer();
    static void StopLinkOnCarrier(const char* plsRefused, const char* ipRefused);
    static ServiceResult Handshake(int* dialect);
};

namespace quil
{

// The timer ids of the waits (the old dialect's command waits, SendMsg's, the monitor restart).
enum : int
{
    kConnectTimer = 1,
    kMonitorTimer = 8,
    kSendMsgTimer = 15,
};

// How long a wait may go without any indication of link 1 before it ends with 14 (ms; 0 switches the
// guard off). Init reads it from the setting "Reply Time Limit" (seconds) under
// "SOFTWARE\Halvex AB\Velk Windows\Quil".
constexpr DWORD kDefaultIdleGuardMs = 120000;
void SetIdleGuard(DWORD milliseconds);
DWORD IdleGuard();

// The link libraries as the session calls them; the real ones by default.
velk::LinkSeam DefaultLinkSeam();
void SetLinkSeam(const velk::LinkSeam& seam);
const velk::LinkSeam& GetLinkSeam();

// Tests: how many unawaited answers are owed; `count` more owed, as if sent now.
int UnawaitedAnswersOwed();
void OweUnawaitedAnswers(int count);

// Runs `task` on the hidden window's thread, in its pump; any thread. False when it cannot be posted.
using WindowTask = void (*)();
bool PostWindowTask(WindowTask task);

// ---- Shared by the two dialects' parsers and services ----

// A started monitor's entry (kind 3): the command stored with its NUL.
MonitorStruct StartedMonitor(void* owner, void* handle, const CString& name, const CString& command,
                             const CString& unit);

// Whether the text begins with the head; its length is known where it is written.
template <std::size_t N> bool Begins(const CString& text, const char (&head)[N])
{
    const std::string& bytes = text.str();
    return bytes.size() >= N - 1 && std::char_traits<char>::compare(bytes.data(), head, N - 1) == 0;
}

// The count a received length leaves after its tag and line end: never below 0.
inline int Remaining(int length, int taken)
{
    return length > taken ? length - taken : 0;
}

// A percentage of a fixed size, as a parser reports it during a transfer; a log longer than the
// size is at 100, not at what a byte would wrap to.
// Inline: the parsers pass a constant size, which the compiler then divides by without a division,
// once for every line of a log.
inline BYTE Percent(int length, int size)
{
    const std::int64_t percent = static_cast<std::int64_t>(std::max(0, length)) * 100 / size;
    return static_cast<BYTE>(std::min<std::int64_t>(percent, 100));
}

// Each line feed becomes a carriage return and a line feed, as the terminal shows a server's text.
CString LineFeedsToCrLf(const CString& text);

// The progress function of a log read is the caller's for the read's duration.
class InstalledProgress
{
public:
    explicit InstalledProgress(QuilProgressFunction progress) : m_saved(CQuil_Com::m_progressFunction)
    {
        CQuil_Com::m_progressFunction = progress;
    }
    ~InstalledProgress() { CQuil_Com::m_progressFunction = m_saved; }
    InstalledProgress(const InstalledProgress&) = delete;
    InstalledProgress& operator=(const InstalledProgress&) = delete;

private:
    QuilProgressFunction m_saved;
};

// The module instance the load hook recorded.
HINSTANCE ModuleInstance();

// The session back to its start state: the hidden window destroyed and its class unregistered, every
// module variable as at load; the dialect object must be gone first, the dialect makers are kept.
void ResetSession();

} // namespace quil

// Back to the start state (tests): the client's dialect object deleted, the hidden window destroyed
// and its class unregistered, every module variable as at load, the dialect makers kept.
void ResetQuilClientModule();
// The client's dialect deleted at the end of the thread that connected it (the program's end).
void DeleteDialectAtExit();
