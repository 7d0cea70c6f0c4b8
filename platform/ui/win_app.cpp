/*
 * Runs the message loop around one application object and turns stop signals into an ordinary
 * window close. The constructor registers the object in g_app, where the free functions find it;
 * the main window is recorded there and in g_mainWnd, so that it can be asked for without an
 * application object. Run alternates idle work, one message and Qt's deferred deletions until the
 * quit request. A signal handler only writes a byte to a pipe, and the message pump's watcher on
 * the other end posts WM_CLOSE.
 */
#include "platform/ui/win_app.h"

#include "platform/core/messages.h"
#include "platform/ui/cursors.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/help.h"
#include "platform/ui/icons.h"
#include "platform/ui/wnd.h"

#include <QCoreApplication>
#include <QEvent>

#include <csignal>
#include <poll.h>
#include <fcntl.h>
#include <unistd.h>

namespace velk::ui
{
namespace
{

CWinApp* g_app = nullptr;
CWnd* g_mainWnd = nullptr;

// The write end of the signal pipe, for the handler; the read end is watched by the pump.
int g_signalPipe[2] = {-1, -1};
HWND g_signalWindow = nullptr;

void OnStopSignal(int)
{
    const char byte = 1;
    // write is among the few calls allowed in a signal handler. The pipe does not block, so a full
    // one cannot hang the handler; the lost byte does not matter, as those waiting already wake
    // the pump.
    if (g_signalPipe[1] >= 0)
        static_cast<void>(::write(g_signalPipe[1], &byte, 1));
}

} // namespace

CWinApp::CWinApp(LPCSTR appName)
{
    if (appName)
        m_pszAppName = appName;
    g_app = this;
}

CWinApp::~CWinApp()
{
    // An object that has since been replaced by a newer one must not clear the newer one's
    // registration.
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return velk::GetQuitExitCode();
}

int CWinApp::Run()
{
    LONG idleCount = 0;
    for (;;)
    {
        MSG msg;
        // Looks without removing, so a waiting message ends the idle work and is still there for
        // GetMessage. Idle calls count 0, 1, 2 and so on until OnIdle answers FALSE, after which
        // GetMessage waits.
        while (!::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idleCount++))
        {
        }
        idleCount = 0;
        const BOOL got = ::GetMessage(&msg, nullptr, 0, 0);
        // 0 is the quit message and -1 a failure; either ends the loop.
        if (got <= 0)
            break;
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
        // What a handler of this message let go of later (a window it destroyed from its own event) goes
        // here, with nothing of it left on the stack: the pump runs outside any Qt event loop, where the
        // waits inside GetMessage would keep it (and a closed window's backing store) until the next
        // blocking wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return ExitInstance();
}

BOOL CWinApp::OnIdle(LONG count)
{
    // Only the first idle call after a message refreshes the bars, so an override asking for more
    // idle time does not repeat that work. A main window that is no frame is skipped.
    if (count == 0)
        if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd))
            frame->OnIdleUpdateCmdUI();
    return FALSE;
}

const CommandMap* CWinApp::GetCommandMap() const
{
    static const CommandMap map{nullptr,
                                {
                                    OnCommandId<CWinApp>(ID_APP_EXIT, &CWinApp::OnAppExit),
                                }};
    return &map;
}

BOOL CWinApp::OnCmdMsg(UINT id, int code, void*, AFX_CMDHANDLERINFO* handlerInfo)
{
    // Goes from the most derived map to its bases, and the first match wins, so a derived class
    // overrides a command by listing it again.
    for (const CommandMap* map = GetCommandMap(); map; map = map->base)
        for (const CommandEntry& entry : map->entries)
        {
            if (id < entry.firstId || id > entry.lastId || entry.kind != CommandKind::kCommand ||
                static_cast<int>(entry.code) != code)
                continue;
            // With handlerInfo the caller merely asks whether the command has a handler; it gets
            // the answer and nothing is run.
            if (handlerInfo)
            {
                handlerInfo->pTarget = m_pMainWnd;
                return TRUE;
            }
            entry.command(*this, id);
            return TRUE;
        }
    return FALSE;
}

void CWinApp::OnAppExit()
{
    // Sent as WM_CLOSE rather than as a quit request, so that the window's own close handling
    // runs.
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(id), IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR);
}

HCURSOR CWinApp::LoadCursor(UINT id) const
{
    return ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id));
}

HCURSOR CWinApp::LoadStandardCursor(LPCSTR name) const
{
    return ::LoadCursor(nullptr, name);
}

void CWinApp::BeginWaitCursor()
{
    // Calls may nest, and only the outermost saves the cursor: begin, begin, end, end takes the
    // depth through 1, 2, 1, 0 and restores it at the last step. Saving on each call would store
    // the wait cursor itself.
    if (m_waitDepth++ == 0)
        m_waitPrevious = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
}

void CWinApp::EndWaitCursor()
{
    // An end without a begin is ignored, so the depth never goes negative.
    if (m_waitDepth > 0 && --m_waitDepth == 0)
        ::SetCursor(m_waitPrevious);
}

void CWinApp::HtmlHelp(DWORD_PTR data, UINT command)
{
    ::HtmlHelp(m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr, nullptr, command, data);
}

void CWinApp::WinHelp(DWORD_PTR data, UINT command)
{
    ::WinHelp(m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr, nullptr, command, data);
}

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    if (g_app && g_app->m_pMainWnd)
        return g_app->m_pMainWnd;
    return g_mainWnd;
}

void AfxSetMainWnd(CWnd* wnd)
{
    g_mainWnd = wnd;
    if (g_app)
        g_app->m_pMainWnd = wnd;
}

void AfxForgetMainWnd(CWnd* wnd)
{
    if (!wnd)
        return;
    // The two records are checked separately, because m_pMainWnd is public and can be set without
    // g_mainWnd.
    if (g_mainWnd == wnd)
        g_mainWnd = nullptr;
    if (g_app && g_app->m_pMainWnd == wnd)
        g_app->m_pMainWnd = nullptr;
}

bool CloseOnSignals(CWnd* window)
{
    if (!window)
    {
        // The pipe and its watcher stay in place for a later call; with no window recorded, a byte
        // still under way is read and dropped.
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        g_signalWindow = nullptr;
        return true;
    }
    g_signalWindow = window->GetSafeHwnd();
    // Made once per process. A later call for another window just changes the target above.
    if (g_signalPipe[0] < 0)
    {
        if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return false;
    }
    const bool watched = velk::RegisterWaitDescriptor(g_signalPipe[0], POLLIN,
                                                      [](int fd, short)
                                                      {
                                                          char drain[16];
                                                          // Empties the pipe, so that it does not wake the
                                                          // pump again and several signals in quick succession
                                                          // give one WM_CLOSE. The loop ends because the read
                                                          // end does not block.
                                                          while (::read(fd, drain, sizeof drain) > 0)
                                                          {
                                                          }
                                                          if (g_signalWindow)
                                                              ::PostMessage(g_signalWindow, WM_CLOSE, 0, 0);
                                                      });
    if (!watched)
        return false;
    struct sigaction action
    {
    };
    // The handler goes in last, when the pipe is open and watched; if either step fails, no new
    // handler has been installed.
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    return true;
}

} // namespace velk::ui
