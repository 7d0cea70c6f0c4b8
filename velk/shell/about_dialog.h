// The about box: the program's picture for the terminal type and the revision, on white.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/gdi.h"

// Shows the about box from template 4000. It owns a white brush for the background and the
// picture's bitmap, which the destructor deletes. The picture is chosen when the box is shown,
// after OnInitDialog has bound m_picture to its control.
class CAboutDlg : public velk::ui::CDialog
{
public:
    static constexpr UINT kTemplate = 4000;
    static constexpr int kPicture = 4016;
    static constexpr int kRevision = 4012;
    static constexpr int kBuild = 4031;
    static constexpr UINT kLocalBitmap = 4018;
    static constexpr UINT kRemoteBitmap = 4024;

    CAboutDlg();
    ~CAboutDlg() override;
    void SelectSplashBitmap();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    HBRUSH OnCtlColor(velk::ui::CDC* dc, velk::ui::CWnd* wnd, UINT ctlColor) override;

private:
    velk::ui::CBrush m_brush;
    velk::ui::CStatic m_picture;
    HBITMAP m_bitmap = nullptr;
};
