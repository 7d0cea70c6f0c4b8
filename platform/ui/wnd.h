// CWnd and the plain controls, on Qt widgets. Every CWnd also owns a window of the message core,
// so its handle takes PostMessage, SendMessage (from any thread) and SetTimer as any other window does,
// and its messages run on the thread that made it: the user-interface thread.
//
// What happens to a widget reaches its CWnd as the window message the class library would send
// (mouse buttons and moves, the wheel, keys, the context menu, painting, sizes, focus, the cursor and
// hit-test questions, mouse activation), and WindowProc hands each to its virtual handler (OnSize,
// OnLButtonDown, OnContextMenu, ...). A handler that calls its base class's handler gets the widget's
// own handling of that event at that moment (Default()); one that does not, replaces it. Sizes, moves,
// focus and showing are told after the widget has handled them.
#pragma once

#include "platform/core/cstring.h"
#include "platform/ui/command_map.h"
#include "platform/ui/geometry.h"
#include "platform/ui/resources.h"
#include "platform/ui/runtime_class.h"
#include "platform/ui/ui_defs.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QMovie;

namespace velk::ui
{

class CDC;
class CFont;
class CMenu;
class CScrollBar;
class CFrameWnd;
class CDataExchange;
struct OwnScrollBars;

class CWnd : public CObject
{
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The CWnd of a handle made by this layer; null for any other.
    static CWnd* FromHandle(HWND hwnd);
    // The CWnd whose widget this is, or the nearest one above it.
    static CWnd* FromWidget(const QWidget* widget);

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    QWidget* GetWidget() const { return m_widget; }
    int GetDlgCtrlID() const { return m_id; }
    int SetDlgCtrlID(int id);
    CWnd* GetParent() const { return m_parent; }
    // The window at the top of the parent chain (itself when it has no parent).
    CWnd* GetTopLevelParent() const;
    CWnd* GetOwner() const { return m_owner ? m_owner : m_parent; }
    void SetOwner(CWnd* owner) { m_owner = owner; }
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame() const;
    BOOL IsChild(const CWnd* wnd) const;
    // The first child (in creation order) with this id.
    virtual CWnd* GetDlgItem(int id) const;
    // The children of this window, in creation order (resource order for a template's controls).
    const std::vector<CWnd*>& Children() const { return m_children; }
    virtual BOOL IsFrameWnd() const { return FALSE; }

    // Style bits: WS_VISIBLE, WS_DISABLED, WS_MINIMIZE and WS_MAXIMIZE follow the widget; the rest
    // are what the window was made with, and ModifyStyle changes the ones a control can take later.
    DWORD GetStyle() const;
    DWORD GetExStyle() const { return m_exStyle; }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);

    void SetWindowText(LPCSTR text);
    CString GetWindowText() const;
    int GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable);
    BOOL IsWindowEnabled() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    // Window rectangle in screen pixels (the frame included where there is one).
    void GetWindowRect(RECT* rect) const;
    // The client area: inside the frame, without the window's own scroll bars.
    void GetClientRect(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(RECT* rect) const;
    // A child's position is in its parent's client coordinates.
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const RECT* rect, BOOL repaint = TRUE);
    // HWND_TOPMOST / HWND_NOTOPMOST change the z-order band; SWP_NOMOVE and SWP_NOSIZE keep those.
    BOOL SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    BOOL SetWindowPos(std::nullptr_t, int x, int y, int cx, int cy, UINT flags)
    {
        return SetWindowPos(HWND_TOP, x, y, cx, cy, flags);
    }
    // The class library's z-order places for SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;
    // showCmd SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED; rcNormalPosition the restored
    // rectangle, kept while the window is minimised or maximised.
    virtual BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    virtual BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);
    // Over the parent window, or over the screen when there is none.
    void CenterWindow(CWnd* alternateOwner = nullptr);
    BOOL SetForegroundWindow();
    // Activates the window's top-level window; answers the active window of before (may be null).
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    CWnd* SetFocus();
    static CWnd* GetFocus();
    void SetIcon(const QImage& icon);
    // The child under a point of the client area (itself when none); null outside.
    CWnd* ChildWindowFromPoint(POINT point) const;

    // Painting: a region to paint again (null: all), painted at the next pass or at UpdateWindow.
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(const RECT* rect = nullptr, void* region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    // Moves the client area's content and every child by (dx, dy); what comes into view is painted.
    void ScrollWindow(int dx, int dy, const RECT* scrollRect = nullptr, const RECT* clipRect = nullptr);
    CFont* GetFont() const;
    void SetFont(CFont* font, BOOL redraw = TRUE);

    // The window's own scroll bars (WS_HSCROLL / WS_VSCROLL). Their range is 0..100 until it is set;
    // nothing moves them but SetScrollPos and SetScrollInfo, as the system's own bars. A user's
    // action on them comes as WM_HSCROLL / WM_VSCROLL.
    void ShowScrollBar(UINT bar, BOOL show = TRUE);
    int GetScrollPos(int bar) const;
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
    void GetScrollRange(int bar, int* minPos, int* maxPos) const;
    void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE);
    // The largest position: the range's maximum less the page size plus one (the maximum without a page).
    int GetScrollLimit(int bar) const;
    BOOL GetScrollInfo(int bar, SCROLLINFO* info, UINT mask = SIF_ALL) const;
    BOOL SetScrollInfo(int bar, SCROLLINFO* info, BOOL redraw = TRUE);
    BOOL IsScrollBarShown(int bar) const;

    // The menu of a top-level window (its menu bar).
    virtual CMenu* GetMenu() const;
    virtual BOOL SetMenu(CMenu* menu);
    void DrawMenuBar() {}

    // Mouse capture: every mouse message goes to the capturing window until it is released.
    CWnd* SetCapture();
    static CWnd* GetCapture();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
    BOOL KillTimer(UINT_PTR id);
    // The widget's own handling of the event behind the message being handled (once); 0 when the
    // message came from no event.
    LRESULT Default();

    // What the window looks like now, as people would see it.
    QImage Grab() const;
    bool SaveImage(const char* pngPath) const;

    // Every message of the window's core handle comes here.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Every class's DestroyWindow ends in PostNcDestroy, once the window is gone: the place where a
    // window object that lives on the heap deletes itself (`delete this`), as frames and views do.
    // Nothing of the object may be touched after it. A destructor that destroys the window calls the
    // PostNcDestroy of its own class, not a derived one's.
    virtual BOOL DestroyWindow();

    // Command routing. OnCommand takes WM_COMMAND (a menu or accelerator command is first checked
    // for being enabled), OnNotify WM_NOTIFY; both end in OnCmdMsg, which looks in the command map.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Before a key is dispatched, each window from the focus up to the top gets it; TRUE eats it.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // Owner drawing, reflected from the parent's WM_DRAWITEM.
    virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);

    // Takes over the control `id` of `parent` (a template's control): this object answers for its
    // window from now on. False when there is no such control, it was taken already, or its kind
    // does not fit this class.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    virtual void DoDataExchange(CDataExchange* dx);
    // Runs DoDataExchange: TRUE saves the controls into the members (FALSE when a check failed, its
    // message shown and the focus on the field), FALSE fills the controls.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // The widget that holds the children and whose origin is the client area's (a scroll area's
    // viewport, for an edit).
    virtual QWidget* ClientWidget() const;

    // For tests: a widget event as the user would give it, translated like any other.
    bool DeliverEvent(QEvent* event);

protected:
    virtual void PostNcDestroy() {}
    friend class CDialog;
    friend class CWndBridge;
    friend struct ControlFactory;
    friend class CMDIFrameWnd;
    friend class CPropertySheet;

    virtual const CommandMap* GetCommandMap() const;
    static const CommandMap* WndCommandMap();

    // The class library's handlers. The base versions do what the system does when nobody handles
    // the message: Default(), or hand it to the parent (context menu, help, mouse activation, cursor).
    virtual int OnCreate(CREATESTRUCT* create);
    virtual void OnDestroy();
    virtual void OnClose();
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnGetMinMaxInfo(MINMAXINFO* info);
    virtual void OnMove(int x, int y);
    virtual void OnPaint();
    virtual void OnTimer(UINT_PTR id);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    virtual void OnKeyDown(UINT key, UINT repeat, UINT flags);
    virtual void OnKeyUp(UINT key, UINT repeat, UINT flags);
    virtual void OnContextMenu(CWnd* wnd, CPoint point);
    virtual void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    virtual void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    virtual BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    virtual LRESULT OnNcHitTest(CPoint point);
    virtual int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message);
    virtual void OnSetFocus(CWnd* oldWnd);
    virtual void OnKillFocus(CWnd* newWnd);
    virtual void OnShowWindow(BOOL show, UINT status);
    virtual void OnActivate(UINT state, CWnd* other, BOOL minimized);
    virtual void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    virtual void OnMenuSelect(UINT itemId, UINT flags, HMENU menu);
    // F1: a child hands it to its parent; a top-level window gives the main window ID_HELP.
    virtual BOOL OnHelpInfo(HELPINFO* helpInfo);
    // The class library's help chain (ID_HELP): TRUE when this window opened its help.
    virtual BOOL OnCommandHelp(WPARAM wParam, LPARAM lParam);
    virtual void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem);
    // The brush (and, through the DC, the text colours) a control is painted with; null: the defaults.
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

    // Attaches a widget (owned by its Qt parent, or by this CWnd when it has none) and makes the handle.
    bool Attach(QWidget* widget, int id, CWnd* parent, DWORD style = 0, DWORD exStyle = 0);
    void Detach();
    // Detach for a window whose widget goes later (hidden and unwatched now): the window is being
    // destroyed from inside one of its widget's signals or events.
    void DetachWidgetLater();
    // The window layer no longer hears of the widget (nor of a scroll area's viewport).
    static void ForgetWidget(QWidget* widget);
    // After Attach: the control's signals become the notifications its parent receives.
    virtual void ConnectNotifications() {}
    // A control tells its parent: WM_COMMAND with this code, or WM_NOTIFY with this header.
    void NotifyParent(UINT code);
    LRESULT NotifyParent(NMHDR* header);
    // Whether a widget of this kind can stand behind this class (SubclassDlgItem).
    virtual bool AcceptsWidget(QWidget* widget) const;
    // For SubclassDlgItem: what the class sets on the control it takes over, and takes of what the
    // template's control object held (`placeholder`, which goes after this).
    virtual void OnSubclassed(CWnd& placeholder) { (void)placeholder; }

    HWND m_hWnd = nullptr;
    QPointer<QWidget> m_widget;
    int m_id = 0;
    CWnd* m_parent = nullptr;
    CWnd* m_owner = nullptr;
    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    std::vector<CWnd*> m_children;
    std::unique_ptr<QObject> m_signals; // connections of the widget's signals, gone with the CWnd
    std::unique_ptr<OwnScrollBars> m_scrollBars;
    std::unique_ptr<CFont> m_font;
    CMenu* m_menu = nullptr;
    // The controls of a template this window was built from; member objects may take them over.
    std::vector<std::unique_ptr<CWnd>> m_owned;

private:
    void AddChild(CWnd* child);
    void RemoveChild(CWnd* child);
};

class CStatic : public CWnd
{
    DECLARE_DYNAMIC(CStatic)
public:
    BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    ~CStatic() override;
    // SS_BITMAP / SS_ICON statics: the picture shown (STM_SETIMAGE); answers the one it replaces.
    // The static does not own it: the caller deletes the bitmap it set (or the one it got back).
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const { return m_bitmap; }
    HICON SetIcon(HICON icon);
    // The bitmap its template names, which the static owns until SetBitmap hands it back.
    void SetTemplateBitmap(HBITMAP bitmap);

protected:
    bool AcceptsWidget(QWidget* widget) const override;
    void OnSubclassed(CWnd& placeholder) override;
    HBITMAP m_bitmap = nullptr;
    HICON m_icon = nullptr;
    bool m_ownsBitmap = false;
};

class CButton : public CWnd
{
    DECLARE_DYNAMIC(CButton)
public:
    BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Presses the button as a user would: nothing happens while it is disabled or hidden.
    BOOL Click();
    // Check boxes and radio buttons: BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE.
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetButtonStyle() const { return m_style & BS_TYPEMASK; }
    // BS_PUSHBUTTON or BS_DEFPUSHBUTTON on a push button: whether it is the one Enter presses.
    void SetButtonStyle(UINT style);

protected:
    void ConnectNotifications() override;
    bool AcceptsWidget(QWidget* widget) const override;

private:
    // An auto radio button the user chose: checked, the other auto radio buttons of its group cleared.
    void CheckInGroup();
};

class CEdit : public CWnd
{
    DECLARE_DYNAMIC(CEdit)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // At most `limit` characters can be typed; 0 lifts the limit to the largest one. As the system's
    // edit, text set by SetWindowText is not cut to the limit.
    void SetLimitText(UINT limit);
    void LimitText(UINT limit) { SetLimitText(limit); }
    UINT GetLimitText() const;
    BOOL IsPassword() const;
    BOOL IsMultiLine() const { return (m_style & ES_MULTILINE) != 0; }
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    // Overwrites the text so that a secret is not kept once the window goes.
    void Wipe();

    // Selection in characters of the text as GetWindowText answers it (a line end counts two).
    // SetSel(0, -1) selects all; a start of -1 removes the selection and keeps the caret.
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void ReplaceSel(LPCSTR text, BOOL canUndo = FALSE);
    // Adds the text at the end, the caret after it and scrolled into view: SetSel at the end and then
    // ReplaceSel, with one cursor at the end, so that the last line is laid out once, not twice.
    // With `dropBefore`, the characters before it go first (SetSel(0, dropBefore) and ReplaceSel("")),
    // in the same edit through the same cursor: neither step lays out a line, nor scrolls to the top.
    void AppendText(LPCSTR text, int dropBefore = 0);
    // The selection to the clipboard (WM_COPY); nothing when the selection is empty or a password's.
    void Copy();
    void Cut();
    void Paste();
    void Clear();

    // Lines of a multi-line edit (a single-line edit has one).
    int GetLineCount() const;
    int GetFirstVisibleLine() const;
    BOOL LineScroll(int lines, int chars = 0);
    int LineIndex(int line = -1) const;
    int LineFromChar(int index = -1) const;
    int LineLength(int index = -1) const;
    // The formatting rectangle, in client coordinates (EM_GETRECT).
    void GetRect(RECT* rect) const;

protected:
    void ConnectNotifications() override;
    bool AcceptsWidget(QWidget* widget) const override;
    QWidget* ClientWidget() const override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
};

// Plays a clip resource (a format Qt's movie player reads) frame by frame.
class CAnimateCtrl : public CWnd
{
    DECLARE_DYNAMIC(CAnimateCtrl)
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

// The program's main window (the application's, else the one set here).
CWnd* AfxGetMainWnd();
void AfxSetMainWnd(CWnd* wnd);
void AfxForgetMainWnd(CWnd* wnd);

// GetKeyState: the high bit set while the key is down (the mouse buttons, Shift, Ctrl, Alt and the
// keys that reached a window of this layer).
SHORT GetKeyState(int virtualKey);
// The virtual key of a Qt key (0 for none).
int VirtualKeyOf(int qtKey);

} // namespace velk::ui
