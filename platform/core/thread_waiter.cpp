#include "platform/core/thread_waiter.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace velk
{
namespace
{

// Without a wake-up descriptor (the process ran out of them) a waiter still works, by looking
// again this often.
constexpr int kFallbackPollMs = 10;

} // namespace

CPollWaiter::CPollWaiter() : m_wakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

CPollWaiter::~CPollWaiter()
{
    if (m_wakeFd >= 0)
        close(m_wakeFd);
}

void CPollWaiter::Wake()
{
    if (m_wakeFd < 0)
        return;
    const std::uint64_t one = 1;
    // A full counter still means "woken"; nothing else can fail here.
    [[maybe_unused]] ssize_t written = write(m_wakeFd, &one, sizeof one);
}

WaitOutcome CPollWaiter::Wait(int timeoutMs)
{
    std::vector<Registration> snapshot;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        snapshot = m_registrations;
    }
    std::vector<pollfd> fds;
    fds.reserve(snapshot.size() + 1);
    fds.push_back(pollfd{m_wakeFd, POLLIN, 0});
    for (const Registration& r : snapshot)
        fds.push_back(pollfd{r.fd, r.events, 0});

    int limit = timeoutMs;
    if (m_wakeFd < 0 && (limit < 0 || limit > kFallbackPollMs))
        limit = kFallbackPollMs;
    const int ready = poll(fds.data(), fds.size(), limit);
    if (ready < 0)
        return errno == EINTR ? WaitOutcome::kWoken : WaitOutcome::kTimeout;
    if (ready == 0)
        return m_wakeFd < 0 && limit != timeoutMs ? WaitOutcome::kWoken : WaitOutcome::kTimeout;

    bool woken = false;
    if (fds[0].revents != 0)
    {
        std::uint64_t count = 0;
        [[maybe_unused]] ssize_t got = read(m_wakeFd, &count, sizeof count);
        woken = true;
    }
    bool ranCallback = false;
    for (std::size_t i = 0; i < snapshot.size(); ++i)
    {
        const short revents = fds[i + 1].revents;
        if (revents == 0)
            continue;
        const Registration& r = snapshot[i];
        {
            // A callback that ran before this one may have removed or replaced this registration.
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = std::find_if(m_registrations.begin(), m_registrations.end(),
                                   [&](const Registration& x) { return x.serial == r.serial; });
            if (it == m_registrations.end())
                continue;
            // Hung up, failed or closed: ready for good, so one callback tells it and the descriptor is
            // disarmed; left armed it would make every later poll return at once.
            if (revents & (POLLHUP | POLLERR | POLLNVAL))
                m_registrations.erase(it);
        }
        (*r.callback)(r.fd, revents);
        ranCallback = true;
    }
    if (ranCallback)
        return WaitOutcome::kDescriptor;
    return woken ? WaitOutcome::kWoken : WaitOutcome::kTimeout;
}

void CPollWaiter::AddDescriptor(int fd, short events, WaitDescriptorCallback callback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto callbackPtr = std::make_shared<WaitDescriptorCallback>(std::move(callback));
    for (Registration& r : m_registrations)
    {
        if (r.fd == fd)
        {
            r = Registration{fd, events, m_nextSerial++, callbackPtr};
            return;
        }
    }
    m_registrations.push_back(Registration{fd, events, m_nextSerial++, callbackPtr});
}

void CPollWaiter::RemoveDescriptor(int fd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_registrations.erase(std::remove_if(m_registrations.begin(), m_registrations.end(),
                                         [fd](const Registration& r) { return r.fd == fd; }),
                          m_registrations.end());
}

bool CPollWaiter::HasDescriptors()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_registrations.empty();
}

} // namespace velk
