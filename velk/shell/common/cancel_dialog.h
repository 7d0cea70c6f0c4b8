// The waiting window of the long operations that definition dialogs run themselves. For its first
// 10 seconds it stays hidden, with the wait cursor and the mouse captured; then it shows, centred, with
// its caption, a message line, an image sliding across the bar and Cancel. Cancel tells the station
// library and the Quil link client to stop at once and tells the user that the terminal will be
// disconnected; the links go down and the program is refreshed once the cancelled request has
// returned, when the caller deletes the dialog at the end of its operation (taking a link down under
// a request that still waits would pull the connection from under it). One instance at a time.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CCancelDialog : public velk::ui::CDialog
{
public:
    static constexpr UINT_PTR kDelayTimer = 100;
    static constexpr UINT_PTR kAnimationTimer = 200;
    static constexpr int kShowDelayMs = 10000;
    static constexpr int kAnimationMs = 30;

    // The one instance, made (hidden) when there is none; `cancelMessage` is a string id
    // (IDS_CANCELLED_DISCONNECT or IDS_CANCELLED_DATA_SENT), shown on Cancel when `confirm` is set. A second
    // Create while one exists is an error and answers the running one.
    static CCancelDialog* Create(const CString& caption, UINT cancelMessage, bool confirm);
    static CCancelDialog* GetCancelDialog() { return m_mySelf; }
    // Takes the links down when Cancel was confirmed, refreshes the program, and clears the requests.
    ~CCancelDialog() override;

    // The message line; kept for the showing while the window is hidden.
    void SetValue(const CString& text);
    void StartProgressTimer();
    bool IsCancelled() const { return m_cancelled; }
    // The slide's step: 0 before it shows, 1 to 52 across the bar.
    int GetAnimationStep() const { return m_step; }

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    void OnCancel() override;

private:
    CCancelDialog(const CString& caption, UINT cancelMessage, bool confirm);
    void Animate();
    void DisconnectAndRefresh();

    bool m_cancelled = false;
    CString m_caption;
    UINT_PTR m_animationTimer = 0;
    int m_showDelay = kShowDelayMs;
    UINT_PTR m_delayTimer = 0;
    velk::ui::CProgressCtrl m_progress;
    velk::ui::CStatic m_bitmap;
    int m_step = 0;
    CString m_message;
    HCURSOR m_previousCursor = nullptr;
    bool m_waitCursor = false;
    UINT m_cancelMessage;
    bool m_confirm;
    bool m_initialised = false;
    HBITMAP m_slideBitmap = nullptr;

    static CCancelDialog* m_mySelf;
};
