/*
 * Keeps one Qt application alive for the whole test program and offers a loop that pumps messages
 * until a condition holds. A global's initialiser registers the environment, so GoogleTest sets it
 * up before the first test and tears it down after the last.
 */
#include "ui_test_environment.h"

#include "platform/ui/ui_app.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

namespace velk::ui::test
{
namespace
{

QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform says so each time a window asks for what it cannot do (raise, size hints).
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

class UiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // The final 0 keeps a platform already chosen in the environment.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // QApplication keeps referring to these, so they must outlive it.
        static int argc = 1;
        static char name[] = "platform_ui_tests";
        static char* argv[] = {name, nullptr};
        g_previousHandler = qInstallMessageHandler(QuietOffscreenNotes);
        m_app = new QApplication(argc, argv);
        QApplication::setApplicationDisplayName("Velk");
        InstallUi();
    }
    void TearDown() override
    {
        RemoveUi();
        delete m_app;
        m_app = nullptr;
    }

private:
    QApplication* m_app = nullptr;
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new UiEnvironment);

} // namespace

bool PumpUntil(const std::function<bool()>& done, DWORD limitMs)
{
    const ULONGLONG end = GetTickCount64() + limitMs;
    while (!done())
    {
        // The condition is tested before the clock, so one already met succeeds even with a limit
        // of 0. Waits last at most 50 ms, so changes without a message are noticed too.
        if (GetTickCount64() >= end)
            return false;
        MSG msg;
        if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        else
            MsgWaitForMultipleObjectsEx(0, nullptr, 50, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    return true;
}

} // namespace velk::ui::test
