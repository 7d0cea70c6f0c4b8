#include "velk/shell/splash.h"

#include "outside/configure/configure.h"
#include "platform/ui/win_app.h"

using namespace velk::ui;

CSplashWnd* CSplashWnd::m_pCurrent = nullptr;

namespace
{

// The installation's revision text, or the template's caption when it has none.
void SetRevisionText(CDialog& dialog, int control)
{
    char revision[260] = {};
    if (GetFromFunc(VELK_INSTALL_REVISION_TEXT, revision, sizeof revision))
        dialog.SetDlgItemText(control, revision);
}

} // namespace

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
    SetRevisionText(*splash, kRevision);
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
    const UINT id = CheckVelk_Type() == 0 ? kLocalBitmap : kRemoteBitmap;
    HBITMAP bitmap = ::LoadBitmap(nullptr, MAKEINTRESOURCE(id));
    HBITMAP previous = m_picture.SetBitmap(bitmap);
    if (previous != nullptr && previous != m_bitmap)
        ::DeleteObject(previous);
    if (m_bitmap != nullptr)
        ::DeleteObject(m_bitmap);
    m_bitmap = bitmap;
}

void CSplashWnd::OnTimer(UINT_PTR)
{
    HideSplashScreen();
}

void CSplashWnd::HideSplashScreen()
{
    KillTimer(1);
    DestroyWindow();
    if (CWnd* main = AfxGetApp() != nullptr ? AfxGetApp()->m_pMainWnd : nullptr)
        main->UpdateWindow();
}

HBRUSH CSplashWnd::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    CDialog::OnCtlColor(dc, wnd, ctlColor);
    dc->SetBkColor(RGB(255, 255, 255));
    dc->SetBkMode(OPAQUE);
    return m_brush;
}
