/*
 * Checks the conversions between Unix milliseconds, SYSTEMTIME and DOS dates, and the clock behind
 * GetTickCount, GetSystemTime and Sleep. CScopedClock puts a CVirtualClock in place of the real
 * one for the length of a scope, after which the same calls answer from virtual time. That time
 * moves by Advance, or by a Sleep once the threads the clock counts are all waiting, so long waits
 * cost almost no real time. Real threads and std::chrono are used beside it to show which of the
 * two times has passed.
 */
#include "platform/core/clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{

// The day of week comes last here, but in SYSTEMTIME it stands between month and day, so the
// arguments are reordered.
SYSTEMTIME Time(WORD y, WORD mo, WORD d, WORD h, WORD mi, WORD s, WORD ms, WORD dow)
{
    return SYSTEMTIME{y, mo, dow, d, h, mi, s, ms};
}

void ExpectSame(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    EXPECT_EQ(a.wYear, b.wYear);
    EXPECT_EQ(a.wMonth, b.wMonth);
    EXPECT_EQ(a.wDay, b.wDay);
    EXPECT_EQ(a.wDayOfWeek, b.wDayOfWeek);
    EXPECT_EQ(a.wHour, b.wHour);
    EXPECT_EQ(a.wMinute, b.wMinute);
    EXPECT_EQ(a.wSecond, b.wSecond);
    EXPECT_EQ(a.wMilliseconds, b.wMilliseconds);
}

TEST(Calendar, ConvertsBothWaysAcrossEpochLeapDaysAndCenturies)
{
    struct Case
    {
        std::int64_t unixMs;
        SYSTEMTIME time;
    };
    // -1 must fall on the last millisecond of 1969, which takes a division that rounds down and
    // not toward zero. 951782400000 is 11016 whole days, 29 February 2000, a leap day because 400
    // divides the year; 2100 has none, so 1 March follows 28 February there.
    const Case cases[] = {
        {0, Time(1970, 1, 1, 0, 0, 0, 0, 4)},
        {-1, Time(1969, 12, 31, 23, 59, 59, 999, 3)},
        {951782400000, Time(2000, 2, 29, 0, 0, 0, 0, 2)},
        {951868799999, Time(2000, 2, 29, 23, 59, 59, 999, 2)},
        {4107542400000, Time(2100, 3, 1, 0, 0, 0, 0, 1)},
        {1718459131250, Time(2024, 6, 15, 13, 45, 31, 250, 6)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.unixMs);
        ExpectSame(velk::SystemTimeFromUnixMs(c.unixMs), c.time);
        EXPECT_EQ(velk::UnixMsFromSystemTime(c.time), c.unixMs);
    }
}

TEST(Calendar, DosDateAndTimeOfLocalTime)
{
    struct Case
    {
        SYSTEMTIME time;
        BOOL ok;
        WORD date;
        WORD dosTime;
    };
    // The date holds the years since 1980 from bit 9 up, the month from bit 5 and the day below:
    // 15 June 2024 is 44 * 512 + 6 * 32 + 15 = 22735. Seven bits of year reach 127, so 2107 is the
    // last year that fits.
    const Case cases[] = {
        {Time(1980, 1, 1, 0, 0, 0, 0, 2), TRUE, 0x0021, 0x0000},
        // Seconds go in two-second steps: 31 s is stored as 15.
        {Time(2024, 6, 15, 13, 45, 31, 999, 6), TRUE, (44 << 9) | (6 << 5) | 15, (13 << 11) | (45 << 5) | 15},
        {Time(2107, 12, 31, 23, 59, 59, 0, 6), TRUE, (127 << 9) | (12 << 5) | 31,
         (23 << 11) | (59 << 5) | 29},
        {Time(1979, 12, 31, 23, 59, 59, 0, 1), FALSE, 0xAAAA, 0xBBBB},
        {Time(2108, 1, 1, 0, 0, 0, 0, 0), FALSE, 0xAAAA, 0xBBBB},
        {Time(2024, 13, 1, 0, 0, 0, 0, 0), FALSE, 0xAAAA, 0xBBBB},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time.wYear);
        // A refused time must leave both outputs as they were, which these marks make visible.
        WORD date = 0xAAAA;
        WORD time = 0xBBBB;
        EXPECT_EQ(SystemTimeToDosDateTime(&c.time, &date, &time), c.ok);
        EXPECT_EQ(date, c.date);
        EXPECT_EQ(time, c.dosTime);
    }
}

TEST(VirtualClock, MovesOnlyWhenToldAndKeepsWallAndTickTogether)
{
    velk::CVirtualClock clock(5000);
    velk::CScopedClock installed(clock);
    clock.SetUtcTime(Time(2024, 6, 15, 23, 59, 59, 500, 6));
    clock.SetLocalOffsetMinutes(120);

    EXPECT_EQ(GetTickCount(), 5000u);
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    GetSystemTime(&utc);
    GetLocalTime(&local);
    ExpectSame(utc, Time(2024, 6, 15, 23, 59, 59, 500, 6));
    // Two hours ahead of UTC the day changes: Saturday (6) 23:59:59.500 becomes Sunday (0)
    // 01:59:59.500.
    ExpectSame(local, Time(2024, 6, 16, 1, 59, 59, 500, 0));

    clock.Advance(600);
    GetSystemTime(&utc);
    // 59.500 s plus 600 ms carries through minute, hour and day, leaving 100 ms, while the tick
    // goes from 5000 to 5600.
    ExpectSame(utc, Time(2024, 6, 16, 0, 0, 0, 100, 0));
    EXPECT_EQ(GetTickCount64(), 5600u);

    clock.AdvanceTo(1000); // backwards: ignored
    EXPECT_EQ(GetTickCount64(), 5600u);

    // Setting the wall time leaves the monotonic clock alone.
    clock.SetUtcMs(0);
    EXPECT_EQ(GetTickCount64(), 5600u);
    GetSystemTime(&utc);
    ExpectSame(utc, Time(1970, 1, 1, 0, 0, 0, 0, 4));
}

TEST(VirtualClock, TenMinuteSleepPassesAtOnce)
{
    velk::CVirtualClock clock;
    velk::CScopedClock installed(clock);
    const auto start = std::chrono::steady_clock::now();
    const ULONGLONG before = GetTickCount64();
    Sleep(600000);
    EXPECT_EQ(GetTickCount64() - before, 600000u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(VirtualClock, TimeMovesOnlyWhenEveryThreadThatUsesItWaits)
{
    velk::CVirtualClock clock;
    velk::CScopedClock installed(clock);
    const ULONGLONG start = GetTickCount64();
    std::atomic<bool> release{false};
    std::atomic<ULONGLONG> workerWoke{0};
    std::thread worker(
        [&]
        {
            // From here the clock counts this thread, so the main thread's Sleep cannot move time
            // while this one is busy.
            clock.RegisterCallingThread();
            // This is a real sleep that the virtual clock knows nothing of, so to the clock the
            // thread counts as working.
            while (!release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1)); // busy for real
            Sleep(5000);
            workerWoke = GetTickCount64() - start;
        });
    // If the main thread slept before the worker was counted, time could jump at once and the test
    // would prove nothing.
    while (clock.ThreadCount() < 1)
        std::this_thread::yield();
    // Starts at 1, so that the 0 checked below must have been stored by the releaser.
    std::atomic<ULONGLONG> seenAtRelease{1};
    std::thread releaser(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            seenAtRelease = GetTickCount64() - start;
            release = true;
        });
    Sleep(1000);
    EXPECT_EQ(seenAtRelease.load(), 0u) << "time stood still while the worker was busy";
    EXPECT_EQ(GetTickCount64() - start, 1000u);

    // The worker's sleep ends first; its thread ends, and this sleep runs on alone.
    Sleep(10000);
    // The two sleeps of this thread add up: 1000 + 10000. The worker began at 0 and so woke at
    // 5000, between them.
    EXPECT_EQ(GetTickCount64() - start, 11000u);
    worker.join();
    releaser.join();
    EXPECT_EQ(workerWoke.load(), 5000u);
}

TEST(RealClock, ScopedClockPutsTheRealOneBack)
{
    {
        // The inner scope ends the replacement before the real clock is asked.
        velk::CVirtualClock clock(42);
        velk::CScopedClock installed(clock);
        EXPECT_EQ(GetTickCount64(), 42u);
    }
    SYSTEMTIME utc{};
    GetSystemTime(&utc);
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    EXPECT_NEAR(static_cast<double>(velk::UnixMsFromSystemTime(utc)), static_cast<double>(now), 2000.0);

    const ULONGLONG before = GetTickCount64();
    Sleep(20);
    EXPECT_GE(GetTickCount64() - before, 19u);
}

} // namespace
