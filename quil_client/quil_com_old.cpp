// The older Quil server dialect: the command list, its worker and the reply parser.
#include "quil_client/internal/quil_com_old.h"

#include "general/general.h"
#include "quil_client/internal/quil_commands.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <thread>

CArray<MonitorStruct> CQuil_ComOld::m_commandList;
int CQuil_ComOld::m_commandIndex = 0;
std::atomic<bool> CQuil_ComOld::m_threadRunning{true};
std::atomic<bool> CQuil_ComOld::m_pollingPaused{false};
std::atomic<bool> CQuil_ComOld::m_servicePending{false};
std::atomic<bool> CQuil_ComOld::m_valueAwaited{false};
std::atomic<bool> CQuil_ComOld::m_okSeen{false};
std::atomic<bool> CQuil_ComOld::m_valueSeen{false};
std::atomic<bool> CQuil_ComOld::m_disableSent{false};

namespace
{

using quil::Begins;
using quil::kAckOk;
using quil::kAckOK;
using quil::kDirectory;
using quil::kOperationFailed;
using quil::kStateError;
using quil::Remaining;

constexpr char kValueTag[] = "M:";
constexpr char kFileLogLine[] = "L:F:";
constexpr char kErrorTag[] = "E:";
constexpr char kCompletionTag[] = "C:";
constexpr char kEnable[] = "ENABLE";
constexpr char kDisable[] = "DISABLE";
constexpr int kMessageTraceLength = 950;
// The timers of the worker's waits.
constexpr int kListTimer = 2;
constexpr int kLogTimer = 4;
constexpr int kSsqiuTimer = 6;
// What a thread that is still running reports as its exit status.
constexpr int kStillActive = 259;

// What the worker is told by (the thread itself belongs to the dialect object).
std::atomic<DWORD> g_workerId{0};
std::atomic<int> g_workers{0};
HANDLE g_wakeWorker = nullptr;     // ends the worker's pause between turns
HANDLE g_workerEnded = nullptr;    // set by the worker as it ends
HANDLE g_neverSignalled = nullptr; // the pause before a removed monitor's stop
std::once_flag g_eventsMade;

void MakeEvents()
{
    std::call_once(g_eventsMade,
                   []
                   {
                       g_wakeWorker = CreateEvent(nullptr, FALSE, FALSE, nullptr);
                       g_workerEnded = CreateEvent(nullptr, TRUE, FALSE, nullptr);
                       g_neverSignalled = CreateEvent(nullptr, TRUE, FALSE, nullptr);
                   });
}

// Entries are told apart by their serial while others come and go around them.
std::atomic<std::uint64_t> g_lastSerial{0};
// The one-shot entry a service waits for, and the result its reply gave.
std::atomic<std::uint64_t> g_pendingSerial{0};
std::atomic<int> g_serviceResult{srUndefined};

// A value the worker found changed, to be reported on the user-interface thread.
struct Report
{
    std::uint64_t serial;
    void* owner;
    void* handle;
    CString name;
    CString value;
    ServiceResult result;
};
std::mutex g_reportsLock;
std::deque<Report> g_reports;

bool Connected()
{
    return CQuil_Com::m_state == dstConnected;
}

INT_PTR FindSerial(std::uint64_t serial)
{
    for (INT_PTR i = 0; i < CQuil_ComOld::m_commandList.GetSize(); ++i)
        if (CQuil_ComOld::m_commandList[i].serial == serial)
            return i;
    return -1;
}

bool IsMonitorRead(int kind)
{
    return kind == quil::ckMonitorValue || kind == quil::ckStartedMonitor;
}

// The reports the worker queued, each while its monitor is still in the list and the link is up.
void DeliverReports()
{
    for (;;)
    {
        Report report;
        {
            std::lock_guard<std::mutex> lock(g_reportsLock);
            if (g_reports.empty())
                return;
            report = std::move(g_reports.front());
            g_reports.pop_front();
        }
        bool listed = false;
        {
            CSingleLock lock(&CQuil_Com::m_commandLock, TRUE);
            listed = FindSerial(report.serial) >= 0;
        }
        const QuilMonitorReportFunction callback = CQuil_Com::m_monitorReportFunction;
        if (listed && Connected() && callback)
            callback(report.owner, report.handle, report.name, report.value, report.result);
    }
}

// Wakes the user-interface thread's pump: a service may wait for the entry just finished.
void WakeWindowThread()
{
    if (CQuil_Com::m_hWnd != nullptr)
        PostMessage(CQuil_Com::m_hWnd, WM_NULL, 0, 0);
}

// The entry finished by the worker leaves the list; the index keeps pointing at the same entry.
void RemoveFinished(std::uint64_t serial)
{
    CSingleLock lock(&CQuil_Com::m_commandLock, TRUE);
    const INT_PTR at = FindSerial(serial);
    if (at < 0)
        return;
    CQuil_ComOld::m_commandList.RemoveAt(at);
    if (at < CQuil_ComOld::m_commandIndex)
        --CQuil_ComOld::m_commandIndex;
}

// A one-shot entry is done: the service that waits for it gets the reply's result.
void ServiceDone(std::uint64_t serial, ServiceResult result)
{
    RemoveFinished(serial);
    if (g_pendingSerial == serial)
    {
        g_serviceResult = result;
        CQuil_ComOld::m_servicePending = false;
        WakeWindowThread();
    }
}

// The value of an awaited read: what follows the monitor's name and ": ".
void CutValue(const CString& name)
{
    const CString value = CQuil_Com::m_monitorValue.Get();
    const int at = name.IsEmpty() ? -1 : value.Find(name);
    if (at >= 0)
        CQuil_Com::m_monitorValue.Set(value.Mid(at + name.GetLength() + 2));
}

// A send of the worker: none once the worker is told to end, since the window's thread may be
// waiting for it to end and would not run the send.
ServiceResult WorkerSend(const CString& text)
{
    if (!CQuil_ComOld::m_threadRunning)
        return srCancel;
    CQuil_Com::m_currentResult = srUndefined;
    return CQuil_Com::SendUdata(text);
}

// The lowest normal priority: two steps below the normal one.
void LowerPriority()
{
    const auto self = static_cast<id_t>(syscall(SYS_gettid));
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, self);
    if (errno == 0)
        setpriority(PRIO_PROCESS, self, std::min(current + 2, 19));
}

// The maker of dialect 1; quil::ResetOldDialect keeps this file in every program that has the client.
const bool g_madeKnown =
    (CQuil_Com::SetDialectMaker(1, []() -> CQuil_Com* { return new CQuil_ComOld; }), true);

} // namespace

void quil::ResetOldDialect()
{
    (void)g_madeKnown;
    {
        CSingleLock lock(&CQuil_Com::m_commandLock, TRUE);
        CQuil_ComOld::m_commandList.RemoveAll();
        CQuil_ComOld::m_commandIndex = 0;
    }
    CQuil_ComOld::m_threadRunning = true;
    CQuil_ComOld::m_pollingPaused = false;
    CQuil_ComOld::m_servicePending = false;
    CQuil_ComOld::m_valueAwaited = false;
    CQuil_ComOld::m_okSeen = false;
    CQuil_ComOld::m_valueSeen = false;
    CQuil_ComOld::m_disableSent = false;
    g_pendingSerial = 0;
    g_serviceResult = srUndefined;
    std::lock_guard<std::mutex> lock(g_reportsLock);
    g_reports.clear();
}

int quil::OldDialectWorkers()
{
    return g_workers;
}

// ---- Life ----

CQuil_ComOld::CQuil_ComOld()
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::CQuil_ComOld()");
    MakeEvents();
    m_valueAwaited = false;
    m_threadRunning = true;
    ResetEvent(g_workerEnded);
    ResetEvent(g_wakeWorker);
    ++g_workers;
    m_worker = std::thread(&CQuil_ComOld::CommandThread);
    // The id the worker's queue is known by, for the trace and for waking its waits.
    while (g_workerId == 0)
        std::this_thread::yield();
    VELK_TRACE_MSG(BuildString("Thread created, threadID = %d", static_cast<int>(g_workerId.load())));
    VELK_RETURN();
}

CQuil_ComOld::~CQuil_ComOld()
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::~CQuil_ComOld()");
    m_threadRunning = false;
    SetEvent(g_wakeWorker);
    // A wait of the worker ends at once; it then sees that it is to end.
    m_currentResult = srCancel;
    m_collecting = false;
    WakeOtherThreadWait();
    // A send the worker began meanwhile runs here, so that it can finish its turn.
    for (;;)
    {
        const DWORD woken = MsgWaitForMultipleObjects(1, &g_workerEnded, FALSE, INFINITE, QS_SENDMESSAGE);
        if (woken == WAIT_OBJECT_0 || woken == WAIT_FAILED)
            break;
    }
    if (m_worker.joinable())
        m_worker.join();
    g_workerId = 0;
    VELK_RETURN();
}

void CQuil_ComOld::CommandThread()
{
    // Counted by the clock from its start, so that time never runs past a worker still on its way to
    // its first wait (a test's virtual clock jumps when every thread it counts is idle).
    velk::Clock().RegisterCallingThread();
    g_workerId = GetCurrentThreadId();
    LowerPriority();
    VELK_TRACE_FUNCTION("CQuil_ComOld::CommandThread()");
    for (;;)
    {
        if (!m_threadRunning)
        {
            VELK_TRACE_MSG(BuildString("Thread exited, exitcode = %d", kStillActive));
            break;
        }
        VELK_TRACE_MSG("Sleeping ...");
        WaitForSingleObject(g_wakeWorker, quil::kOldTurnPauseMs);
        m_disableSent = false;
        if (!m_threadRunning)
            continue;
        int index = 0;
        INT_PTR size = 0;
        {
            CSingleLock lock(&m_commandLock, TRUE);
            index = m_commandIndex;
            size = m_commandList.GetSize();
        }
        if (size > 0)
        {
            const bool pending = VELK_FAILED();
            ExecuteOneCommand(index);
            if (!pending && VELK_FAILED())
            {
                VELK_TRACE_MSG("Thread exited, exitcode = 0");
                break;
            }
        }
        CSingleLock lock(&m_commandLock, TRUE);
        if (m_commandIndex < m_commandList.GetSize() - 1)
            ++m_commandIndex;
        else
            m_commandIndex = 0;
    }
    --g_workers;
    SetEvent(g_workerEnded);
    VELK_RETURN();
}

// ---- The list ----

int CQuil_ComOld::AddElement(MonitorStruct& entry)
{
    if (entry.serial == 0)
        entry.serial = ++g_lastSerial;
    CSingleLock lock(&m_commandLock, TRUE);
    if (m_commandIndex + 1 < m_commandList.GetSize())
        m_commandList.InsertAt(m_commandIndex + 1, entry);
    else
        m_commandList.Add(entry);
    return 0;
}

ServiceResult CQuil_ComOld::AddCommand(const CString& command, int kind, const CString& name,
                                       std::uint64_t serial)
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::AddCommand()");
    MonitorStruct entry;
    entry.name = name;
    entry.command = command;
    entry.kind = kind;
    entry.serial = serial;
    AddElement(entry);
    INT_PTR size = 0;
    {
        CSingleLock lock(&m_commandLock, TRUE);
        size = m_commandList.GetSize();
    }
    VELK_TRACE_MSG(BuildString("m_commandList.size = %d", static_cast<int>(size)));
    VELK_TRACE_MSG(BuildString("quilServerCommand = %s", command.Left(20).GetString()));
    if (!(m_valueAwaited && m_timerRunning))
        VELK_RETURN(srOK);
    // The monitor read in progress gives way: the new entry runs on the next turn.
    KillTimer(m_hWnd, quil::kMonitorTimer);
    CString stop;
    {
        CSingleLock lock(&m_commandLock, TRUE);
        if (m_commandIndex < m_commandList.GetSize())
            stop = ReplaceString(m_commandList[m_commandIndex].command, kEnable, kDisable);
    }
    m_disableSent = true;
    const ServiceResult result = SendUdata(stop);
    m_timerRunning = false;
    VELK_RETURN(result);
}

void CQuil_ComOld::ExecuteOneCommand(int index)
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::ExecuteOneCommand()");
    VELK_TRACE_MSG(BuildString("Command index= %d", index));
    if (!Connected())
        VELK_RETURN();
    MonitorStruct entry;
    {
        CSingleLock lock(&m_commandLock, TRUE);
        if (index >= m_commandList.GetSize())
            VELK_RETURN();
        entry = m_commandList[index];
        if (m_pollingPaused && entry.kind == quil::ckStartedMonitor)
            VELK_RETURN();
        if (IsMonitorRead(entry.kind))
        {
            m_monitorValue.Empty();
            m_okSeen = false;
            m_valueSeen = false;
            m_valueAwaited = true;
        }
        else if (entry.kind == quil::ckMonitorList)
            m_monitorList.Empty();
        else if (entry.kind == quil::ckLog)
            m_logText.Empty();
    }
    // Sent with the lock released: the send runs on the window's thread, which may be waiting for it.
    if (WorkerSend(entry.command) != srOK)
    {
        m_valueAwaited = false;
        VELK_RETURN();
    }
    ServiceResult result = srUndefined;
    switch (entry.kind)
    {
    case quil::ckMonitorList:
        result = StartTimer(kListTimer, quil::kOldCommandPeriodMs, 0, true);
        ServiceDone(entry.serial, result);
        break;
    case quil::ckMonitorValue:
        result = StartTimer(quil::kMonitorTimer, quil::kOldCommandPeriodMs, 0, true);
        m_valueAwaited = false;
        CutValue(entry.name);
        ServiceDone(entry.serial, result);
        break;
    case quil::ckLog:
        result = StartTimer(kLogTimer, quil::kOldCommandPeriodMs, 0, true);
        ServiceDone(entry.serial, result);
        break;
    case quil::ckStartedMonitor:
    {
        result = StartTimer(quil::kMonitorTimer, quil::kOldCommandPeriodMs, 0, true);
        m_valueAwaited = false;
        CutValue(entry.name);
        const CString value = m_monitorValue.Get();
        if (value != entry.lastValue && !value.IsEmpty())
        {
            bool listed = false;
            {
                CSingleLock lock(&m_commandLock, TRUE);
                const INT_PTR at = FindSerial(entry.serial);
                if (at >= 0)
                {
                    m_commandList[at].lastValue = value;
                    listed = true;
                }
            }
            // Reported on the user-interface thread, with the lock released.
            if (listed && Connected())
            {
                {
                    std::lock_guard<std::mutex> lock(g_reportsLock);
                    g_reports.push_back({entry.serial, entry.owner, entry.handle, entry.name, value, result});
                }
                quil::PostWindowTask(DeliverReports);
            }
        }
        if (result == srTimeout)
        {
            // The monitor is stopped; the next pass starts it again.
            if (WorkerSend(ReplaceString(entry.command, kEnable, kDisable)) == srOK)
                StartTimer(quil::kMonitorTimer, quil::kOldCommandPeriodMs, 0, true);
        }
        break;
    }
    case quil::ckReportsOn:
    case quil::ckReportsOff:
        result = StartWaitLoop(false, true);
        ServiceDone(entry.serial, result);
        break;
    case quil::ckSsqiuOn:
    case quil::ckSsqiuOff:
        result = StartTimer(kSsqiuTimer, quil::kOldCommandPeriodMs, 0, true);
        ServiceDone(entry.serial, result);
        break;
    default:
        VELK_TRACE_MSG("Default statement reached");
        break;
    }
    VELK_RETURN();
}

// ---- Monitors ----

ServiceResult CQuil_ComOld::AddMonitor(void* owner, void* handle, const CString& name, const CString& command,
                                       const CString& unit)
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::AddMonitor()");
    MonitorStruct entry = quil::StartedMonitor(owner, handle, name, command + quil::kOnce, unit);
    // Added while disconnected, it waits in the list for the link.
    VELK_RETURN(static_cast<ServiceResult>(AddElement(entry)));
}

void CQuil_ComOld::RemoveEntries(bool all, void* handle)
{
    CString stop;
    bool stopAwaitedRead = false;
    {
        CSingleLock lock(&m_commandLock, TRUE);
        for (INT_PTR i = m_commandList.GetSize() - 1; i >= 0; --i)
        {
            const MonitorStruct entry = m_commandList[i];
            if (!all && entry.handle != handle)
                continue;
            m_commandList.RemoveAt(i);
            if (i == m_commandIndex && IsMonitorRead(entry.kind) && m_valueAwaited && m_timerRunning &&
                !stopAwaitedRead)
            {
                KillTimer(m_hWnd, quil::kMonitorTimer);
                stop = ReplaceString(entry.command, kEnable, kDisable);
                stopAwaitedRead = true;
            }
            // A service whose entry goes with the rest ends as cancelled.
            if (entry.kind != quil::ckStartedMonitor && g_pendingSerial == entry.serial && m_servicePending)
            {
                g_serviceResult = srCancel;
                m_servicePending = false;
            }
            if (!all && i < m_commandIndex)
                --m_commandIndex;
            if (m_commandIndex >= m_commandList.GetSize())
                m_commandIndex = 0;
        }
    }
    if (!stopAwaitedRead)
        return;
    // The pause runs with the lock released: the worker may want it to finish its turn, and a thread
    // blocked on a lock would hold a test's virtual time still.
    WaitForSingleObject(g_neverSignalled, quil::kOldTurnPauseMs);
    m_disableSent = true;
    SendUdata(stop);
    m_timerRunning = false;
}

void CQuil_ComOld::RemoveMonitor(void* handle)
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::RemoveMonitor()");
    RemoveEntries(false, handle);
    VELK_RETURN();
}

void CQuil_ComOld::RemoveAllMonitors()
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::RemoveAllMonitors()");
    RemoveEntries(true, nullptr);
    VELK_RETURN();
}

void CQuil_ComOld::NoMore()
{
    m_pollingPaused = false;
}

// ---- One-shot services ----

ServiceResult CQuil_ComOld::RunService(const CString& command, int kind, const CString& name,
                                       bool pausePolling)
{
    // Pending before the entry is in the list: the worker may take it at once.
    const std::uint64_t serial = ++g_lastSerial;
    g_serviceResult = srUndefined;
    g_pendingSerial = serial;
    m_servicePending = true;
    const bool pausedBefore = m_pollingPaused.exchange(pausePolling || m_pollingPaused);
    const ServiceResult added = AddCommand(command, kind, name, serial);
    (void)added; // a preempted read's stop that failed leaves the new entry to run all the same
    // A caller told of the failure must never see its command run later, perhaps on another station:
    // the entry goes, and so does the pause it set; started monitors stay for the next connection.
    const auto abandon = [&](ServiceResult result)
    {
        m_servicePending = false;
        g_pendingSerial = 0;
        RemoveFinished(serial);
        if (pausePolling && !pausedBefore)
            m_pollingPaused = false;
        return result;
    };
    while (m_servicePending)
    {
        if (!Connected())
            return abandon(srCancel);
        if (velk::PumpOneMessage(10000) == velk::PumpTurn::quit)
            return abandon(srError);
    }
    g_pendingSerial = 0;
    return static_cast<ServiceResult>(g_serviceResult.load());
}

ServiceResult CQuil_ComOld::DisableMeasurementReports(const CString& command)
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::DisableMeasurementReports()");
    if (!Connected())
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(RunService(command, quil::ckReportsOff, CString(), false));
}

ServiceResult CQuil_ComOld::EnableMeasurementReports(const CString& command)
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::EnableMeasurementReports()");
    if (!Connected())
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(RunService(command, quil::ckReportsOn, CString(), false));
}

ServiceResult CQuil_ComOld::DisableSSQIU(const CString& command)
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::DisableSSQIU()");
    if (!Connected())
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(RunService(command, quil::ckSsqiuOff, CString(), false));
}

ServiceResult CQuil_ComOld::EnableSSQIU(const CString& command)
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::EnableSSQIU()");
    if (!Connected())
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(RunService(command, quil::ckSsqiuOn, CString(), false));
}

ServiceResult CQuil_ComOld::GetMonitorList(const CString& command, CString& list)
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::GetMonitorList()");
    if (!Connected())
        VELK_RETURN(srQuilLinkNotEstablished);
    const ServiceResult result = RunService(command, quil::ckMonitorList, CString(), true);
    list = m_monitorList.Get();
    VELK_RETURN(result);
}

ServiceResult CQuil_ComOld::GetMonitorValue(const CString& command, const CString& name, const CString&,
                                            CString& value)
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::GetMonitorValue()");
    if (!Connected())
        VELK_RETURN(srQuilLinkNotEstablished);
    const ServiceResult result = RunService(command, quil::ckMonitorValue, name, true);
    value = m_monitorValue.Get();
    VELK_RETURN(result);
}

ServiceResult CQuil_ComOld::GetFaultyRUs(FaultMonitorArray& entries, CArray<CString>&)
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::GetFaultyRUs()");
    ServiceResult result = srOK;
    for (FaultMonitorStruct& entry : entries)
    {
        CString value;
        result = GetMonitorValue(entry.command, entry.monitorName, entry.unit, value);
        if (result == srOK && value == "FAULTY")
            entry.faulty = true;
    }
    VELK_RETURN(result);
}

ServiceResult CQuil_ComOld::ReadKolm_Log(const CString& command, CString& log, QuilProgressFunction progress)
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::ReadKolm_Log()");
    if (!Connected())
        VELK_RETURN(srQuilLinkNotEstablished);
    const quil::InstalledProgress installed(progress);
    // The old server's log read cannot be cancelled: the answers are not read.
    CString text;
    if (progress)
        progress(0, text);
    const ServiceResult result = RunService(command, quil::ckLog, CString(), true);
    log = m_logText.Get();
    if (result == srOK && progress)
    {
        text.Empty();
        progress(100, text);
    }
    VELK_RETURN(result);
}

ServiceResult CQuil_ComOld::ReadCompressedKolm_Log(const CString&, const CString&, CString&,
                                                   QuilProgressFunction)
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::ReadCompressedKolm_Log()");
    VELK_RETURN(srError);
}

ServiceResult CQuil_ComOld::GetLogDir(const CString&, CString&, QuilProgressFunction)
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::GetLogDir()");
    VELK_RETURN(srError);
}

// No reply of the old server carries key attributes: nothing is asked, the caller's buffer stays.
ServiceResult CQuil_ComOld::ReadDXL(const CString&, unsigned char*, int)
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::ReadDXL()");
    VELK_RETURN(srError);
}

// ---- The reply parser ----

void CQuil_ComOld::HandleUdataMessage(unsigned short length, const CString& text)
{
    VELK_TRACE_FUNCTION("CQuil_ComOld::HandleUdataMessage()");
    const int size = std::min<int>(length, text.GetLength());
    VELK_TRACE_MSG(BuildString("message = %s", text.Left(std::min(size, kMessageTraceLength)).GetString()));
    if (Begins(text, kAckOk))
    {
        if (m_disableSent)
        {
            // The preempted or removed read ends as cancelled.
            m_disableSent = false;
            m_currentResult = srCancel;
        }
        else
        {
            if (m_valueAwaited)
                m_okSeen = true;
            if (!m_valueAwaited || m_valueSeen)
                m_currentResult = srOK;
        }
    }
    else if (Begins(text, kAckOK))
    {
        m_currentResult = srOK;
    }
    else if (Begins(text, kValueTag))
    {
        // The value first: the worker reads it as soon as the result is there.
        m_monitorValue.Set(FormatQuil_ServerString(text.Mid(2, Remaining(size, 4))));
        m_valueSeen = true;
        if (m_valueAwaited && m_okSeen)
            m_currentResult = srOK;
    }
    else if (Begins(text, kDirectory))
    {
        m_monitorList.Set(text.Mid(11, Remaining(size, 11)));
    }
    else if (Begins(text, kFileLogLine))
    {
        const int logLength = m_logText.AppendLine(text.GetString() + 4, Remaining(size, 6));
        const QuilProgressFunction progress = m_progressFunction;
        if (progress)
        {
            CString none;
            progress(quil::Percent(logLength, 262144), none);
        }
    }
    else if (Begins(text, kStateError) || Begins(text, kOperationFailed))
    {
        m_currentResult = srError;
    }
    else if (Begins(text, kErrorTag))
    {
        if (m_disableSent)
        {
            // The answer to a stop command.
            m_disableSent = false;
        }
        else
        {
            if (m_valueAwaited)
                m_monitorValue.Set(FormatQuil_ServerString(text.Mid(2, Remaining(size, 4))));
            m_currentResult = srError;
        }
    }
    else if (Begins(text, kCompletionTag))
    {
        m_currentResult = srOK;
    }
    else
    {
        m_currentResult = srError;
    }
    VELK_RETURN();
}

// ---- Text functions ----

CString CQuil_ComOld::ReplaceString(const CString& text, const CString& word, const CString& replacement)
{
    const int at = text.Find(word);
    if (at < 0 || word.IsEmpty())
        return text;
    const CString rest = text.Mid(at + word.GetLength());
    constexpr int kAdded = 6; // " ONCE" and the NUL
    return text.Left(at) + replacement + rest.Left(Remaining(rest.GetLength(), kAdded)) + CString('\0');
}

CString CQuil_ComOld::FormatQuil_ServerString(const CString& text)
{
    return quil::LineFeedsToCrLf(text);
}
