#include "velk/shell/about_dialog.h"

#include "outside/configure/configure.h"

using namespace velk::ui;

CAboutDlg::CAboutDlg() : CDialog(kTemplate, nullptr)
{
    m_brush.CreateSolidBrush(RGB(255, 255, 255));
}

CAboutDlg::~CAboutDlg()
{
    if (m_bitmap != nullptr)
        ::DeleteObject(m_bitmap);
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_picture.SubclassDlgItem(kPicture, this);
    return TRUE;
}

void CAboutDlg::SelectSplashBitmap()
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

void CAboutDlg::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    SelectSplashBitmap();
    char revision[260] = {};
    if (GetFromFunc(VELK_INSTALL_REVISION_TEXT, revision, sizeof revision))
        SetDlgItemText(kRevision, revision);
    if (CWnd* build = GetDlgItem(kBuild))
        build->ShowWindow(SW_HIDE);
}

HBRUSH CAboutDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    CDialog::OnCtlColor(dc, wnd, ctlColor);
    dc->SetBkColor(RGB(255, 255, 255));
    dc->SetBkMode(OPAQUE);
    return m_brush;
}
