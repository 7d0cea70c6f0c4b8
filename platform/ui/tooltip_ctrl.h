// Tool tips: a tip window that shows a tool's text after the initial delay while the mouse rests on
// the tool, and hides it after the auto-pop delay, on a click or when the mouse leaves. A tool is a
// window (or a rectangle of one); a disabled window gets no mouse messages of its own, so the tip
// also watches the tool's widget itself, and RelayEvent takes the messages a dialog sees first.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/messages.h"
#include "platform/ui/geometry.h"

#include <QFrame>
#include <QPointer>

#include <memory>
#include <vector>

class QLabel;
class QWidget;

#define TTS_ALWAYSTIP 0x01u
#define TTS_NOPREFIX 0x02u
#define TTDT_AUTOMATIC 0
#define TTDT_RESHOW 1
#define TTDT_AUTOPOP 2
#define TTDT_INITIAL 3
#define TTI_NONE 0
#define TTI_INFO 1
#define TTI_WARNING 2
#define TTI_ERROR 3
// The parent hears of a tip that hides (WM_NOTIFY).
#define TTN_POP (0u - 522u)

namespace velk::ui
{

class CWnd;

class CToolTipCtrl
{
public:
    CToolTipCtrl();
    ~CToolTipCtrl();
    CToolTipCtrl(const CToolTipCtrl&) = delete;
    CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;

    BOOL Create(CWnd* parent, DWORD style = 0);
    // An inactive tip shows nothing.
    void Activate(BOOL activate);
    // The whole window (rect null or empty) or a rectangle of its client area.
    BOOL AddTool(CWnd* tool, LPCSTR text, const RECT* rect = nullptr, UINT_PTR toolId = 0);
    void DelTool(CWnd* tool, UINT_PTR toolId = 0);
    void UpdateTipText(LPCSTR text, CWnd* tool, UINT_PTR toolId = 0);
    // TTDT_INITIAL, TTDT_AUTOPOP (TTDT_AUTOMATIC sets both from one value as the system does).
    void SetDelayTime(DWORD which, int milliseconds);
    int GetDelayTime(DWORD which) const;
    // Answers the width before; -1: no limit.
    int SetMaxTipWidth(int width);
    BOOL SetTitle(UINT icon, LPCSTR title);
    // A mouse message of a window of the dialog: moves over a tool start its tip, a click hides it.
    void RelayEvent(MSG* msg);
    void Pop();
    // The colour of the tip's text.
    void SetTipTextColor(COLORREF color);
    COLORREF GetTipTextColor() const { return m_textColor; }
    // A tracking tip: a tool's text shown at once where TrackPosition places it (screen coordinates),
    // without delays, until TrackActivate(FALSE).
    void TrackActivate(BOOL activate, CWnd* tool, UINT_PTR toolId = 0);
    void TrackPosition(int x, int y);

    int GetToolCount() const { return static_cast<int>(m_tools.size()); }
    // What shows now, for the program's tests and pictures.
    bool IsTipShown() const;
    CString GetShownText() const;
    QWidget* TipWindow() const;

private:
    struct Tool
    {
        QPointer<QWidget> widget;
        CWnd* wnd = nullptr;
        UINT_PTR id = 0;
        CRect rect;
        CString text;
    };
    class Watcher;
    static void OnTimer(HWND, UINT, UINT_PTR timer, DWORD);
    void MouseAt(int tool);
    void Show(int tool);
    void StopTimers();
    int ToolAt(const QPoint& global) const;

    // Owned by the parent's widget when it has one, which may go first.
    QPointer<QFrame> m_tip;
    QLabel* m_icon = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_text = nullptr;
    std::unique_ptr<Watcher> m_watcher;
    int FindTool(CWnd* tool, UINT_PTR toolId) const;

    CWnd* m_parent = nullptr;
    std::vector<Tool> m_tools;
    COLORREF m_textColor = 0;
    bool m_tracking = false;
    QPoint m_trackAt;
    int m_current = -1; // the tool the mouse rests on
    bool m_active = true;
    int m_initial = 500;
    int m_autoPop = 5000;
    int m_maxWidth = -1;
    UINT_PTR m_initialTimer = 0;
    UINT_PTR m_popTimer = 0;
};

} // namespace velk::ui
