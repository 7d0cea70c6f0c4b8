/*
 * Waits until a descriptor in the caller's set is ready or a deadline on the program's clock
 * passes. PollUntil alternates a poll that does not block with an idle wait handed to the clock,
 * which gets the blocking poll as a callback. A per-thread eventfd joins that poll so that the
 * clock can end it, and the results are copied back into the caller's set.
 */
#include "platform/core/internal/descriptor_wait.h"

#include "platform/core/clock.h"
#include "platform/core/sync.h"

#include <cerrno>
#include <sys/eventfd.h>
#include <unistd.h>

namespace velk
{
namespace
{

// What the clock wakes when time reaches a thread's deadline while the thread sits in poll.
class CEventFdTarget : public IWakeTarget
{
public:
    CEventFdTarget() : m_fd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~CEventFdTarget()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    CEventFdTarget(const CEventFdTarget&) = delete;
    CEventFdTarget& operator=(const CEventFdTarget&) = delete;

    void Wake() override
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] ssize_t written = write(m_fd, &one, sizeof one);
    }
    // Reading resets the eventfd's counter to zero; left unread, it would stay readable and later
    // polls would return at once.
    void Drain()
    {
        std::uint64_t count = 0;
        [[maybe_unused]] ssize_t got = read(m_fd, &count, sizeof count);
    }
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

// The zero timeout only samples the set. An interruption by a signal is retried, and another
// failure counts as nothing ready.
int PollNow(std::vector<pollfd>& fds)
{
    for (;;)
    {
        const int ready = poll(fds.data(), fds.size(), 0);
        if (ready >= 0 || errno != EINTR)
            return ready < 0 ? 0 : ready;
    }
}

} // namespace

std::uint64_t DeadlineAfter(std::uint64_t milliseconds)
{
    return Clock().MonotonicMs() + milliseconds;
}

int PollUntil(std::vector<pollfd>& fds, std::optional<std::uint64_t> deadline)
{
    thread_local CEventFdTarget target;
    IClock& clock = Clock();
    clock.RegisterCallingThread();
    for (;;)
    {
        ClockThread& self = *CurrentClockThread();
        // Taken before the descriptors and the deadline are checked, so the serial handed to
        // IdleUntil is no newer than what those checks saw.
        const std::uint64_t serial = ClockThreadWakeSerial(self);
        if (const int ready = PollNow(fds); ready > 0)
            return ready;
        if (deadline && clock.MonotonicMs() >= *deadline)
            return 0;
        std::vector<pollfd> all = fds;
        all.push_back(pollfd{target.Fd(), POLLIN, 0});
        int got = 0;
        const bool woken = clock.IdleUntil(deadline, !fds.empty(), target, serial,
                                           [&](int limitMs)
                                           {
                                               const int n = poll(all.data(), all.size(), limitMs);
                                               if (n <= 0)
                                                   return n < 0 && errno == EINTR;
                                               if (all.back().revents)
                                                   target.Drain();
                                               got = n;
                                               return true;
                                           });
        if (got > 0)
        {
            // got counts the eventfd too: a wake alone gives got = 1 but ready = 0, and if woken
            // is set the loop checks the deadline again.
            int ready = 0;
            for (std::size_t i = 0; i < fds.size(); ++i)
            {
                fds[i].revents = all[i].revents;
                ready += fds[i].revents != 0;
            }
            if (ready > 0)
                return ready;
        }
        if (!woken)
            return PollNow(fds);
    }
}

} // namespace velk
