/*
 * Supplies the program's time, from the system or from a virtual clock that moves only when told
 * to or when its threads have nothing left to do but wait. The Windows-style functions at the end
 * go through Clock(), so an installed clock governs them all. For the virtual clock, a registry
 * under one lock records which clock a thread uses, whether it is idle and its deadline. A thread
 * that goes idle may be the last one; time then jumps to the earliest deadline and the threads due
 * are woken. Wake serials close the gap between a thread's last look at its work and its going
 * idle.
 */
#include "platform/core/clock.h"

#include "platform/core/sync.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>
#include <mutex>
#include <thread>

namespace velk
{
namespace
{

// Null stands for the real clock. The pointer is not owned, so an installed clock has to be taken
// out again before it is destroyed.
std::atomic<IClock*> g_installed{nullptr};

CRealClock& RealClock()
{
    // Never destroyed: timers and time stamps may be asked for during static destruction.
    static CRealClock* clock = new CRealClock;
    return *clock;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // The year is counted from March, which puts the leap day at its end, so January and February
    // belong to the year before.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Traced for 1970-01-01: the year becomes 1969, era 4, year of era 369, day of year 306 and
    // day of era 135080; 4 * 146097 + 135080 - 719468 gives 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d)
{
    z += 719468;
    // An era is 400 years or 146097 days. The subtraction makes the division round down for days
    // before the first era, so the day of era is never negative.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days before dividing by 365: day of era 135080 becomes
    // 134991 and gives year 369, the reverse of the trace above.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    // C++ division rounds towards zero; this rounds down. -1 by 1000 gives -1 and not 0, which
    // times before 1970 need to fall into the right second and day.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

} // namespace

// One thread's standing, guarded by the registry's lock. The deadline and target count only while
// the thread is idle; the wake serial grows with each wake, so a waiter can tell whether one came
// since it last looked.
struct ClockThread
{
    std::uint64_t clockSerial = 0; // the virtual clock it uses; 0: none
    bool idle = false;
    std::optional<std::uint64_t> deadline;
    IWakeTarget* target = nullptr; // set while idle
    std::uint64_t wakeSerial = 0;
};

// Every live thread's standing and every live virtual clock. One lock for all: it is taken inside the
// message core's and the event table's locks, and nothing is called under it but a target's Wake.
struct ClockThreads
{
    std::mutex mutex;
    std::vector<ClockThread*> threads;
    std::vector<CVirtualClock*> clocks;

    static ClockThreads& Get()
    {
        // Never destroyed: threads may end during static destruction.
        static ClockThreads* registry = new ClockThreads;
        return *registry;
    }

    // Threads remember a clock by serial, not by pointer, because the clock may be destroyed while
    // they still carry it; the answer is null then.
    CVirtualClock* ClockLocked(std::uint64_t serial)
    {
        for (CVirtualClock* clock : clocks)
            if (clock->m_serial == serial)
                return clock;
        return nullptr;
    }

    void WakeDueLocked(CVirtualClock& clock)
    {
        const std::uint64_t now = clock.m_tick.load();
        for (ClockThread* t : threads)
        {
            if (t->clockSerial == clock.m_serial && t->idle && t->deadline && *t->deadline <= now)
            {
                // The waker clears the flag, not the woken thread. The thread thus counts as
                // running at once, and time cannot jump on before it has had its turn.
                t->idle = false;
                ++t->wakeSerial;
                t->target->Wake();
            }
        }
    }

    // Moves time on to the earliest deadline once every thread of the clock is idle.
    void JumpLocked(CVirtualClock& clock)
    {
        std::optional<std::uint64_t> earliest;
        for (const ClockThread* t : threads)
        {
            if (t->clockSerial != clock.m_serial)
                continue;
            // A single running thread holds time still for all the threads of its clock.
            if (!t->idle)
                return;
            if (t->deadline && (!earliest || *t->deadline < *earliest))
                earliest = t->deadline;
        }
        // All threads wait without a deadline, so there is no moment to jump to; a wake or a test
        // has to move things on.
        if (!earliest)
            return;
        // Advance changes the tick without the lock, hence the exchange loop, which never moves
        // time back. At tick 100 with deadlines 150 and 300, the tick becomes 150 and only the
        // first thread wakes; 300 is reached once that thread is idle again.
        std::uint64_t current = clock.m_tick.load();
        while (current < *earliest && !clock.m_tick.compare_exchange_weak(current, *earliest))
        {
        }
        WakeDueLocked(clock);
    }

    void JoinLocked(ClockThread& thread, CVirtualClock& clock)
    {
        if (thread.clockSerial == clock.m_serial)
            return;
        LeaveLocked(thread);
        thread.clockSerial = clock.m_serial;
    }

    // The thread no longer counts for its clock, which the others may now be waiting for.
    void LeaveLocked(ClockThread& thread)
    {
        const std::uint64_t serial = thread.clockSerial;
        // Cleared before the jump: the leaving thread is not idle and would otherwise still hold
        // the old clock's time.
        thread.clockSerial = 0;
        if (CVirtualClock* previous = serial ? ClockLocked(serial) : nullptr)
            JumpLocked(*previous);
    }
};

namespace
{

// Ties a registry entry to the life of a thread. The record itself is shared, so whoever still
// holds it may use it after the thread has ended.
struct ClockThreadHolder
{
    std::shared_ptr<ClockThread> record = std::make_shared<ClockThread>();

    ClockThreadHolder()
    {
        ClockThreads& registry = ClockThreads::Get();
        std::lock_guard<std::mutex> lock(registry.mutex);
        registry.threads.push_back(record.get());
    }
    ~ClockThreadHolder()
    {
        ClockThreads& registry = ClockThreads::Get();
        std::lock_guard<std::mutex> lock(registry.mutex);
        // Taken out of the list first, so that the jump LeaveLocked may cause no longer looks at
        // this thread. Without the leave, the others could wait for a thread that has ended.
        std::erase(registry.threads, record.get());
        record->idle = false;
        record->target = nullptr;
        registry.LeaveLocked(*record);
    }
    ClockThreadHolder(const ClockThreadHolder&) = delete;
    ClockThreadHolder& operator=(const ClockThreadHolder&) = delete;
};

std::atomic<std::uint64_t> g_nextClockSerial{1};

} // namespace

std::shared_ptr<ClockThread> CurrentClockThread()
{
    // Registration happens at a thread's first call. The thread joins no clock by it, as its
    // serial starts at 0.
    thread_local ClockThreadHolder holder;
    return holder.record;
}

void WakeClockThread(ClockThread& thread, IWakeTarget& target)
{
    ClockThreads& registry = ClockThreads::Get();
    std::lock_guard<std::mutex> lock(registry.mutex);
    // Raised even when the thread is not idle: one that is about to become so finds the serial
    // changed in IdleUntil and does not go to sleep on a missed wake.
    ++thread.wakeSerial;
    // A thread that is idle on another target stays idle, as this wake does not end that wait.
    if (thread.idle && thread.target == &target)
        thread.idle = false;
    target.Wake();
}

std::uint64_t ClockThreadWakeSerial(ClockThread& thread)
{
    ClockThreads& registry = ClockThreads::Get();
    std::lock_guard<std::mutex> lock(registry.mutex);
    return thread.wakeSerial;
}

// Answers false once the deadline is reached and true when the caller should look at its work
// again. `block` takes a limit in milliseconds, with -1 for none.
bool IClock::IdleUntil(std::optional<std::uint64_t> deadline, bool, IWakeTarget&, std::uint64_t,
                       const std::function<bool(int)>& block)
{
    if (!deadline)
        return block(-1);
    const std::uint64_t now = MonotonicMs();
    if (*deadline <= now)
        return false;
    // A wait longer than INT_MAX milliseconds (about 24.8 days) is cut to that; the call then
    // answers true before the deadline, and the caller comes round again.
    const int limit = static_cast<int>(std::min<std::uint64_t>(*deadline - now, INT_MAX));
    return block(limit) || MonotonicMs() < *deadline;
}

void IClock::SleepMs(DWORD milliseconds)
{
    // Zero only gives up the processor, and INFINITE never returns.
    if (milliseconds == 0)
        std::this_thread::yield();
    else if (milliseconds == INFINITE)
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(24));
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

IClock& Clock()
{
    IClock* clock = g_installed.load(std::memory_order_acquire);
    return clock ? *clock : RealClock();
}

IClock* InstallClock(IClock* clock)
{
    // Answers the clock that was installed before, null for the real one, so that a caller can put
    // it back.
    return g_installed.exchange(clock, std::memory_order_acq_rel);
}

std::uint64_t CRealClock::MonotonicMs()
{
    // The steady clock does not follow changes to the system's date, so deadlines and tick
    // differences hold across them.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

std::int64_t CRealClock::UtcMs()
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}

std::int64_t CRealClock::LocalOffsetMs(std::int64_t utcMs)
{
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcMs, 1000));
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return 0;
    // The offset is the one in force at that moment, daylight saving included, so summer and
    // winter times convert differently.
    return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

CVirtualClock::CVirtualClock(std::uint64_t startTick)
    : m_serial(g_nextClockSerial.fetch_add(1)), m_tick(startTick), m_utcAtZero(0)
{
    // In SYSTEMTIME the day of the week comes before the day of the month: this is Saturday, 1
    // January 2000, midnight UTC.
    SYSTEMTIME start{2000, 1, 6, 1, 0, 0, 0, 0};
    SetUtcTime(start);
    ClockThreads& registry = ClockThreads::Get();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.clocks.push_back(this);
}

CVirtualClock::~CVirtualClock()
{
    ClockThreads& registry = ClockThreads::Get();
    std::lock_guard<std::mutex> lock(registry.mutex);
    std::erase(registry.clocks, this);
}

bool CVirtualClock::IdleUntil(std::optional<std::uint64_t> deadline, bool watchesDescriptors,
                              IWakeTarget& target, std::uint64_t wakeSerial,
                              const std::function<bool(int)>& block)
{
    const std::shared_ptr<ClockThread> self = CurrentClockThread();
    ClockThreads& registry = ClockThreads::Get();
    {
        std::lock_guard<std::mutex> lock(registry.mutex);
        // From here on the thread holds this clock's time still until it is idle, also during the
        // grace wait below.
        registry.JoinLocked(*self, *this);
    }
    const std::uint64_t now = MonotonicMs();
    if (deadline && *deadline <= now)
        return false;
    const int grace = m_graceMs.load();
    if (watchesDescriptors && grace > 0)
    {
        // A peer on this machine gets real time to answer before this thread counts as idle.
        const std::uint64_t span = deadline ? *deadline - now : static_cast<std::uint64_t>(grace);
        if (block(static_cast<int>(std::min<std::uint64_t>(span, static_cast<std::uint64_t>(grace)))))
            return true;
    }
    std::unique_lock<std::mutex> lock(registry.mutex);
    // Compared under the lock with the serial the caller read before its last look at its work. A
    // wake since then means new work, so the thread must not count as idle.
    if (self->wakeSerial != wakeSerial)
        return true;
    self->idle = true;
    self->deadline = deadline;
    self->target = &target;
    // This may be the last thread to go idle. If its own deadline is the earliest, the jump clears
    // its idle flag and the loop below never blocks.
    registry.JumpLocked(*this);
    while (self->idle)
    {
        // The lock is released while blocked; other threads need it to go idle, to move time and
        // to wake this one.
        lock.unlock();
        const bool woken = block(-1);
        lock.lock();
        if (woken)
            break;
    }
    self->idle = false;
    self->deadline.reset();
    self->target = nullptr;
    // The clock decides, not the way the wait ended: a wake that arrives with the deadline already
    // reached still answers false.
    return !(deadline && MonotonicMs() >= *deadline);
}

void CVirtualClock::RegisterCallingThread()
{
    const std::shared_ptr<ClockThread> self = CurrentClockThread();
    ClockThreads& registry = ClockThreads::Get();
    std::lock_guard<std::mutex> lock(registry.mutex);
    // A registered thread counts as running before its first wait, so time cannot jump while it is
    // still setting up.
    registry.JoinLocked(*self, *this);
}

void CVirtualClock::SleepMs(DWORD milliseconds)
{
    if (milliseconds == 0)
    {
        std::this_thread::yield();
        return;
    }
    // A sleeping thread is idle: only time, moved on by the jump or a test, ends its sleep.
    const std::shared_ptr<ClockThread> self = CurrentClockThread();
    std::optional<std::uint64_t> deadline;
    if (milliseconds != INFINITE)
        deadline = MonotonicMs() + milliseconds;
    CWakeFlag flag;
    for (;;)
    {
        // Read anew on each turn. With an old serial, one stray wake would make IdleUntil return
        // at once every time, and the loop would spin without the thread ever being idle.
        const std::uint64_t serial = ClockThreadWakeSerial(*self);
        if (!IdleUntil(deadline, false, flag, serial, [&flag](int limitMs) { return flag.Wait(limitMs); }))
            return;
    }
}

void CVirtualClock::Advance(std::uint64_t milliseconds)
{
    // The tick moves before the due threads are looked for. Time goes on by exactly this much,
    // even past several deadlines, and the threads due wake together.
    m_tick.fetch_add(milliseconds);
    ClockThreads& registry = ClockThreads::Get();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.WakeDueLocked(*this);
}

void CVirtualClock::AdvanceTo(std::uint64_t tick)
{
    std::uint64_t current = m_tick.load();
    // A tick that is not later than the current one changes nothing, as this clock never runs
    // backwards.
    while (current < tick && !m_tick.compare_exchange_weak(current, tick))
    {
    }
    ClockThreads& registry = ClockThreads::Get();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.WakeDueLocked(*this);
}

int CVirtualClock::ThreadCount()
{
    ClockThreads& registry = ClockThreads::Get();
    std::lock_guard<std::mutex> lock(registry.mutex);
    return static_cast<int>(std::count_if(registry.threads.begin(), registry.threads.end(),
                                          [this](const ClockThread* t)
                                          { return t->clockSerial == m_serial; }));
}

int CVirtualClock::IdleThreadCount()
{
    ClockThreads& registry = ClockThreads::Get();
    std::lock_guard<std::mutex> lock(registry.mutex);
    return static_cast<int>(std::count_if(registry.threads.begin(), registry.threads.end(),
                                          [this](const ClockThread* t)
                                          { return t->clockSerial == m_serial && t->idle; }));
}

void CVirtualClock::SetUtcTime(const SYSTEMTIME& utc)
{
    SetUtcMs(UnixMsFromSystemTime(utc));
}

void CVirtualClock::SetUtcMs(std::int64_t utcMs)
{
    // Kept as the UTC time at tick 0: setting 1000000 at tick 5000 stores 995000, so the date
    // moves on with the tick.
    m_utcAtZero.store(utcMs - static_cast<std::int64_t>(m_tick.load()));
}

SYSTEMTIME SystemTimeFromUnixMs(std::int64_t unixMs)
{
    const std::int64_t days = FloorDiv(unixMs, 86400000);
    // Never negative, thanks to the rounding down: -1 gives day -1 and 86399999 ms, that is
    // 1969-12-31 23:59:59.999.
    const std::int64_t msOfDay = unixMs - days * 86400000;
    std::int64_t year = 0;
    unsigned month = 0;
    unsigned day = 0;
    CivilFromDays(days, year, month, day);
    SYSTEMTIME t{};
    t.wYear = static_cast<WORD>(year);
    t.wMonth = static_cast<WORD>(month);
    t.wDay = static_cast<WORD>(day);
    // 1970-01-01 was a Thursday.
    t.wDayOfWeek = static_cast<WORD>(((days % 7) + 7 + 4) % 7);
    t.wHour = static_cast<WORD>(msOfDay / 3600000);
    t.wMinute = static_cast<WORD>(msOfDay / 60000 % 60);
    t.wSecond = static_cast<WORD>(msOfDay / 1000 % 60);
    t.wMilliseconds = static_cast<WORD>(msOfDay % 1000);
    return t;
}

std::int64_t UnixMsFromSystemTime(const SYSTEMTIME& time)
{
    // The day of the week in `time` is not read; the date alone decides.
    const std::int64_t days = DaysFromCivil(time.wYear, time.wMonth, time.wDay);
    return days * 86400000 + static_cast<std::int64_t>(time.wHour) * 3600000 +
           static_cast<std::int64_t>(time.wMinute) * 60000 + static_cast<std::int64_t>(time.wSecond) * 1000 +
           time.wMilliseconds;
}

SYSTEMTIME LocalTimeFromUnixMs(std::int64_t unixMs)
{
    // The shifted value is no longer a moment in UTC; it only makes the conversion yield the local
    // date and time.
    return SystemTimeFromUnixMs(unixMs + Clock().LocalOffsetMs(unixMs));
}

} // namespace velk

void GetSystemTime(SYSTEMTIME* utc)
{
    if (utc)
        *utc = velk::SystemTimeFromUnixMs(velk::Clock().UtcMs());
}

void GetLocalTime(SYSTEMTIME* local)
{
    if (local)
        *local = velk::LocalTimeFromUnixMs(velk::Clock().UtcMs());
}

DWORD GetTickCount()
{
    // The cast keeps the low 32 bits, so the count wraps to 0 after about 49.7 days; unsigned
    // differences stay right across one wrap.
    return static_cast<DWORD>(velk::Clock().MonotonicMs());
}

ULONGLONG GetTickCount64()
{
    return velk::Clock().MonotonicMs();
}

void Sleep(DWORD milliseconds)
{
    velk::Clock().SleepMs(milliseconds);
}

BOOL SystemTimeToDosDateTime(const SYSTEMTIME* local, WORD* dosDate, WORD* dosTime)
{
    if (!local || !dosDate || !dosTime)
        return FALSE;
    const SYSTEMTIME& t = *local;
    // The year has seven bits counted from 1980, hence the end at 2107. 2024-03-15 13:45:31 packs
    // to date 22639 and time 28079; seconds are stored halved, so 31 reads back as 30.
    if (t.wYear < 1980 || t.wYear > 2107 || t.wMonth < 1 || t.wMonth > 12 || t.wDay < 1 || t.wDay > 31 ||
        t.wHour > 23 || t.wMinute > 59 || t.wSecond > 59)
        return FALSE;
    *dosDate = static_cast<WORD>(((t.wYear - 1980) << 9) | (t.wMonth << 5) | t.wDay);
    *dosTime = static_cast<WORD>((t.wHour << 11) | (t.wMinute << 5) | (t.wSecond / 2));
    return TRUE;
}
