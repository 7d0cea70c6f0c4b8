// The older of the two Quil server dialects. Such a server has no monitor reports of its own and
// answers every command with its own completion, so this dialect keeps one command list and a worker
// thread works it off: once a second it takes the next entry in turn, sends its command and waits for
// the reply. Started monitors stay in the list and are read again on every pass; a value is reported
// only when it changed. One-shot requests go in right after the current entry, so that they run next,
// and leave the list when done, while the calling service pumps the user-interface thread.
//
// Two threads: the user-interface thread (the services, the reply parser, the timer expiries, the
// reports) and the worker. The list and its index are guarded by the module lock; the worker sends
// through the hidden window's thread and never holds the lock meanwhile, since that thread may be
// waiting for it. The list, the lock and the reply buffers outlive the dialect object; the object's
// destructor ends and joins the worker, so that one worker serves the list at a time.
#pragma once

#include "quil_client/internal/quil_com.h"

#include <atomic>
#include <cstdint>
#include <thread>

namespace quil
{

// What an entry of the command list is.
enum CommandKind : int
{
    ckMonitorList = 0,
    ckMonitorValue = 1, // one read of a value ("... ONCE")
    ckLog = 2,
    ckStartedMonitor = 3, // read once per pass of the list
    ckReportsOn = 5,
    ckReportsOff = 6,
    ckSsqiuOn = 7,
    ckSsqiuOff = 8,
};

// Every wait of the worker for a reply ends with 14 after this long.
constexpr int kOldCommandPeriodMs = 6000000;
// The worker's pause between turns.
constexpr DWORD kOldTurnPauseMs = 1000;

// The old dialect's module state back to its start (tests): the list emptied, the flags cleared.
// No dialect object may exist.
void ResetOldDialect();
// How many workers run now (0 or 1).
int OldDialectWorkers();

} // namespace quil

class CQuil_ComOld final : public CQuil_Com
{
public:
    CQuil_ComOld();
    ~CQuil_ComOld() override;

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
    void NoMore() override;
    ServiceResult ReadKolm_Log(const CString& command, CString& log, QuilProgressFunction progress) override;
    ServiceResult ReadCompressedKolm_Log(const CString& command, const CString& extraCommand, CString& log,
                                         QuilProgressFunction progress) override;
    ServiceResult GetLogDir(const CString& command, CString& text, QuilProgressFunction progress) override;
    ServiceResult ReadDXL(const CString& command, unsigned char* buffer, int size) override;
    void HandleUdataMessage(unsigned short length, const CString& text) override;

    // The stop command of a started monitor's read: `word` replaced, the " ONCE" and the NUL that
    // AddMonitor added dropped, one NUL after the rest.
    static CString ReplaceString(const CString& text, const CString& word, const CString& replacement);
    static CString FormatQuil_ServerString(const CString& text);

    // ---- Module state (the list and the index under m_commandLock) ----
    static CArray<MonitorStruct> m_commandList;
    static int m_commandIndex;
    static std::atomic<bool> m_threadRunning;
    // While set, started monitors are skipped; the one-shot reads set it, NoMore clears it.
    static std::atomic<bool> m_pollingPaused;
    // A service on the user-interface thread waits for the worker to finish its entry.
    static std::atomic<bool> m_servicePending;
    static std::atomic<bool> m_valueAwaited;
    static std::atomic<bool> m_okSeen;
    static std::atomic<bool> m_valueSeen;
    // A monitor's stop went out ahead of the list: its answer is not the current entry's reply.
    static std::atomic<bool> m_disableSent;

private:
    // `serial`: the entry's, chosen by the caller (0: a new one).
    ServiceResult AddCommand(const CString& command, int kind, const CString& name, std::uint64_t serial = 0);
    // Inserts the entry after the current one; gives it a serial unless it has one.
    static int AddElement(MonitorStruct& entry);
    static void ExecuteOneCommand(int index);
    static void CommandThread();
    // Adds the one-shot entry and pumps until the worker has finished it; its reply's result.
    ServiceResult RunService(const CString& command, int kind, const CString& name, bool pausePolling);
    void RemoveEntries(bool all, void* handle);

    // Joined by the destructor: one worker serves the list at a time, and none outlives its object.
    std::thread m_worker;
};
