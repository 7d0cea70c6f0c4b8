/*
 * Ties the message layer to the Qt application's thread: installing puts in that thread's waiter
 * and the message-box hooks, and removing clears them again. Work raised on another thread is
 * queued to the application's thread together with an event, on which the raising thread waits.
 * Whether anybody can answer comes from one atomic setting, or from the Qt platform while that is
 * unset.
 */
#include "platform/ui/ui_app.h"

#include "general/general_log.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/core/messages.h"
#include "platform/core/sync.h"
#include "platform/ui/internal/bar_extension_icons.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt_waiter.h"
#include "platform/ui/resources.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include <atomic>
#include <memory>

namespace velk::ui
{
namespace
{

// -1: decided by the platform; 0 / 1: set.
std::atomic<int> g_unattended{-1};

} // namespace

void InstallUi()
{
    SetCurrentThreadWaiter(std::make_unique<CQtWaiter>());
    InstallMessageBoxPresenter();
    DeferBarExtensionIcons();
}

void RemoveUi()
{
    SetMessageBoxPresenter(nullptr);
    SetStringResolver(nullptr);
    SetCurrentThreadWaiter(nullptr);
}

void InstallMessageBoxPresenter()
{
    SetMessageBoxPresenter(&PresentMessageBox);
    SetStringResolver(
        [](unsigned int id)
        {
            CString text;
            LoadResourceString(nullptr, id, text);
            return text;
        });
}

bool HasGuiThread()
{
    return QCoreApplication::instance() != nullptr;
}

bool IsGuiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool RunOnGuiThread(const std::function<void()>& work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    if (QThread::currentThread() == app->thread())
    {
        // Queueing to the own thread and then waiting for it would never end, so the work runs
        // directly.
        work();
        return true;
    }
    // Shared by the waiting thread and the queued call, so the event handle and the copy of `work`
    // stay in memory until both have let go.
    struct HandOver
    {
        HANDLE done;
        std::function<void()> work;
    };
    auto handOver = std::make_shared<HandOver>(HandOver{CreateEvent(nullptr, TRUE, FALSE, nullptr), work});
    if (!handOver->done)
        return false;
    QMetaObject::invokeMethod(
        app,
        [handOver]
        {
            handOver->work();
            SetEvent(handOver->done);
        },
        Qt::QueuedConnection);
    for (;;)
    {
        // Messages sent to this thread still run while it waits.
        const DWORD result = MsgWaitForMultipleObjectsEx(1, &handOver->done, INFINITE, QS_SENDMESSAGE, 0);
        // WAIT_OBJECT_0 + 1 only tells that a sent message came in, not that the work is done, so
        // the loop waits again.
        if (result == WAIT_OBJECT_0 || result == WAIT_FAILED)
            break;
    }
    CloseHandle(handOver->done);
    return true;
}

bool IsUnattended()
{
    const int set = g_unattended.load();
    if (set >= 0)
        return set == 1;
    if (!QCoreApplication::instance())
        return true;
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void SetUnattended(std::optional<bool> unattended)
{
    // No value stores -1, which hands the decision back to the platform test in IsUnattended.
    g_unattended.store(unattended ? (*unattended ? 1 : 0) : -1);
}

void LogUnanswered(const char* text)
{
    WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__, text);
}

} // namespace velk::ui
