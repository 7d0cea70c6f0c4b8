#include "platform/ui/qt_waiter.h"

#include "platform/core/clock.h"
#include "platform/core/messages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <climits>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace velk::ui
{
namespace
{

int LoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

CQtWaiter::CQtWaiter() : m_wakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (m_wakeFd >= 0)
    {
        m_wakeNotifier = new QSocketNotifier(m_wakeFd, QSocketNotifier::Read, &m_context);
        QObject::connect(m_wakeNotifier, &QSocketNotifier::activated, &m_context,
                         [this] { OnWakeNotifier(); });
    }
    m_timerNotice.setSingleShot(true);
    m_timerNotice.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timerNotice, &QTimer::timeout, &m_context, [this] { OnTimerNotice(); });
}

CQtWaiter::~CQtWaiter()
{
    for (Registration& r : m_registrations)
        DropNotifiers(r, true);
    delete m_wakeNotifier;
    if (m_wakeFd >= 0)
        close(m_wakeFd);
}

void CQtWaiter::Wake()
{
    if (m_wakeFd < 0)
        return;
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = write(m_wakeFd, &one, sizeof one);
}

bool CQtWaiter::DrainWake()
{
    if (m_wakeFd < 0)
        return false;
    std::uint64_t count = 0;
    return read(m_wakeFd, &count, sizeof count) == sizeof count;
}

bool CQtWaiter::InOwnWait() const
{
    return !m_frames.empty() && m_frames.back()->loopLevel == LoopLevel();
}

WaitOutcome CQtWaiter::Wait(int timeoutMs)
{
    Frame frame{nullptr, LoopLevel()};
    m_frames.push_back(&frame);
    bool woken = DrainWake();
    // A pause that holds input back paints and runs timers only; the clicks and keys wait for its end.
    const QEventLoop::ProcessEventsFlags events =
        IsUserInputHeld() ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
    if (woken || timeoutMs == 0)
    {
        // Even a wait that ends at once lets the windows paint and take input, so that a busy pump
        // does not freeze them.
        QCoreApplication::processEvents(events);
    }
    else
    {
        QEventLoop loop;
        frame.loop = &loop;
        frame.loopLevel = LoopLevel() + 1;
        QTimer limit;
        if (timeoutMs > 0)
        {
            limit.setSingleShot(true);
            limit.setTimerType(Qt::PreciseTimer);
            QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
            limit.start(timeoutMs);
        }
        // A wake-up descriptor without a counter (none could be made) is made up for by looking again.
        if (m_wakeFd < 0 && (timeoutMs < 0 || timeoutMs > 10))
            limit.start(10);
        loop.exec(events);
    }
    m_frames.pop_back();
    woken = DrainWake() || woken || frame.woken || (m_wakeFd < 0 && timeoutMs != 0);
    const bool ran = RunReadyDescriptors();
    ArmTimerNotice();
    if (ran)
        return WaitOutcome::kDescriptor;
    return woken ? WaitOutcome::kWoken : WaitOutcome::kTimeout;
}

void CQtWaiter::Notice(bool woken)
{
    Frame* frame = m_frames.back();
    (woken ? frame->woken : frame->descriptor) = true;
    if (frame->loop)
        frame->loop->quit();
}

void CQtWaiter::OnWakeNotifier()
{
    if (InOwnWait())
    {
        DrainWake();
        Notice(true);
        return;
    }
    DrainWake();
    ServeOutsideWait();
}

void CQtWaiter::OnDescriptorNotifier()
{
    if (InOwnWait())
        Notice(false);
    else
        ServeOutsideWait();
}

void CQtWaiter::OnTimerNotice()
{
    // Inside a wait of its own the core keeps its deadlines itself.
    if (!InOwnWait())
        ServeOutsideWait();
}

void CQtWaiter::ServeOutsideWait()
{
    const int level = LoopLevel();
    // A pump already running at this level takes whatever arrived; do not start a second one inside it.
    if (!m_servingLevels.empty() && m_servingLevels.back() == level)
        return;
    m_servingLevels.push_back(level);
    RunReadyDescriptors();
    PumpWaitingMessages();
    m_servingLevels.pop_back();
    ArmTimerNotice();
}

void CQtWaiter::ArmTimerNotice()
{
    std::uint64_t due = 0;
    if (!NextTimerDue(&due))
    {
        m_timerNotice.stop();
        return;
    }
    const std::uint64_t now = Clock().MonotonicMs();
    const std::uint64_t wait = due > now ? due - now : 0;
    m_timerNotice.start(static_cast<int>(std::min<std::uint64_t>(wait, INT_MAX)));
}

bool CQtWaiter::RunReadyDescriptors()
{
    std::vector<Registration> snapshot;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        snapshot = m_registrations;
    }
    if (snapshot.empty())
        return false;
    std::vector<pollfd> fds;
    fds.reserve(snapshot.size());
    for (const Registration& r : snapshot)
        fds.push_back(pollfd{r.fd, r.events, 0});
    if (poll(fds.data(), fds.size(), 0) <= 0)
        return false;
    bool ran = false;
    for (std::size_t i = 0; i < snapshot.size(); ++i)
    {
        const short revents = fds[i].revents;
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
            if (revents & (POLLHUP | POLLERR | POLLNVAL))
            {
                // Hung up, failed or closed: ready for good, so one callback tells it and the
                // descriptor is dropped; left in, it would end every later wait at once.
                DropNotifiers(*it, true);
                m_registrations.erase(it);
            }
        }
        (*r.callback)(r.fd, revents);
        ran = true;
    }
    return ran;
}

void CQtWaiter::DropNotifiers(Registration& r, bool here)
{
    for (QSocketNotifier** n : {&r.read, &r.write})
    {
        if (!*n)
            continue;
        if (here)
            (*n)->setEnabled(false);
        // It may be the notifier whose signal is running right now.
        (*n)->deleteLater();
        *n = nullptr;
    }
}

void CQtWaiter::AddDescriptor(int fd, short events, WaitDescriptorCallback callback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto callbackPtr = std::make_shared<WaitDescriptorCallback>(std::move(callback));
    Registration fresh{fd, events, m_nextSerial++, callbackPtr};
    auto watch = [this, &fresh](QSocketNotifier::Type type)
    {
        auto* notifier = new QSocketNotifier(fresh.fd, type, &m_context);
        QObject::connect(notifier, &QSocketNotifier::activated, &m_context,
                         [this] { OnDescriptorNotifier(); });
        return notifier;
    };
    if (events & (POLLIN | POLLPRI))
        fresh.read = watch(QSocketNotifier::Read);
    if (events & POLLOUT)
        fresh.write = watch(QSocketNotifier::Write);
    const bool here = QThread::currentThread() == m_context.thread();
    for (Registration& r : m_registrations)
    {
        if (r.fd == fd)
        {
            DropNotifiers(r, here);
            r = fresh;
            return;
        }
    }
    m_registrations.push_back(fresh);
}

void CQtWaiter::RemoveDescriptor(int fd)
{
    const bool here = QThread::currentThread() == m_context.thread();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_registrations.begin(); it != m_registrations.end();)
    {
        if (it->fd == fd)
        {
            DropNotifiers(*it, here);
            it = m_registrations.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

bool CQtWaiter::HasDescriptors()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_registrations.empty();
}

} // namespace velk::ui
