// The one progress window of the terminal. Every long operation creates it, shows it, feeds it
// progress while the station library or the configuration database works, and deletes it at the end.
// Its SetValue drains the user-interface thread's queue, so the main window stays alive while a
// synchronous request runs, and answers the cancel flag that travels back to the library. It can show
// at once, after a delay (so that short operations never flash a window) or never, and can slide an
// image along its bar when no real progress arrives.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CProgressDialog : public velk::ui::CDialog
{
public:
    // The timers of the delayed show and of the tick.
    static constexpr UINT_PTR kDelayTimer = 100;
    static constexpr UINT_PTR kTickTimer = 200;

    // Makes the instance (without a window). While one exists the request is logged and the running
    // dialog answered: a second long command reaching here through the pump must not end the first.
    static CProgressDialog* Create(int showDelayMs, int tickPeriodMs, BYTE slide);
    static CProgressDialog* GetProgressDialog() { return m_mySelf; }
    ~CProgressDialog() override;

    // With a parent: a modal run, then 1. Without: a modeless window from its template, centred;
    // answers whether it was made.
    BOOL Show(velk::ui::CWnd* parent, int cancelShown, int hidden);
    // Reports progress and pumps the thread's messages; answers the cancel flag (0 go on, 1 cancel).
    int SetValue(BYTE value, const CString& text);
    // The message line only.
    void SetValue(const CString& text);
    void SetPos(int pos);
    int GetResponse() const { return m_cancel; }
    // The bar, the slide image and the message line as they stand (tests and the operations' checks).
    velk::ui::CProgressCtrl* ProgressControl() const { return m_pProgress; }
    velk::ui::CStatic* SlideImage() const { return m_pSlideImage; }
    void EnableCancel(bool enable);
    void DisableCancel() { EnableCancel(false); }
    void SimulateProgress(bool on) { m_simulate = on ? 1 : 0; }
    void StartProgressTimer();
    void SetTitle(const CString& title) { m_title = title; }
    // Takes the window out of the way (and back) while another dialog is open.
    static void ShowDialog(bool show);
    static bool IsShown() { return m_mySelf != nullptr && m_mySelf->m_shown != 0; }
    // The cancel requests of the station library and the Quil link client (0 clears them); the cancel
    // dialog of the definition dialogs sets them the same way.
    static void SetLibraryCancel(int cancel);

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    void OnCancel() override;

private:
    CProgressDialog(int showDelayMs, int tickPeriodMs, BYTE slide);
    void Tick();
    void MakeVisible();
    void ShowCancel(bool show);

    int m_cancel = 1;
    CString m_title;
    velk::ui::CWnd* m_pParent = nullptr;
    int m_cancelShown = 0;
    int m_hidden = 0;
    UINT_PTR m_tickTimer = 0;
    int m_showDelay;
    UINT_PTR m_delayTimer = 0;
    int m_tickPeriod;
    int m_position = 0;
    BYTE m_slide;
    velk::ui::CProgressCtrl m_progress;
    velk::ui::CStatic m_slideImage;
    velk::ui::CProgressCtrl* m_pProgress = nullptr;
    velk::ui::CStatic* m_pSlideImage = nullptr;
    velk::ui::CWnd* m_pMessageLine = nullptr;
    BYTE m_simulate = 1;
    BYTE m_shown = 0;
    bool m_showCalled = false;
    HBITMAP m_slideBitmap = nullptr;

    static CProgressDialog* m_mySelf;
};
