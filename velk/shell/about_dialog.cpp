/*
 * Binds the picture control when the dialog is initialised, then fills in the picture and the
 * revision when it is shown.
 */
#include "velk/shell/about_dialog.h"

#include "velk/shell/dialog_pictures.h"

using namespace velk::ui;

CAboutDlg::CAboutDlg() : CDialog(kTemplate, nullptr)
{
    m_brush.CreateSolidBrush(RGB(255, 255, 255));
}

CAboutDlg::~CAboutDlg()
{
    // Still null when no picture was selected.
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
    velk::shell::SelectTerminalBitmap(m_picture, m_bitmap, kLocalBitmap, kRemoteBitmap);
}

void CAboutDlg::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    SelectSplashBitmap();
    velk::shell::SetRevisionText(*this, kRevision);
    if (CWnd* build = GetDlgItem(kBuild))
        build->ShowWindow(SW_HIDE);
}

HBRUSH CAboutDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    // The base handler runs for its effects; its brush is dropped for the white one.
    CDialog::OnCtlColor(dc, wnd, ctlColor);
    return velk::shell::PaintOnWhite(dc, m_brush);
}
