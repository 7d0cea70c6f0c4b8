/*
 * Runs the splash dialog as a heap object that owns itself: ShowSplashScreen creates it,
 * OnInitDialog starts the timer, and the tick destroys the window, whose PostNcDestroy deletes the
 * object. The destructor frees the bitmap and clears m_pCurrent.
 */
#include "velk/shell/splash.h"

#include "velk/shell/dialog_pictures.h"
#include "platform/ui/win_app.h"

using namespace velk::ui;

CSplashWnd* CSplashWnd::m_pCurrent = nullptr;

CSplashWnd::CSplashWnd() : CDialog(kTemplate, nullptr)
{
    m_brush.CreateSolidBrush(RGB(255, 255, 255));
}

CSplashWnd::~CSplashWnd()
{
    if (m_bitmap != nullptr)
        ::DeleteObject(m_bitmap);
    if (m_pCurrent == this)
        m_pCurrent = nullptr;
}

void CSplashWnd::ShowSplashScreen(CWnd*)
{
    auto* splash = new CSplashWnd;
    m_pCurrent = splash;
    if (!splash->Create(kTemplate, nullptr))
    {
        delete splash;
        return;
    }
    splash->ShowWindow(SW_SHOW);
    splash->SelectSplashBitmap();
    velk::shell::SetRevisionText(*splash, kRevision);
    // Paints at once, since start-up has yet to reach the message loop that would deliver the
    // paint.
    splash->UpdateWindow();
}

BOOL CSplashWnd::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_picture.SubclassDlgItem(kPicture, this);
    CenterWindow();
    SetTimer(1, kTimerMs);
    return TRUE;
}

void CSplashWnd::SelectSplashBitmap()
{
    velk::shell::SelectTerminalBitmap(m_picture, m_bitmap, kLocalBitmap, kRemoteBitmap);
}

void CSplashWnd::OnTimer(UINT_PTR)
{
    HideSplashScreen();
}

void CSplashWnd::HideSplashScreen()
{
    KillTimer(1);
    // The object may be gone after this call, so the rest uses no member.
    DestroyWindow();
    if (CWnd* main = AfxGetApp() != nullptr ? AfxGetApp()->m_pMainWnd : nullptr)
        main->UpdateWindow();
}

HBRUSH CSplashWnd::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    CDialog::OnCtlColor(dc, wnd, ctlColor);
    return velk::shell::PaintOnWhite(dc, m_brush);
}
