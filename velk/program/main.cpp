// The terminal's program: the Qt application, the program's resources, the application object's
// start, its message loop and its end.
#include "platform/ui/ui_app.h"
#include "platform/ui/wnd.h"
#include "velk/resources/velk_resources.h"
#include "velk/program/quick_start.h"
#include "velk/program/velk_main.h"

#include <QApplication>

#include <csignal>

int main(int argc, char** argv)
{
    // A stop asked for during start-up waits until the main window's close path can take it.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    sigprocmask(SIG_BLOCK, &stops, nullptr);
    velk::program::BeginQuickStart();
    QApplication qt(argc, argv);
    velk::program::BeginImageFormats();
    velk::ui::InstallUi();
    velk::resources::RegisterVelkResources();
    int code = 0;
    {
        CVelkApp app;
        app.SetArguments(argc, argv);
        if (app.InitInstance())
        {
            // SIGTERM and SIGINT go through the frame's own close path.
            velk::ui::CloseOnSignals(app.m_pMainWnd);
            sigprocmask(SIG_UNBLOCK, &stops, nullptr);
            code = app.Run();
        }
        else
        {
            sigprocmask(SIG_UNBLOCK, &stops, nullptr);
            if (app.m_pMainWnd != nullptr)
                app.m_pMainWnd->DestroyWindow();
            code = app.ExitInstance();
        }
        velk::ui::CloseOnSignals(nullptr);
    }
    velk::program::EndQuickStart();
    velk::ui::RemoveUi();
    return code;
}
