// The process-wide clock behind every timer, Sleep, wait limit and time stamp. The real clock is in
// force by default; tests install a virtual one, on which a wait of ten minutes runs in a moment.
#pragma once

#include "platform/core/export.h"
#include "platform/core/win_types.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct SYSTEMTIME
{
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek; // 0 = Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

using ULONGLONG = std::uint64_t;

#define INFINITE 0xFFFFFFFFu

// The current time as UTC and as local time, with milliseconds.
VELK_GENERAL_API void GetSystemTime(SYSTEMTIME* utc);
VELK_GENERAL_API void GetLocalTime(SYSTEMTIME* local);
// Milliseconds of the monotonic clock; the 32-bit form wraps after 49.7 days as the system's does.
VELK_GENERAL_API DWORD GetTickCount();
VELK_GENERAL_API ULONGLONG GetTickCount64();
// Suspends the calling thread without pumping its messages. 0 gives up the rest of the time slice.
VELK_GENERAL_API void Sleep(DWORD milliseconds);

// The DOS date (high word of a zip entry's time) and time (two-second steps) of a local time.
// False, with both left alone, for a year outside 1980..2107 or fields out of range.
VELK_GENERAL_API BOOL SystemTimeToDosDateTime(const SYSTEMTIME* local, WORD* dosDate, WORD* dosTime);

namespace velk
{

class IWakeTarget; // sync.h

// One thread's standing with the clock: whether it is idle, until when, and what wakes it. Each thread
// has one from its first use; it stops counting for any clock when the thread ends.
struct ClockThread;
VELK_GENERAL_API std::shared_ptr<ClockThread> CurrentClockThread();
// Wakes `target`, on which the thread may be idle, and counts the thread busy if it is idle on that
// target: something was handed to it. Any thread; every wake of a thread that waits on the clock goes
// through here, so that time never jumps past work that is waiting for it.
VELK_GENERAL_API void WakeClockThread(ClockThread& thread, IWakeTarget& target);
// Changes with every WakeClockThread of the thread (see IClock::IdleUntil).
VELK_GENERAL_API std::uint64_t ClockThreadWakeSerial(ClockThread& thread);

class VELK_GENERAL_API IClock
{
public:
    virtual ~IClock() = default;

    // Monotonic milliseconds; never goes back.
    virtual std::uint64_t MonotonicMs() = 0;
    // Wall time in milliseconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t UtcMs() = 0;
    // Local time minus UTC, in milliseconds, at the given wall time.
    virtual std::int64_t LocalOffsetMs(std::int64_t utcMs) = 0;

    // How a thread that has nothing to do before `deadline` (monotonic; none: until woken) spends the
    // time. `block(limitMs)` blocks the thread for at most limitMs real milliseconds (-1: no limit) and
    // answers whether something woke it; `target` is what wakes that block. `wakeSerial` is
    // ClockThreadWakeSerial of the calling thread, read before it last looked for work: a wake since
    // then ends the call at once. Answers false once the deadline is reached, true when woken (or
    // when the caller should simply look again). The real clock blocks for the whole span.
    virtual bool IdleUntil(std::optional<std::uint64_t> deadline, bool watchesDescriptors,
                           IWakeTarget& target, std::uint64_t wakeSerial,
                           const std::function<bool(int)>& block);
    // Counts the calling thread as one that uses this clock from now until it ends: the message core
    // calls it when a thread pumps, sets a timer or creates a window.
    virtual void RegisterCallingThread() {}

    virtual void SleepMs(DWORD milliseconds);
};

// The clock in force.
VELK_GENERAL_API IClock& Clock();
// Installs a clock (nullptr restores the real one); answers the one it replaces. The caller keeps
// ownership and keeps it alive while it is installed.
VELK_GENERAL_API IClock* InstallClock(IClock* clock);

class VELK_GENERAL_API CRealClock : public IClock
{
public:
    std::uint64_t MonotonicMs() override;
    std::int64_t UtcMs() override;
    std::int64_t LocalOffsetMs(std::int64_t utcMs) override;
};

// Time moves only when told (by Advance/AdvanceTo) or when every thread that uses this clock is idle:
// waiting on it (a pump wait, a wait for an event, a Sleep, a send waiting for its answer) with
// nothing handed to it since. Then time jumps to the earliest deadline among them and the threads due
// are woken. A thread uses the clock from its first wait, timer or window under it until it ends; one that
// blocks some other way (a join, a blocking read) or keeps busy holds time still, so that a reply
// being worked on for real never meets a time-out that the virtual clock fired meanwhile. Local time
// is UTC plus a fixed offset (0 unless set), so time stamps are the same on every machine.
class VELK_GENERAL_API CVirtualClock : public IClock
{
public:
    // Starts at 2000-01-01 00:00:00.000 UTC with the monotonic clock at `startTick`.
    explicit CVirtualClock(std::uint64_t startTick = 1000000);
    ~CVirtualClock() override;
    CVirtualClock(const CVirtualClock&) = delete;
    CVirtualClock& operator=(const CVirtualClock&) = delete;

    std::uint64_t MonotonicMs() override { return m_tick.load(); }
    std::int64_t UtcMs() override { return m_utcAtZero.load() + static_cast<std::int64_t>(m_tick.load()); }
    std::int64_t LocalOffsetMs(std::int64_t) override { return m_localOffsetMs.load(); }
    bool IdleUntil(std::optional<std::uint64_t> deadline, bool watchesDescriptors, IWakeTarget& target,
                   std::uint64_t wakeSerial, const std::function<bool(int)>& block) override;
    void RegisterCallingThread() override;
    void SleepMs(DWORD milliseconds) override;

    // Both wake the waiting threads whose deadline is reached.
    void Advance(std::uint64_t milliseconds);
    // Moves the monotonic clock forward to `tick`; an earlier tick leaves it where it is.
    void AdvanceTo(std::uint64_t tick);
    // How many threads use this clock, and how many of them are idle now (for tests).
    int ThreadCount();
    int IdleThreadCount();
    // Sets the wall time; the monotonic clock does not move.
    void SetUtcTime(const SYSTEMTIME& utc);
    void SetUtcMs(std::int64_t utcMs);
    void SetLocalOffsetMinutes(int minutes)
    {
        m_localOffsetMs.store(static_cast<std::int64_t>(minutes) * 60000);
    }
    // Real milliseconds a waiting thread that watches descriptors (sockets, pipes) gives them before
    // time jumps, so that a peer on this machine can answer first. Default 200.
    void SetDescriptorGraceMs(int milliseconds) { m_graceMs.store(milliseconds); }

private:
    friend struct ClockThreads;
    const std::uint64_t m_serial;
    std::atomic<std::uint64_t> m_tick;
    std::atomic<std::int64_t> m_utcAtZero;
    std::atomic<std::int64_t> m_localOffsetMs{0};
    std::atomic<int> m_graceMs{200};
};

// Installs a clock for the life of a scope and puts the previous one back.
class VELK_GENERAL_API CScopedClock
{
public:
    explicit CScopedClock(IClock& clock) : m_previous(InstallClock(&clock)) {}
    ~CScopedClock() { InstallClock(m_previous); }
    CScopedClock(const CScopedClock&) = delete;
    CScopedClock& operator=(const CScopedClock&) = delete;

private:
    IClock* m_previous;
};

// Calendar conversions of the wall time (milliseconds since 1970 UTC).
VELK_GENERAL_API SYSTEMTIME SystemTimeFromUnixMs(std::int64_t unixMs);
VELK_GENERAL_API std::int64_t UnixMsFromSystemTime(const SYSTEMTIME& time);
// The local time of a wall time by the clock in force (e.g. a file's modification time).
VELK_GENERAL_API SYSTEMTIME LocalTimeFromUnixMs(std::int64_t unixMs);

} // namespace velk
