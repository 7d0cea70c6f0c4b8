// CWnd and the controls of dialogs, on Qt widgets. Every CWnd also owns a window of the message core,
// so its handle takes PostMessage, SendMessage (from any thread) and SetTimer as any other window does,
// and its messages run on the thread that made it: the user-interface thread.
#pragma once

#include "platform/core/cstring.h"
#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QMovie;

namespace velk::ui
{

class CWnd
{
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The CWnd of a handle made by this layer; null for any other.
    static CWnd* FromHandle(HWND hwnd);

    HWND GetSafeHwnd() const { return m_hWnd; }
    QWidget* GetWidget() const { return m_widget; }
    int GetDlgCtrlID() const { return m_id; }
    CWnd* GetParent() const { return m_parent; }
    virtual CWnd* GetDlgItem(int id) const;

    void SetWindowText(LPCSTR text);
    CString GetWindowText() const;
    int GetWindowText(CString& text) const;
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable);
    BOOL IsWindowEnabled() const;
    // Window rectangle in screen pixels (the frame included where there is one).
    void GetWindowRect(RECT* rect) const;
    void GetClientRect(RECT* rect) const;
    // HWND_TOPMOST / HWND_NOTOPMOST change the z-order band; SWP_NOMOVE and SWP_NOSIZE keep those.
    BOOL SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
    // Over the parent window, or over the screen when there is none.
    void CenterWindow(CWnd* alternateOwner = nullptr);
    BOOL SetForegroundWindow();
    CWnd* SetFocus();
    void SetIcon(const QImage& icon);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
    BOOL KillTimer(UINT_PTR id);

    // What the window looks like now, as people would see it.
    QImage Grab() const;
    bool SaveImage(const char* pngPath) const;

    // Every message of the window's core handle comes here.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void DestroyWindow();

protected:
    friend class CDialog;
    virtual void OnTimer(UINT_PTR id);
    // Attaches a widget (owned by its Qt parent, or by this CWnd when it has none) and makes the handle.
    bool Attach(QWidget* widget, int id, CWnd* parent);
    void Detach();

    HWND m_hWnd = nullptr;
    QPointer<QWidget> m_widget;
    int m_id = 0;
    CWnd* m_parent = nullptr;
};

class CStatic : public CWnd
{
};

class CButton : public CWnd
{
public:
    // Presses the button as a user would: nothing happens while it is disabled or hidden.
    BOOL Click();
};

class CEdit : public CWnd
{
public:
    // At most `limit` characters can be typed or set; 0 lifts the limit to the largest one.
    void SetLimitText(UINT limit);
    UINT GetLimitText() const;
    BOOL IsPassword() const;
    // Overwrites the text so that a secret is not kept once the window goes.
    void Wipe();
};

// Plays a clip resource (a format Qt's movie player reads) frame by frame.
class CAnimateCtrl : public CWnd
{
public:
    ~CAnimateCtrl() override;
    // False when the module has no such clip or the clip cannot be read.
    BOOL Open(HINSTANCE instance, UINT clipId);
    // Frames from..to (to -1: the last), `repeat` times (-1: without end).
    BOOL Play(UINT from, UINT to, UINT repeat);
    BOOL Stop();
    BOOL Close();
    bool IsPlaying() const;
    int CurrentFrame() const;

private:
    QPointer<QMovie> m_movie;
    QByteArray* m_clip = nullptr;
    int m_from = 0;
    int m_to = -1;
    int m_repeat = -1;
    int m_played = 0;
};

} // namespace velk::ui
