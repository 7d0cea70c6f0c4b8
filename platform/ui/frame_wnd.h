// Frame windows over Qt's main window: CFrameWnd (menu bar, accelerators, icon and title from
// resource data; control bars docked in its dock areas; the update-command-UI cycle of its menus and
// bars; command routing to the active view and child frame), CMDIFrameWnd with its MDI client over
// QMdiArea, and CMDIChildWnd, the child frames inside it.
#pragma once

#include "platform/ui/menu.h"
#include "platform/ui/wnd.h"

#include <memory>
#include <vector>

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QTimer;

#define FWS_ADDTOTITLE 0x00008000u
#define FWS_PREFIXTITLE 0x00004000u
#define MDITILE_VERTICAL 0x0000u
#define MDITILE_HORIZONTAL 0x0001u
#define MDITILE_SKIPDISABLED 0x0002u

// Control-bar styles.
#define CBRS_FLOATING 0x0001u
#define CBRS_SIZE_FIXED 0x0002u
#define CBRS_SIZE_DYNAMIC 0x0004u
#define CBRS_HIDE_INPLACE 0x0008u
#define CBRS_TOOLTIPS 0x0010u
#define CBRS_FLYBY 0x0020u
#define CBRS_FLOAT_MULTI 0x0040u
#define CBRS_BORDER_3D 0x0080u
#define CBRS_BORDER_LEFT 0x0100u
#define CBRS_BORDER_TOP 0x0200u
#define CBRS_BORDER_RIGHT 0x0400u
#define CBRS_BORDER_BOTTOM 0x0800u
#define CBRS_BORDER_ANY 0x0F00u
#define CBRS_ALIGN_LEFT 0x1000u
#define CBRS_ALIGN_TOP 0x2000u
#define CBRS_ALIGN_RIGHT 0x4000u
#define CBRS_ALIGN_BOTTOM 0x8000u
#define CBRS_ALIGN_ANY 0xF000u
#define CBRS_GRIPPER 0x00400000u
#define CBRS_NOALIGN 0x00000000u
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
// Layout modes of CalcDynamicLayout.
#define LM_STRETCH 0x01u
#define LM_HORZ 0x02u
#define LM_MRUWIDTH 0x04u
#define LM_HORZDOCK 0x08u
#define LM_VERTDOCK 0x10u
#define LM_LENGTHY 0x20u
#define LM_COMMIT 0x40u

namespace velk::ui
{

class CView;
class CFrameWnd;
class CMDIFrameWnd;

struct CCreateContext
{
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
    CView* m_pLastView = nullptr;
};

// Toolbars, status bars and dialog bars: windows a frame lays out around its client area.
class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;
    // The size the bar wants; the base answers its default size.
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horz);
    // The size for a layout mode (LM_*); the frame asks it with LM_VERTDOCK (left or right) or
    // LM_HORZDOCK | LM_HORZ (top or bottom) at each layout of a docked bar.
    virtual CSize CalcDynamicLayout(int length, DWORD mode);
    // Where the bar may dock (CBRS_ALIGN_*).
    void EnableDocking(DWORD style);
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD style) { m_dwStyle = style; }
    BOOL IsFloating() const;
    BOOL IsVisible() const;
    CFrameWnd* GetDockingFrame() const { return m_pDockSite; }
    // The update-command-UI cycle of the bar's items.
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler);

    CFrameWnd* m_pDockSite = nullptr;
    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
    CSize m_sizeDefault;
    int m_cxLeftBorder = 0;
    int m_cxRightBorder = 0;
    int m_cyTopBorder = 0;
    int m_cyBottomBorder = 0;

    // The dock the bar sits in while docked or floating (dialog bars), null for the others.
    QWidget* DockWidget() const;

protected:
    friend class CFrameWnd;
    // A bar's controls tell its owner (the frame) of what the bar itself does not handle.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    QPointer<QWidget> m_dock;
};

class CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;
    BOOL IsFrameWnd() const override { return TRUE; }

    // Makes the window with the menu, accelerators, icon and title (the first part of the string)
    // of `resourceId`, then its client area (OnCreateClient). A frame without a parent is a top-level
    // window; the first one made becomes the main window.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* parent = nullptr, CCreateContext* context = nullptr);
    // The view of `context` as the pane `id`, filling the client area.
    CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
    // Lays the control bars and the view out again (and asks docked bars their CalcDynamicLayout).
    virtual void RecalcLayout(BOOL notify = TRUE);
    virtual void ActivateFrame(int cmdShow = -1);
    void InitialUpdateFrame(void* document, BOOL makeVisible);
    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view, BOOL notify = TRUE);
    // The frame whose view commands go to: itself, or the active MDI child of an MDI frame.
    virtual CFrameWnd* GetActiveFrame();

    void EnableDocking(DWORD dockStyle);
    // dockBarId: AFX_IDW_DOCKBAR_TOP / LEFT / RIGHT / BOTTOM, 0 for the first side the bar allows.
    void DockControlBar(CControlBar* bar, UINT dockBarId = 0, const RECT* rect = nullptr);
    void FloatControlBar(CControlBar* bar, CPoint point, DWORD style = CBRS_ALIGN_TOP);
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
    CControlBar* GetControlBar(UINT id) const;
    void AddControlBar(CControlBar* bar);
    void RemoveControlBar(CControlBar* bar);

    // The status bar's message pane (pane 0 of the bar with id AFX_IDW_STATUS_BAR).
    virtual CWnd* GetMessageBar();
    void SetMessageText(LPCSTR text);
    void SetMessageText(UINT id);
    // The prompt of a command: its string up to the line break.
    virtual void GetMessageString(UINT id, CString& message) const;

    virtual void OnUpdateFrameTitle(BOOL addToTitle);
    CString GetTitle() const { return m_strTitle; }
    void SetTitle(LPCSTR title) { m_strTitle = title ? title : ""; }

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL DestroyWindow() override;
    CMenu* GetMenu() const override;
    BOOL SetMenu(CMenu* menu) override;

    // The idle cycle: the update-command-UI of every control bar (and the message pane's prompt).
    // A timer runs it while the frame is shown; tests call it.
    void OnIdleUpdateCmdUI();

    BOOL m_bAutoMenuEnable = TRUE;
    // Frames delete themselves once their window is gone, as the class library's do.
    BOOL m_bAutoDelete = TRUE;
    HACCEL m_hAccelTable = nullptr;
    UINT m_nIDHelp = 0;
    CString m_strTitle;

    QMainWindow* MainWindowWidget() const;

protected:
    virtual BOOL OnCreateClient(CREATESTRUCT* create, CCreateContext* context);
    void PostNcDestroy() override;
    // The window itself: a QMainWindow for a top-level frame, a sub-window for an MDI child.
    virtual QWidget* MakeFrameWidget(CWnd* parent);
    int OnCreate(CREATESTRUCT* create) override;
    void OnClose() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) override;
    void OnMenuSelect(UINT itemId, UINT flags, HMENU menu) override;
    BOOL OnCommandHelp(WPARAM wParam, LPARAM lParam) override;
    void OnSetFocus(CWnd* oldWnd) override;
    QWidget* ClientWidget() const override;
    const CommandMap* GetCommandMap() const override;
    static const CommandMap* FrameCommandMap();

    void OnHelp();
    void OnContextHelp();
    void OnHelpFinder();
    void OnAppExit();
    void OnBarCheck(UINT id);
    void OnUpdateControlBarMenu(CCmdUI* ui);
    // Shows `menu` as the window's menu bar (null: none).
    void ShowMenuBar(CMenu* menu);

    CView* m_pViewActive = nullptr;
    std::unique_ptr<CMenu> m_defaultMenu;
    CMenu* m_shownMenu = nullptr;
    std::vector<CControlBar*> m_bars;
    DWORD m_dockStyle = 0;
    UINT m_nIDTracking = 0;
    UINT m_nIDLastMessage = 0;
    QPointer<QWidget> m_client;
    std::unique_ptr<QTimer> m_idleTimer;
    bool m_inRecalc = false;
};

class CMDIChildWnd;

// The MDI client: the window under the child frames (QMdiArea).
class CMDIClientWnd : public CWnd
{
    DECLARE_DYNAMIC(CMDIClientWnd)
protected:
    friend class CMDIFrameWnd;
    QWidget* ClientWidget() const override;
};

class CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    // The active child frame (null for none); `maximized` tells whether it is maximised.
    CMDIChildWnd* MDIGetActive(BOOL* maximized = nullptr) const;
    void MDIActivate(CWnd* child);
    void MDICascade();
    void MDITile(int how = MDITILE_HORIZONTAL);
    void MDIIconArrange();
    void MDINext();
    void MDIMaximize(CWnd* child);
    void MDIRestore(CWnd* child);
    CMDIClientWnd* GetMDIClient() { return &m_client; }
    QMdiArea* MdiArea() const;

    CFrameWnd* GetActiveFrame() override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnUpdateFrameTitle(BOOL addToTitle) override;
    BOOL DestroyWindow() override;
    CMenu* GetMenu() const override;

    // The menu bar shows the active child's menu (its shared menu) while a child is active; a
    // maximised child adds its window menu at position 0 and its three buttons at the end, which
    // moves the frame's popups one position on.
    void UpdateMenuBar();

protected:
    friend class CMDIChildWnd;
    BOOL OnCreateClient(CREATESTRUCT* create, CCreateContext* context) override;
    const CommandMap* GetCommandMap() const override;
    void OnWindowCascade();
    void OnWindowTile();
    void OnWindowArrange();
    void OnUpdateMDIWindowCmd(CCmdUI* ui);
    void ChildActivated(QMdiSubWindow* sub);
    void ChildGone(CMDIChildWnd* child);

    CMDIClientWnd m_client;
    CMDIChildWnd* m_active = nullptr;
    CMenu* m_barMenu = nullptr;
    std::unique_ptr<CMenu> m_childItemsMenu;
    bool m_childItemsShown = false;
};

class CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    // Made inside the MDI frame `parent` (null: the main window); its menu and accelerators are
    // `resourceId`'s, the frame's shared menu while this child is active.
    BOOL LoadFrame(UINT resourceId,
                   DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* parent = nullptr, CCreateContext* context = nullptr) override;
    CMDIFrameWnd* GetMDIFrame() const { return m_mdiFrame; }
    void MDIActivate();
    void MDIDestroy() { DestroyWindow(); }
    void MDIMaximize();
    void MDIRestore();
    void ActivateFrame(int cmdShow = -1) override;
    BOOL DestroyWindow() override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    // The menu and accelerators the frame shows while this child is active.
    HMENU m_hMenuShared = nullptr;

    // The restored rectangle, in the MDI client's coordinates, kept while minimised or maximised.
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const override;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement) override;

protected:
    friend class CMDIFrameWnd;
    friend class CFrameWnd;
    virtual void OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* MakeFrameWidget(CWnd* parent) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnMove(int x, int y) override;
    void OnClose() override;

    CMDIFrameWnd* m_mdiFrame = nullptr;
    std::unique_ptr<CMenu> m_sharedMenu;
    CRect m_restored;
};

} // namespace velk::ui
