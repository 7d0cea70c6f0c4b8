// The application object of the terminal: its start (the error file and the general log, the command
// line, the automation endpoint, the main window) and its end, in the reverse order.
#pragma once

#include "platform/ui/win_app.h"
#include "velk/shell/command_line.h"

class CVelkApp : public velk::ui::CWinApp
{
public:
    CVelkApp();
    // The command line as main got it.
    void SetArguments(int argc, const char* const* argv);

    BOOL InitInstance() override;
    int ExitInstance() override;
    // At the first idle after the start the main window is shown: a service manager that started the
    // terminal with a notification socket is told so.
    BOOL OnIdle(LONG count) override;

    velk::shell::StartKind GetStartKind() const { return m_kind; }

private:
    // The error file and the general log of the data-files folder, made anew.
    void OpenFiles();

    int m_argc = 0;
    const char* const* m_argv = nullptr;
    velk::shell::StartKind m_kind = velk::shell::StartKind::kOrdinary;
    bool m_filesOpened = false;
    bool m_classObjectsRegistered = false;
    bool m_readinessTold = false;
};
