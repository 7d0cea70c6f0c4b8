// Locks and events between the threads of the process: the class library's critical section with its
// single-lock guard, and Win32 event handles that a thread can wait for alone or beside its messages.
#pragma once

#include "platform/core/clock.h"
#include "platform/core/export.h"
#include "platform/core/win_handles.h"

#include <condition_variable>
#include <mutex>

#define WAIT_OBJECT_0 0x00000000u
#define WAIT_ABANDONED 0x00000080u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu

class VELK_GENERAL_API CSyncObject
{
public:
    virtual ~CSyncObject() = default;
    virtual BOOL Lock(DWORD timeout = INFINITE) = 0;
    virtual BOOL Unlock() = 0;
};

// Re-entrant on the owning thread, as the system's critical sections are: a thread that holds it
// may lock it again and must unlock it as often.
class VELK_GENERAL_API CCriticalSection : public CSyncObject
{
public:
    CCriticalSection() = default;
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

    BOOL Lock()
    {
        m_mutex.lock();
        return TRUE;
    }
    // A critical section has no time limit; the argument is accepted and ignored.
    BOOL Lock(DWORD) override { return Lock(); }
    BOOL Unlock() override
    {
        m_mutex.unlock();
        return TRUE;
    }

private:
    std::recursive_mutex m_mutex;
};

// Holds one sync object for the life of a scope (or between explicit Lock and Unlock).
class VELK_GENERAL_API CSingleLock
{
public:
    explicit CSingleLock(CSyncObject* object, BOOL initialLock = FALSE) : m_object(object)
    {
        if (initialLock)
            Lock();
    }
    ~CSingleLock() { Unlock(); }
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;

    BOOL Lock(DWORD timeout = INFINITE)
    {
        if (!m_object || m_locked)
            return FALSE;
        m_locked = m_object->Lock(timeout) != FALSE;
        return m_locked ? TRUE : FALSE;
    }
    BOOL Unlock()
    {
        if (!m_object || !m_locked)
            return FALSE;
        m_locked = false;
        return m_object->Unlock();
    }
    BOOL IsLocked() const { return m_locked ? TRUE : FALSE; }

private:
    CSyncObject* m_object;
    bool m_locked = false;
};

// Event handles of this process. Named events are not supported (the name must be null); a closed
// or unknown handle fails every call instead of being used.
VELK_GENERAL_API HANDLE CreateEvent(void* securityAttributes, BOOL manualReset, BOOL initialState,
                                    LPCSTR name);
VELK_GENERAL_API BOOL SetEvent(HANDLE event);
VELK_GENERAL_API BOOL ResetEvent(HANDLE event);
VELK_GENERAL_API BOOL CloseHandle(HANDLE handle);
// WAIT_OBJECT_0 when signalled (an auto-reset event is reset by the wait that takes it),
// WAIT_TIMEOUT when the limit passes on the clock in force, WAIT_FAILED for a bad handle.
VELK_GENERAL_API DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);

namespace velk
{

// Something a signal can wake: a waiting thread's pump. Wake is called from any thread.
class VELK_GENERAL_API IWakeTarget
{
public:
    virtual void Wake() = 0;

protected:
    ~IWakeTarget() = default;
};

// A wake target that a thread blocks on alone (a wait for one event, a sleep, a send waiting for its
// answer). A wake that comes before the wait ends the next wait at once.
class VELK_GENERAL_API CWakeFlag : public IWakeTarget
{
public:
    void Wake() override;
    // Blocks until woken or `limitMs` real milliseconds pass (-1: no limit); answers whether it was woken.
    bool Wait(int limitMs);

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_woken = false;
};

// Hands a wake on to `inner` through WakeClockThread, so that a signal counts the waiting thread busy.
class VELK_GENERAL_API CClockWake : public IWakeTarget
{
public:
    CClockWake(ClockThread& thread, IWakeTarget& inner) : m_thread(thread), m_inner(inner) {}
    void Wake() override { WakeClockThread(m_thread, m_inner); }

private:
    ClockThread& m_thread;
    IWakeTarget& m_inner;
};

// The event side of a wait for events and messages together.
enum class EventState
{
    kSignalled,
    kNotSignalled,
    kInvalid,
};

// Takes the event when it is signalled (resetting an auto-reset one) and tells what it found.
VELK_GENERAL_API EventState TakeEvent(HANDLE event);
// Adds or removes a target that SetEvent wakes while the target waits for the event.
VELK_GENERAL_API bool AddEventWakeTarget(HANDLE event, IWakeTarget* target);
VELK_GENERAL_API void RemoveEventWakeTarget(HANDLE event, IWakeTarget* target);

} // namespace velk
