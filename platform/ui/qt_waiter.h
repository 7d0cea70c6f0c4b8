// How the user-interface thread waits: inside Qt's event dispatcher, so that its windows repaint and
// take input during every nested pump and wait of the message core. The other way round, while one of
// Qt's own loops runs (a message box, a menu, a drag), the core's posted messages, sent messages,
// timers and descriptors are still delivered: the wake-up descriptor is a socket notifier and a Qt
// timer stands at the thread's next timer deadline, as the class library's modal loops deliver them.
// That Qt timer counts real milliseconds: a virtual clock moves only in the core's own waits.
#pragma once

#include "platform/core/thread_waiter.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class QEventLoop;
class QSocketNotifier;

namespace velk::ui
{

class CQtWaiter : public IThreadWaiter
{
public:
    // Made on, and belongs to, the thread whose Qt dispatcher it runs.
    CQtWaiter();
    ~CQtWaiter() override;
    CQtWaiter(const CQtWaiter&) = delete;
    CQtWaiter& operator=(const CQtWaiter&) = delete;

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
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };
    // One per Wait in progress, innermost last.
    struct Frame
    {
        QEventLoop* loop;
        int loopLevel; // the thread's loop level while this wait's own dispatching runs
        bool woken = false;
        bool descriptor = false;
    };

    bool InOwnWait() const;
    bool DrainWake();
    void OnWakeNotifier();
    void OnDescriptorNotifier();
    void OnTimerNotice();
    void Notice(bool woken);
    bool RunReadyDescriptors();
    void ServeOutsideWait();
    void ArmTimerNotice();
    static void DropNotifiers(Registration& r, bool here);

    QObject m_context;
    int m_wakeFd;
    QSocketNotifier* m_wakeNotifier = nullptr;
    QTimer m_timerNotice;
    std::mutex m_mutex;
    std::vector<Registration> m_registrations;
    std::uint64_t m_nextSerial = 1;
    std::vector<Frame*> m_frames;
    std::vector<int> m_servingLevels; // loop levels at which the core is being served from Qt
};

} // namespace velk::ui
