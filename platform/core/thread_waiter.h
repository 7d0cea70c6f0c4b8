// How a thread's message pump blocks: until another thread wakes it (a posted message, a timer set
// for it, a sent message), until a registered descriptor is ready, or until a time limit. The default
// waiter polls an eventfd and the registered descriptors; a user-interface thread may install one
// that runs its toolkit's event loop instead, so its windows stay alive during every nested wait.
#pragma once

#include "platform/core/export.h"
#include "platform/core/sync.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace velk
{

// Called on the waiting thread, from inside its pump, with the ready events (poll's revents). With
// POLLHUP, POLLERR or POLLNVAL among them it is the last call: the descriptor is disarmed first, so the
// callback reads what is left and reports the close once; it may register the descriptor again.
using WaitDescriptorCallback = std::function<void(int fd, short revents)>;

enum class WaitOutcome
{
    kTimeout,    // the limit passed
    kWoken,      // Wake was called (before or during the wait)
    kDescriptor, // at least one descriptor callback ran
};

class VELK_GENERAL_API IThreadWaiter : public IWakeTarget
{
public:
    virtual ~IThreadWaiter() = default;

    // Called only by the owning thread. timeoutMs -1 waits without limit, 0 only looks.
    virtual WaitOutcome Wait(int timeoutMs) = 0;
    // Any thread. A wake that comes while the owner is not waiting ends its next wait at once.
    void Wake() override = 0;
    // Called by the owning thread. Adding an fd that is there already replaces its events and callback.
    // A waiter drops a descriptor before the callback that reports POLLHUP, POLLERR or POLLNVAL.
    virtual void AddDescriptor(int fd, short events, WaitDescriptorCallback callback) = 0;
    virtual void RemoveDescriptor(int fd) = 0;
    virtual bool HasDescriptors() = 0;
};

// poll(2) on an eventfd and the registered descriptors. A descriptor that hung up, failed or was found
// closed (POLLHUP, POLLERR, POLLNVAL) gets its callback once and is dropped, so it cannot make the pump
// spin.
class VELK_GENERAL_API CPollWaiter : public IThreadWaiter
{
public:
    CPollWaiter();
    ~CPollWaiter() override;
    CPollWaiter(const CPollWaiter&) = delete;
    CPollWaiter& operator=(const CPollWaiter&) = delete;

    WaitOutcome Wait(int timeoutMs) override;
    void Wake() override;
    void AddDescriptor(int fd, short events, WaitDescriptorCallback callback) override;
    void RemoveDescriptor(int fd) override;
    bool HasDescriptors() override;

private:
    struct Registration
    {
        int fd;
        short events;
        std::uint64_t serial;
        std::shared_ptr<WaitDescriptorCallback> callback;
    };

    int m_wakeFd;
    std::mutex m_mutex;
    std::vector<Registration> m_registrations;
    std::uint64_t m_nextSerial = 1;
};

} // namespace velk
