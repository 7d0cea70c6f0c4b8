/*
 * Checks locks and events both between real threads and on a virtual clock installed for the
 * length of a scope. Tests on that clock make long waits finish at once, or move time by hand
 * while a registered thread counts as busy. Where a result is written by another thread, it is
 * either atomic or read only after the join.
 */
#include "platform/core/sync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace
{

TEST(CriticalSection, GuardsACounterAcrossThreadsAndReentersOnItsOwner)
{
    CCriticalSection section;
    // A plain long on purpose: without the lock, increments from the four threads could overwrite
    // each other and the total would miss 4 * 10000.
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [&]
            {
                for (int i = 0; i < 10000; ++i)
                {
                    // The inner guard is destroyed first, and that release must not free the
                    // section while the outer guard still holds it.
                    CSingleLock outer(&section, TRUE);
                    // The owner may lock again, as the system's critical sections allow.
                    CSingleLock inner(&section, TRUE);
                    ++counter;
                }
            });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(counter, 40000);
}

TEST(CriticalSection, SingleLockUnlocksOnceAndOnScopeExit)
{
    CCriticalSection section;
    {
        // Without the second argument the guard starts out unlocked and has to be locked by hand.
        CSingleLock lock(&section);
        EXPECT_FALSE(lock.IsLocked());
        EXPECT_TRUE(lock.Lock());
        EXPECT_FALSE(lock.Lock()); // already held by this guard
        EXPECT_TRUE(lock.IsLocked());
        EXPECT_TRUE(lock.Unlock());
        EXPECT_FALSE(lock.Unlock());
        // Left locked on purpose, so that only the guard's destructor can release the section.
        lock.Lock();
    }
    // Another thread can take it, so the guard let go at the end of its scope.
    bool taken = false;
    // The check needs a second thread, because the owner could enter again even if the section
    // were still held.
    std::thread other(
        [&]
        {
            CSingleLock lock(&section, TRUE);
            taken = lock.IsLocked();
        });
    other.join();
    EXPECT_TRUE(taken);
}

TEST(Events, AutoResetIsTakenByOneWaitManualResetStays)
{
    velk::CVirtualClock clock;
    // Declared after the clock, so it is destroyed first and the clock outlives its installation.
    velk::CScopedClock installed(clock);
    // The second argument chooses manual reset and the third the initial state, so both events
    // start signalled.
    HANDLE autoEvent = CreateEvent(nullptr, FALSE, TRUE, nullptr);
    HANDLE manualEvent = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    ASSERT_NE(autoEvent, nullptr);
    ASSERT_NE(manualEvent, nullptr);

    EXPECT_EQ(WaitForSingleObject(autoEvent, 0), WAIT_OBJECT_0);
    // The wait before this one used up the signal of the auto-reset event.
    EXPECT_EQ(WaitForSingleObject(autoEvent, 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(manualEvent, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manualEvent, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(ResetEvent(manualEvent));

    // A ten-minute limit passes at once on the virtual clock.
    const ULONGLONG before = GetTickCount64();
    EXPECT_EQ(WaitForSingleObject(manualEvent, 600000), WAIT_TIMEOUT);
    EXPECT_EQ(GetTickCount64() - before, 600000u);

    EXPECT_TRUE(CloseHandle(autoEvent));
    EXPECT_TRUE(CloseHandle(manualEvent));
}

TEST(Events, ClosedOrNamedHandlesAreRefused)
{
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    ASSERT_TRUE(CloseHandle(event));
    EXPECT_FALSE(CloseHandle(event));
    EXPECT_FALSE(SetEvent(event));
    EXPECT_FALSE(ResetEvent(event));
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
    EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
    // Named events are not supported: creation gives null.
    EXPECT_EQ(CreateEvent(nullptr, FALSE, FALSE, "Global\\Velk"), nullptr);
}

TEST(Events, WaitLimitOnTheVirtualClockEndsWhenATestAdvancesToIt)
{
    velk::CVirtualClock clock;
    velk::CScopedClock installed(clock);
    clock.RegisterCallingThread(); // this thread is busy: time does not jump by itself
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    std::atomic<DWORD> result{0x55};
    std::thread waiter([&] { result = WaitForSingleObject(event, 500); });
    // Time may move only once the waiter is really waiting; otherwise its 500 ms limit would be
    // counted from a later moment.
    while (clock.IdleThreadCount() < 1)
        std::this_thread::yield();
    clock.Advance(499);
    // A pause in real time, giving a waiter woken too early, at 499 of 500 ms, the chance to store
    // its result and be noticed.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(result.load(), 0x55u);
    clock.Advance(1);
    waiter.join();
    EXPECT_EQ(result.load(), WAIT_TIMEOUT);

    // A signal from a busy thread ends the wait with no time passing.
    const ULONGLONG before = GetTickCount64();
    std::thread second([&] { result = WaitForSingleObject(event, 500); });
    while (clock.IdleThreadCount() < 1)
        std::this_thread::yield();
    SetEvent(event);
    second.join();
    EXPECT_EQ(result.load(), WAIT_OBJECT_0);
    EXPECT_EQ(GetTickCount64(), before);
    CloseHandle(event);
}

TEST(Events, SetFromAnotherThreadWakesAWaiter)
{
    // No virtual clock here, so the limits are real time. A signal given before the wait begins is
    // not lost, as the event stays set until a wait takes it.
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    std::thread setter(
        [event]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            SetEvent(event);
        });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitForSingleObject(event, 10000), WAIT_OBJECT_0);
    // Five seconds lies far above the 30 ms delay and well below the 10 s limit, so a slow machine
    // passes but a wait that missed the signal does not.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    setter.join();
    CloseHandle(event);
}

} // namespace
