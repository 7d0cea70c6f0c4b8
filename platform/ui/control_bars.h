// The control bars of a frame: the toolbar (buttons from a toolbar resource and its bitmap, tips and
// fly-by prompts from the commands' strings, enabled and checked by the idle update-command-UI
// cycle), the status bar (panes laid out as the class library lays them out, owner-drawn panes, pane
// icons and tips) and the dialog bar (a template's controls in a dockable bar).
//
// Status-bar geometry: the panes follow one another from the left border (0), each as wide as its
// width plus 6 pixels of pane border, with 2 pixels between panes and 2 above and below; a pane with
// SBPS_STRETCH takes what the bar has left over. GetItemRect answers each pane's rectangle.
#pragma once

#include "platform/ui/frame_wnd.h"

#include <vector>

class QMainWindow;

#define TBSTYLE_BUTTON 0x0000u
#define TBSTYLE_SEP 0x0001u
#define TBSTYLE_CHECK 0x0002u
#define TBSTYLE_TOOLTIPS 0x0100u
#define TBSTYLE_WRAPABLE 0x0200u
#define TBSTYLE_FLAT 0x0800u
#define TBSTYLE_LIST 0x1000u
#define TBSTYLE_TRANSPARENT 0x8000u
#define TBBS_BUTTON 0x0000u
#define TBBS_SEPARATOR 0x0001u
#define TBBS_CHECKBOX 0x0002u
#define TBBS_CHECKED 0x0100u
#define TBBS_DISABLED 0x0400u

#define SBPS_NORMAL 0x0000u
#define SBPS_NOBORDERS 0x0100u
#define SBPS_POPOUT 0x0200u
#define SBPS_OWNERDRAW 0x1000u
#define SBPS_DISABLED 0x04000000u
#define SBPS_STRETCH 0x08000000u
#define SBT_OWNERDRAW 0x1000u
#define SBT_NOBORDERS 0x0100u
#define SBT_POPOUT 0x0200u
#define SBARS_SIZEGRIP 0x0100u
#define SBARS_TOOLTIPS 0x0800u

namespace velk::ui
{

class CToolBar;
class CStatusBar;

class CToolBarCtrl
{
public:
    explicit CToolBarCtrl(CToolBar& bar) : m_bar(bar) {}
    BOOL DeleteButton(int index);
    int GetButtonCount() const;
    BOOL EnableButton(int id, BOOL enable = TRUE);
    BOOL CheckButton(int id, BOOL check = TRUE);
    BOOL IsButtonEnabled(int id) const;
    BOOL IsButtonChecked(int id) const;

private:
    CToolBar& m_bar;
};

class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;
    // A toolbar of `parent` (a frame), at the side its alignment style says; borders as the class
    // library's (left, top, right, bottom).
    BOOL CreateEx(CWnd* parent, DWORD controlStyle = TBSTYLE_FLAT,
                  DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect borders = CRect(0, 0, 0, 0),
                  UINT id = AFX_IDW_TOOLBAR);
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
    // The buttons of toolbar resource `id`, pictures from the bitmap of the same id; the ones before go.
    BOOL LoadToolBar(UINT id);
    int GetCount() const;
    int CommandToIndex(UINT id) const;
    // 0 for a separator.
    UINT GetItemID(int index) const;
    UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, UINT style);
    void GetItemRect(int index, RECT* rect) const;
    CToolBarCtrl& GetToolBarCtrl() { return m_ctrl; }
    // The tip and the fly-by prompt of a button: the command's string after and before its line break.
    CString GetButtonTip(int index) const;

    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    void DockIn(QMainWindow* main, Qt::DockWidgetArea area);

private:
    friend class CToolBarCtrl;
    QAction* ActionAt(int index) const;
    CToolBarCtrl m_ctrl;
};

class CStatusBarCtrl
{
public:
    explicit CStatusBarCtrl(CStatusBar& bar) : m_bar(bar) {}
    BOOL SetIcon(int pane, HICON icon);
    HICON GetIcon(int pane) const;
    void SetTipText(int pane, LPCSTR text);
    CString GetTipText(int pane) const;
    void SetMinHeight(int height);
    BOOL GetBorders(int& horizontal, int& vertical, int& between) const;
    BOOL SetText(LPCSTR text, int pane, int type);
    BOOL GetRect(int pane, RECT* rect) const;

private:
    CStatusBar& m_bar;
};

class CStatusBar : public CControlBar
{
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT id = AFX_IDW_STATUS_BAR);
    BOOL CreateEx(CWnd* parent, DWORD controlStyle = 0, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                  UINT id = AFX_IDW_STATUS_BAR);
    // One pane per id: ID_SEPARATOR an empty pane of width 0, any other id a pane with its string,
    // as wide as the string.
    BOOL SetIndicators(const UINT* ids, int count);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    UINT GetPaneStyle(int index) const;
    void SetPaneStyle(int index, UINT style);
    BOOL SetPaneText(int index, LPCSTR text, BOOL update = TRUE);
    CString GetPaneText(int index) const;
    void GetItemRect(int index, RECT* rect) const;
    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    CStatusBarCtrl& GetStatusBarCtrl() { return m_ctrl; }

    // An owner-drawn pane (SBPS_OWNERDRAW) paints here; the base draws nothing.
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    struct Pane
    {
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        CString text;
        CString tip;
        HICON icon = nullptr;
    };
    const std::vector<Pane>& Panes() const { return m_panes; }
    // The panes' rectangles as laid out now.
    std::vector<CRect> PaneRects() const;

private:
    friend class CStatusBarCtrl;
    friend class CStatusBarWidget;
    std::vector<Pane> m_panes;
    int m_minHeight = 0;
    CStatusBarCtrl m_ctrl;
};

class CDialogBar : public CControlBar
{
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar();
    ~CDialogBar() override;
    // The template's controls in a bar of `parent` (a frame); style CBRS_LEFT / CBRS_TOP ... puts it
    // at that side. m_sizeDefault is the template's size.
    BOOL Create(CWnd* parent, UINT templateId, UINT style, UINT id);
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

protected:
    const DialogTemplate* m_template = nullptr;
    bool m_adjusting = false;
};

} // namespace velk::ui
