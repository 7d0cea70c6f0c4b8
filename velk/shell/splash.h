// The splash window: the program's picture and revision, shown while the main window is being made
// and gone at the first tick of its 2000 ms timer, once start-up has come back to the message loop.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/gdi.h"

class CSplashWnd : public velk::ui::CDialog
{
public:
    static constexpr UINT kTemplate = 4021;
    static constexpr int kPicture = 4015;
    static constexpr int kRevision = 4012;
    static constexpr UINT kLocalBitmap = 4002;
    static constexpr UINT kRemoteBitmap = 4023;
    static constexpr UINT kTimerMs = 2000;

    // Makes and shows the splash window; it has no parent, the frame only names the caller.
    static void ShowSplashScreen(velk::ui::CWnd* frame);
    // The one splash window while it lives.
    static CSplashWnd* Current() { return m_pCurrent; }

    void HideSplashScreen();
    void SelectSplashBitmap();

protected:
    CSplashWnd();
    ~CSplashWnd() override;
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    HBRUSH OnCtlColor(velk::ui::CDC* dc, velk::ui::CWnd* wnd, UINT ctlColor) override;
    void PostNcDestroy() override { delete this; }

private:
    velk::ui::CBrush m_brush;
    velk::ui::CStatic m_picture;
    HBITMAP m_bitmap = nullptr;
    static CSplashWnd* m_pCurrent;
};
