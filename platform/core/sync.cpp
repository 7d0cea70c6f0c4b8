/*
 * Keeps the events of the process in one table under one mutex and lets threads block until an
 * event is signalled. A waiter registers a wake target on the event, then loops: it tries to take
 * the event and, if it is not signalled, idles on the clock until a wake or its deadline. SetEvent
 * and CloseHandle wake the targets but hand over no result; the woken thread looks at the table
 * again to learn what happened.
 */
#include "platform/core/sync.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <vector>

namespace velk
{
namespace
{

struct Event
{
    bool manualReset = false;
    bool signalled = false;
    // Borrowed pointers: whoever adds a target removes it before destroying it. A target added
    // twice is woken twice and needs two removals.
    std::vector<IWakeTarget*> targets;
};

struct EventTable
{
    std::mutex mutex;
    std::map<std::uintptr_t, Event> events;
};

EventTable& Events()
{
    // Never destroyed: handles may be closed during static destruction.
    static EventTable* table = new EventTable;
    return *table;
}

Event* FindLocked(EventTable& table, HANDLE handle)
{
    auto it = table.events.find(HandleValue(handle));
    return it == table.events.end() ? nullptr : &it->second;
}

BOOL SetSignalled(HANDLE event, bool signalled)
{
    EventTable& table = Events();
    std::lock_guard<std::mutex> lock(table.mutex);
    Event* found = FindLocked(table, event);
    if (!found)
        return FALSE;
    found->signalled = signalled;
    // The targets are woken with the table still locked, so a waiter cannot remove and destroy its
    // target halfway through. The mutex is not recursive, so a Wake that called an event function
    // would deadlock.
    if (signalled)
        for (IWakeTarget* target : found->targets)
            target->Wake();
    return TRUE;
}

} // namespace

void CWakeFlag::Wake()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_woken = true;
    m_cv.notify_all();
}

bool CWakeFlag::Wait(int limitMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (limitMs < 0)
        m_cv.wait(lock, [this] { return m_woken; });
    else
        m_cv.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return m_woken; });
    const bool woken = m_woken;
    // Cleared under the lock, so two wakes before a wait end one wait, not two.
    m_woken = false;
    return woken;
}

EventState TakeEvent(HANDLE event)
{
    EventTable& table = Events();
    std::lock_guard<std::mutex> lock(table.mutex);
    Event* found = FindLocked(table, event);
    if (!found)
        return EventState::kInvalid;
    if (!found->signalled)
        return EventState::kNotSignalled;
    // Test and reset share one lock hold: when one SetEvent wakes three waiters of an auto-reset
    // event, the first here takes it and the other two find it unsignalled.
    if (!found->manualReset)
        found->signalled = false;
    return EventState::kSignalled;
}

bool AddEventWakeTarget(HANDLE event, IWakeTarget* target)
{
    EventTable& table = Events();
    std::lock_guard<std::mutex> lock(table.mutex);
    Event* found = FindLocked(table, event);
    if (found)
        found->targets.push_back(target);
    return found != nullptr;
}

void RemoveEventWakeTarget(HANDLE event, IWakeTarget* target)
{
    EventTable& table = Events();
    std::lock_guard<std::mutex> lock(table.mutex);
    Event* found = FindLocked(table, event);
    if (!found)
        return;
    auto& targets = found->targets;
    auto position = std::find(targets.begin(), targets.end(), target);
    if (position != targets.end())
        targets.erase(position);
}

} // namespace velk

HANDLE CreateEvent(void*, BOOL manualReset, BOOL initialState, LPCSTR name)
{
    if (name != nullptr)
        return nullptr;
    velk::EventTable& table = velk::Events();
    const std::uintptr_t value = velk::NewHandleValue();
    std::lock_guard<std::mutex> lock(table.mutex);
    velk::Event& event = table.events[value];
    event.manualReset = manualReset != FALSE;
    event.signalled = initialState != FALSE;
    return velk::HandleFromValue<HANDLE>(value);
}

BOOL SetEvent(HANDLE event)
{
    return velk::SetSignalled(event, true);
}

BOOL ResetEvent(HANDLE event)
{
    return velk::SetSignalled(event, false);
}

BOOL CloseHandle(HANDLE handle)
{
    velk::EventTable& table = velk::Events();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.events.find(velk::HandleValue(handle));
    if (it == table.events.end())
        return FALSE;
    // Threads still waiting for it look again, find it gone and fail their wait.
    for (velk::IWakeTarget* target : it->second.targets)
        target->Wake();
    table.events.erase(it);
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    velk::IClock& clock = velk::Clock();
    const bool limited = milliseconds != INFINITE;
    // Fixed once, so wakes that bring nothing do not stretch the limit. With 0 milliseconds an
    // unsignalled event is looked at once and gives WAIT_TIMEOUT.
    const std::uint64_t deadline = clock.MonotonicMs() + (limited ? milliseconds : 0);

    const std::shared_ptr<velk::ClockThread> self = velk::CurrentClockThread();
    velk::CWakeFlag flag;
    velk::CClockWake target(*self, flag);
    if (!velk::AddEventWakeTarget(handle, &target))
        return WAIT_FAILED;
    DWORD result = WAIT_TIMEOUT;
    for (;;)
    {
        // Read before the event is looked at, so that a signal arriving between the look and
        // IdleUntil shows as a change from this serial.
        const std::uint64_t serial = velk::ClockThreadWakeSerial(*self);
        const velk::EventState state = velk::TakeEvent(handle);
        if (state != velk::EventState::kNotSignalled)
        {
            result = state == velk::EventState::kSignalled ? WAIT_OBJECT_0 : WAIT_FAILED;
            break;
        }
        if (limited && clock.MonotonicMs() >= deadline)
            break;
        clock.IdleUntil(limited ? std::optional<std::uint64_t>(deadline) : std::nullopt, false, flag, serial,
                        [&flag](int limitMs) { return flag.Wait(limitMs); });
    }
    // Does nothing when the handle was closed meanwhile, since its target list went with it.
    velk::RemoveEventWakeTarget(handle, &target);
    return result;
}
