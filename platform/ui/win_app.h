// The application object of the class library, as far as the programs use it: one per process,
// made before anything else; it runs the message loop with its idle cycle (the update-command-UI of
// the main window's bars), holds the main window, loads icons and cursors, and opens help.
//
// CloseOnSignals makes SIGTERM and SIGINT reach a window as WM_CLOSE (through the message loop, not
// in the signal handler), so that a terminal asked to stop goes through its own close path.
#pragma once

#include "platform/ui/command_map.h"
#include "platform/ui/runtime_class.h"
#include "platform/ui/ui_defs.h"

namespace velk::ui
{

class CWnd;

class CWinApp : public CObject
{
public:
    explicit CWinApp(LPCSTR appName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop until the quit request; answers ExitInstance's code.
    virtual int Run();
    // Called when the queue is empty; TRUE asks for another call. The base updates the main window.
    virtual BOOL OnIdle(LONG count);
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

    HICON LoadIcon(UINT id) const;
    HCURSOR LoadCursor(UINT id) const;
    HCURSOR LoadStandardCursor(LPCSTR name) const;
    void BeginWaitCursor();
    void EndWaitCursor();
    // The application's help (help.h) at a context.
    void HtmlHelp(DWORD_PTR data, UINT command = 0x000F);
    void WinHelp(DWORD_PTR data, UINT command = 0x0001);

    CWnd* m_pMainWnd = nullptr;
    const char* m_pszAppName = "";
    const char* m_lpCmdLine = "";
    int m_nCmdShow = SW_SHOWNORMAL;

protected:
    virtual const CommandMap* GetCommandMap() const;
    void OnAppExit();

private:
    HCURSOR m_waitPrevious = nullptr;
    int m_waitDepth = 0;
};

CWinApp* AfxGetApp();

// SIGTERM and SIGINT post WM_CLOSE to `window` from now on (null: back to the default action).
bool CloseOnSignals(CWnd* window);

} // namespace velk::ui
