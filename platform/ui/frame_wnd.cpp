/*
 * Gives the class library's frame windows a Qt body: a QMainWindow with dockable bars, an MDI
 * frame around a QMdiArea and MDI children as its sub-windows. LoadFrame makes and attaches the
 * widget, loads what belongs to the resource id and sends WM_CREATE, from which the view or the
 * MDI client is made. Commands go down to the active child and view first, then to the frame and
 * the application. The MDI frame's m_active decides routing, title and menu bar, so each change of
 * activation passes through ChildActivated or ChildGone. DestroyWindow undoes it all and may
 * delete the object at its end.
 */
#include "platform/ui/frame_wnd.h"

#include "platform/ui/control_bars.h"
#include "platform/ui/cursors.h"
#include "platform/ui/help.h"
#include "platform/ui/icons.h"
#include "platform/ui/internal/wnd_bridge.h"
#include "platform/ui/text_1252.h"
#include "platform/ui/ui_app.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"

#include <QAction>
#include <QDockWidget>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <set>

namespace velk::ui
{
namespace
{

// Marks the menu items UpdateMenuBar adds for a maximised child, so that it can tell them from the
// menu's own when it takes them out again.
constexpr char kExtraProperty[] = "velkMdiExtra";
constexpr int kIdleUpdateMs = 250;
#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_CONTROLBAR_LAST 0xE8FF
#define SC_MINIMIZE 0xF020
#define SC_CLOSE 0xF060
#define SC_RESTORE 0xF120

// Frame and prompt strings hold several parts separated by line ends: "Ready\nTip" gives "Ready",
// and a text without a line end is returned whole.
CString FirstPart(const CString& text)
{
    const int end = text.Find('\n');
    return end < 0 ? text : text.Left(end);
}

} // namespace

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CMDIClientWnd, CWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

// ---- control bars ----

CControlBar::CControlBar() = default;

// The frame holds plain pointers to its bars, so a bar that goes first takes itself off the list.
// When the frame goes first, it clears m_pDockSite and this step is skipped.
CControlBar::~CControlBar()
{
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
    if (m_dock)
        m_dock->deleteLater();
}

// The default size counts as set when either side is non-zero; otherwise the bar keeps its present
// window size.
CSize CControlBar::CalcFixedLayout(BOOL, BOOL)
{
    if (m_sizeDefault.cx || m_sizeDefault.cy)
        return m_sizeDefault;
    RECT window;
    GetWindowRect(&window);
    return CSize(window.right - window.left, window.bottom - window.top);
}

CSize CControlBar::CalcDynamicLayout(int, DWORD mode)
{
    return CalcFixedLayout((mode & LM_STRETCH) != 0, (mode & LM_HORZ) != 0);
}

// The style is remembered for DockControlBar, which combines it with the frame's. A bar without a
// QDockWidget takes just this note of it.
void CControlBar::EnableDocking(DWORD style)
{
    m_dwDockStyle = style & CBRS_ALIGN_ANY;
    if (auto* dock = qobject_cast<QDockWidget*>(m_dock.data()))
    {
        Qt::DockWidgetAreas areas;
        if (style & CBRS_ALIGN_LEFT)
            areas |= Qt::LeftDockWidgetArea;
        if (style & CBRS_ALIGN_RIGHT)
            areas |= Qt::RightDockWidgetArea;
        if (style & CBRS_ALIGN_TOP)
            areas |= Qt::TopDockWidgetArea;
        if (style & CBRS_ALIGN_BOTTOM)
            areas |= Qt::BottomDockWidgetArea;
        dock->setAllowedAreas(areas);
    }
}

BOOL CControlBar::IsFloating() const
{
    auto* dock = qobject_cast<QDockWidget*>(m_dock.data());
    return dock && dock->isFloating() ? TRUE : FALSE;
}

BOOL CControlBar::IsVisible() const
{
    return IsWindowVisible();
}

QWidget* CControlBar::DockWidget() const
{
    return m_dock;
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    {
        // The bar's own handlers first (and a drawn item reflected to its control), then its owner.
        if (message == WM_DRAWITEM)
        {
            auto* item = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
            if (item && item->hwndItem != GetSafeHwnd())
                return CWnd::WindowProc(message, wParam, lParam);
            return CWnd::WindowProc(message, wParam, lParam);
        }
        if (message == WM_COMMAND && CWnd::OnCommand(wParam, lParam))
            return TRUE;
        if (message == WM_NOTIFY)
        {
            LRESULT result = 0;
            if (CWnd::OnNotify(wParam, lParam, &result))
                return result;
        }
        // A bar that is its own owner must not send to itself, or the message would come back here
        // without end.
        CWnd* owner = GetOwner();
        return owner && owner != this ? owner->SendMessage(message, wParam, lParam) : 0;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

// ---- CFrameWnd ----

namespace
{

// The top-level frame's window. Its geometry outside is the frame's window rectangle; the status
// bar, toolbars and dock areas lie inside its client area, as the class library's bars do.
class CFrameWidget : public QMainWindow
{
public:
    CFrameWidget()
    {
        setDockOptions(QMainWindow::AnimatedDocks);
        // An empty central widget marks the room the bars leave. RecalcLayout lays the view over
        // its geometry, and an MDI frame puts its QMdiArea in its place.
        auto* central = new QWidget(this);
        setCentralWidget(central);
    }
};

} // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    // Bars may outlive the frame; without this their destructors would call RemoveControlBar on a
    // frame that is gone.
    for (CControlBar* bar : m_bars)
        bar->m_pDockSite = nullptr;
    m_bars.clear();
    m_idleTimer.reset();
}

// Null for an MDI child, whose widget is a QMdiSubWindow. The methods below use that to tell the
// two kinds of frame apart.
QMainWindow* CFrameWnd::MainWindowWidget() const
{
    return qobject_cast<QMainWindow*>(m_widget.data());
}

QWidget* CFrameWnd::MakeFrameWidget(CWnd*)
{
    return new CFrameWidget();
}

QWidget* CFrameWnd::ClientWidget() const
{
    if (m_client)
        return m_client;
    return m_widget;
}

// Everything the frame draws from its resource id is in place before WM_CREATE is sent, so that
// handlers find title, accelerators and menu ready. The frame is shown last, after title and
// layout are right.
BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    // A frame that already has a window is refused, and so is a call without a GUI thread.
    if (GetSafeHwnd() || !HasGuiThread())
        return FALSE;
    m_nIDHelp = resourceId;
    CString full;
    if (LoadResourceString(AfxGetResourceHandle(), resourceId, full))
        m_strTitle = FirstPart(full);
    QWidget* widget = MakeFrameWidget(parent);
    if (!widget)
        return FALSE;
    // An MDI child hangs on the MDI client and not on the frame itself. For a top-level frame
    // there is no parent, and the window passed in becomes its owner further down.
    CWnd* attachParent = nullptr;
    if (auto* child = dynamic_cast<CMDIChildWnd*>(this); child && child->m_mdiFrame)
        attachParent = child->m_mdiFrame->GetMDIClient();
    // WS_VISIBLE is held back here and honoured at the end, or the window would appear before it
    // has its contents.
    if (!Attach(widget, 0, attachParent, style & ~WS_VISIBLE, 0))
    {
        delete widget;
        return FALSE;
    }
    if (!attachParent)
        m_owner = parent;
    if (HICON icon = ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(resourceId), IMAGE_ICON, 0, 0, 0))
    {
        SetIcon(IconImage(icon));
        DestroyIcon(icon);
    }
    m_hAccelTable = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(resourceId));
    // A child's menu does not appear in the child: CMDIChildWnd::LoadFrame keeps it for the MDI
    // frame's bar.
    if (!dynamic_cast<CMDIChildWnd*>(this))
    {
        auto menu = std::make_unique<CMenu>();
        if (menu->LoadMenu(resourceId))
        {
            m_defaultMenu = std::move(menu);
            SetMenu(m_defaultMenu.get());
        }
    }
    SetWindowText(m_strTitle);
    CREATESTRUCT create{};
    create.lpCreateParams = context;
    create.style = static_cast<LONG>(style);
    create.lpszName = m_strTitle;
    create.hwndParent = parent ? parent->GetSafeHwnd() : nullptr;
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1)
    {
        // A frame whose creation failed is taken down, not deleted: its maker decides.
        const BOOL autoDelete = m_bAutoDelete;
        // With m_bAutoDelete on, DestroyWindow would reach "delete this" in PostNcDestroy, and the
        // lines after it would touch a dead object.
        m_bAutoDelete = FALSE;
        DestroyWindow();
        m_bAutoDelete = autoDelete;
        return FALSE;
    }
    OnUpdateFrameTitle(TRUE);
    RecalcLayout();
    if (style & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    // Stands in for the idle loop that refreshes the bars' state: every kIdleUpdateMs, as long as
    // the window is visible. DestroyWindow stops it, since the callback uses this frame.
    if (!m_idleTimer)
    {
        m_idleTimer = std::make_unique<QTimer>();
        QObject::connect(m_idleTimer.get(), &QTimer::timeout,
                         [this]
                         {
                             if (IsWindowVisible())
                                 OnIdleUpdateCmdUI();
                         });
        m_idleTimer->start(kIdleUpdateMs);
    }
    return TRUE;
}

// -1 is the answer that makes LoadFrame give up, so a client that cannot be made fails the whole
// frame.
int CFrameWnd::OnCreate(CREATESTRUCT* create)
{
    auto* context = create ? static_cast<CCreateContext*>(create->lpCreateParams) : nullptr;
    return OnCreateClient(create, context) ? 0 : -1;
}

// A frame without a view class is allowed and simply has no view.
BOOL CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext* context)
{
    if (context && context->m_pNewViewClass)
        return CreateView(context, AFX_IDW_PANE_FIRST) ? TRUE : FALSE;
    return TRUE;
}

// Makes the view from its runtime class. An object that is not a CView is deleted and null
// returned. The default id, AFX_IDW_PANE_FIRST, is how RecalcLayout and InitialUpdateFrame find
// the view again.
CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id)
{
    if (!context || !context->m_pNewViewClass)
        return nullptr;
    CObject* made = context->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CView*>(made);
    if (!view)
    {
        delete made;
        return nullptr;
    }
    QWidget* client = ClientWidget();
    const RECT area{0, 0, client ? client->width() : 0, client ? client->height() : 0};
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, area, this, id, context))
    {
        // A view that could not make its window is gone (the class library's views delete themselves).
        delete view;
        return nullptr;
    }
    return view;
}

// Sizes the docked bars, lets Qt lay out the rest and then fits the view into what remains. The
// bars must come first, because the view's room depends on them.
void CFrameWnd::RecalcLayout(BOOL)
{
    // Setting sizes below can bring on a resize, and OnSize calls back here; the flag stops that
    // circle.
    if (m_inRecalc || !m_widget)
        return;
    m_inRecalc = true;
    QMainWindow* main = MainWindowWidget();
    for (CControlBar* bar : m_bars)
    {
        auto* dock = qobject_cast<QDockWidget*>(bar->m_dock.data());
        if (!dock || !main)
            continue;
        // A floating bar takes no room from the frame and keeps the size FloatControlBar gave it.
        if (dock->isFloating())
            continue;
        const Qt::DockWidgetArea area = main->dockWidgetArea(dock);
        const bool vertical = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
        // A bar on the left or right has its width fixed and one at the top or bottom its height;
        // Qt stretches the other side along the edge.
        const CSize size = bar->CalcDynamicLayout(-1, vertical ? LM_VERTDOCK : LM_HORZDOCK | LM_HORZ);
        if (vertical)
            dock->setFixedWidth(std::max<LONG>(0, size.cx));
        else
            dock->setFixedHeight(std::max<LONG>(0, size.cy));
    }
    // Forces the pending layout now. The central widget's geometry read below would otherwise
    // still be the one from before the bars changed.
    if (main && main->layout())
        main->layout()->activate();
    // The view fills what the bars leave.
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST); pane && pane->GetWidget())
    {
        // Three cases: a plain frame's view covers the central widget's place, a QMdiArea is
        // itself the central widget and is left to Qt, and an MDI child, having no main window,
        // gives its view the whole client area.
        if (main && main->centralWidget() && !qobject_cast<QMdiArea*>(main->centralWidget()))
            pane->GetWidget()->setGeometry(main->centralWidget()->geometry());
        else if (!main && ClientWidget())
            pane->GetWidget()->setGeometry(ClientWidget()->rect());
    }
    m_inRecalc = false;
}

void CFrameWnd::ActivateFrame(int cmdShow)
{
    // -1 means the caller has no wish: a minimised frame is restored, any other shown as it is.
    if (cmdShow == -1)
        cmdShow = IsIconic() ? SW_RESTORE : SW_SHOW;
    ShowWindow(cmdShow);
    if (m_widget)
    {
        m_widget->raise();
        m_widget->activateWindow();
    }
}

void CFrameWnd::InitialUpdateFrame(void*, BOOL makeVisible)
{
    if (CView* view = dynamic_cast<CView*>(GetDlgItem(AFX_IDW_PANE_FIRST)))
    {
        // The view gets its first update before it is activated and before the frame shows, so it
        // has its contents when it first appears. A view that was made active earlier keeps its
        // place.
        view->OnInitialUpdate();
        if (!m_pViewActive)
            SetActiveView(view);
    }
    if (makeVisible)
        ActivateFrame();
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify)
{
    CView* old = m_pViewActive;
    if (view == old)
        return;
    // Emptied while the old view is told, so that a command sent from its handler is not routed
    // back to a view that is leaving. `notify` governs just the call to the new view; the old one
    // hears of it either way.
    m_pViewActive = nullptr;
    if (old)
        old->OnActivateView(FALSE, view, old);
    m_pViewActive = view;
    if (view && notify)
        view->OnActivateView(TRUE, view, old);
}

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

void CFrameWnd::EnableDocking(DWORD dockStyle)
{
    m_dockStyle = dockStyle & CBRS_ALIGN_ANY;
    if (QMainWindow* main = MainWindowWidget())
        main->setDockNestingEnabled(false);
}

void CFrameWnd::DockControlBar(CControlBar* bar, UINT dockBarId, const RECT*)
{
    QMainWindow* main = MainWindowWidget();
    if (!bar || !main)
        return;
    AddControlBar(bar);
    // A named dock bar decides the side outright. Otherwise the sides common to bar and frame
    // count, in the order top, bottom, left: a bar that allows left and top in a frame that allows
    // all goes to the top. The right side takes whatever is left over.
    DWORD align = bar->m_dwDockStyle & m_dockStyle;
    switch (dockBarId)
    {
    case AFX_IDW_DOCKBAR_LEFT:
        align = CBRS_ALIGN_LEFT;
        break;
    case AFX_IDW_DOCKBAR_RIGHT:
        align = CBRS_ALIGN_RIGHT;
        break;
    case AFX_IDW_DOCKBAR_TOP:
        align = CBRS_ALIGN_TOP;
        break;
    case AFX_IDW_DOCKBAR_BOTTOM:
        align = CBRS_ALIGN_BOTTOM;
        break;
    default:
        break;
    }
    const Qt::DockWidgetArea area = (align & CBRS_ALIGN_TOP)      ? Qt::TopDockWidgetArea
                                    : (align & CBRS_ALIGN_BOTTOM) ? Qt::BottomDockWidgetArea
                                    : (align & CBRS_ALIGN_LEFT)   ? Qt::LeftDockWidgetArea
                                                                  : Qt::RightDockWidgetArea;
    // A bar with its own QDockWidget is placed here; a toolbar has another kind of widget and
    // docks itself.
    if (auto* dock = qobject_cast<QDockWidget*>(bar->m_dock.data()))
    {
        dock->setFloating(false);
        main->addDockWidget(area, dock);
        dock->show();
    }
    else if (auto* tools = dynamic_cast<CToolBar*>(bar))
        tools->DockIn(main, area);
    RecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* bar, CPoint point, DWORD)
{
    auto* dock = bar ? qobject_cast<QDockWidget*>(bar->m_dock.data()) : nullptr;
    if (!dock)
        return;
    dock->setFloating(true);
    dock->move(point.x, point.y);
    const CSize size = bar->CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH);
    // RecalcLayout fixed one side while the bar was docked, which sets both minimum and maximum;
    // unless they are lifted, the resize would have no effect on that side.
    dock->setMinimumSize(0, 0);
    dock->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dock->resize(size.cx, size.cy);
    dock->show();
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL)
{
    if (!bar)
        return;
    // The dock widget is hidden together with the bar in it. Hiding the bar alone would leave an
    // empty dock in the frame.
    QWidget* shown = bar->m_dock ? bar->m_dock.data() : bar->GetWidget();
    if (shown)
        shown->setVisible(show != FALSE);
    RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const
{
    for (CControlBar* bar : m_bars)
        if (static_cast<UINT>(bar->GetDlgCtrlID()) == id)
            return bar;
    return nullptr;
}

// Adding a bar twice does nothing the second time, so DockControlBar can call this on each
// docking. The list and m_pDockSite are set together, as the bar's destructor finds the list
// through that pointer.
void CFrameWnd::AddControlBar(CControlBar* bar)
{
    if (bar && std::find(m_bars.begin(), m_bars.end(), bar) == m_bars.end())
    {
        m_bars.push_back(bar);
        bar->m_pDockSite = this;
    }
}

void CFrameWnd::RemoveControlBar(CControlBar* bar)
{
    m_bars.erase(std::remove(m_bars.begin(), m_bars.end(), bar), m_bars.end());
}

CWnd* CFrameWnd::GetMessageBar()
{
    return GetControlBar(AFX_IDW_STATUS_BAR);
}

void CFrameWnd::SetMessageText(LPCSTR text)
{
    if (CWnd* bar = GetMessageBar())
        bar->SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
    // A free text belongs to no id.
    m_nIDLastMessage = 0;
}

void CFrameWnd::SetMessageText(UINT id)
{
    // An id of 0, or one without a string, clears the message bar.
    CString message;
    if (id)
        GetMessageString(id, message);
    SetMessageText(message);
    // Must follow the call above, which resets m_nIDLastMessage to 0. m_nIDTracking is what
    // OnCommandHelp later takes as the command to explain.
    m_nIDLastMessage = id;
    m_nIDTracking = id;
}

void CFrameWnd::GetMessageString(UINT id, CString& message) const
{
    CString full;
    message.Empty();
    if (LoadResourceString(AfxGetResourceHandle(), id, full))
        message = FirstPart(full);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL)
{
    SetWindowText(m_strTitle);
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // The active view first, then the frame itself, then the application.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    if (CWinApp* app = AfxGetApp(); app && app->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    return FALSE;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg)
{
    // TRUE means the key was used up as an accelerator and must not be handled further.
    if (msg && msg->message == WM_KEYDOWN && m_hAccelTable &&
        ::TranslateAccelerator(m_hWnd, m_hAccelTable, msg))
        return TRUE;
    return FALSE;
}

// Takes the window down from the inside out: handlers, children, bars, menu, widget. A second call
// finds neither handle nor widget and answers FALSE.
BOOL CFrameWnd::DestroyWindow()
{
    if (!m_hWnd && !m_widget)
        return FALSE;
    // Noted before anything is taken apart, for use at the very end.
    const bool main = AfxGetMainWnd() == this;
    if (m_idleTimer)
        m_idleTimer->stop();
    if (m_hWnd)
        ::DestroyWindow(m_hWnd); // WM_DESTROY while the children are still there
    // The loop runs over its own copy, as destroying a child can change the frame's list. Children
    // in m_owned are passed over because clearing m_owned disposes of them.
    const std::vector<CWnd*> children = Children();
    for (CWnd* child : children)
        if (std::none_of(m_owned.begin(), m_owned.end(), [child](const auto& o) { return o.get() == child; }))
            child->DestroyWindow();
    m_owned.clear();
    m_pViewActive = nullptr;
    for (CControlBar* bar : m_bars)
    {
        if (bar->m_dock)
            bar->m_dock->deleteLater();
        // The bar objects belong to others and stay; only their dock widgets go. Their link to the
        // frame is cut so that they do not call back.
        bar->m_pDockSite = nullptr;
    }
    m_bars.clear();
    // Comes before m_defaultMenu is released, since the menu shown may be that very one.
    if (m_shownMenu)
        SetMenuOwner(*m_shownMenu, nullptr);
    m_shownMenu = nullptr;
    m_menu = nullptr;
    m_defaultMenu.reset();
    DetachWidgetLater();
    if (main)
    {
        // The end of the main window is the end of the program's message loop.
        AfxForgetMainWnd(this);
        ::PostQuitMessage(0);
    }
    // Last, because PostNcDestroy may delete this object. Nothing after it may touch a member.
    PostNcDestroy();
    return TRUE;
}

void CFrameWnd::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

void CFrameWnd::OnClose()
{
    DestroyWindow();
}

void CFrameWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // A minimised frame has no room to lay out, and sizes worked out from it would be wrong for
    // the bars and the view.
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd*)
{
    // The frame has no use for the keyboard itself and hands the focus on to its view.
    if (m_pViewActive)
        m_pViewActive->SetFocus();
}

CMenu* CFrameWnd::GetMenu() const
{
    return m_menu;
}

BOOL CFrameWnd::SetMenu(CMenu* menu)
{
    m_menu = menu;
    ShowMenuBar(menu);
    return TRUE;
}

// Shows a menu's items in Qt's menu bar and keeps the two in step. m_menu, the frame's own menu,
// is left alone: UpdateMenuBar calls this with a child's menu as well. Null hides the bar.
void CFrameWnd::ShowMenuBar(CMenu* menu)
{
    QMainWindow* main = MainWindowWidget();
    if (!main)
        return;
    // The hook of the menu that leaves must go, or a later change to it would fill the bar with
    // its items again.
    if (m_shownMenu && m_shownMenu != menu)
        SetMenuChangeHook(*m_shownMenu, nullptr);
    m_shownMenu = menu;
    QMenuBar* bar = main->menuBar();
    // The bar holds the menu's own QAction objects, not copies, so it needs filling again just
    // when items come or go. It serves for the first filling and then as the menu's change hook.
    auto mirror = [bar, menu]()
    {
        for (QAction* action : bar->actions())
            bar->removeAction(action);
        if (QMenu* items = menu ? menu->GetQMenu() : nullptr)
            bar->addActions(items->actions());
    };
    mirror();
    bar->setVisible(menu != nullptr);
    if (!menu)
        return;
    SetMenuOwner(*menu, m_hWnd);
    SetMenuChangeHook(*menu, mirror);
    // The property makes sure the signal is connected once, though this method runs at each change
    // of menu. The handler reads m_shownMenu when it runs and so serves later menus too.
    if (!bar->property("velkHover").isValid())
    {
        bar->setProperty("velkHover", true);
        QObject::connect(bar, &QMenuBar::hovered, bar,
                         [this, bar](QAction* action)
                         {
                             CMenu* shown = m_shownMenu;
                             if (!shown || !action)
                                 return;
                             const QList<QAction*> items = shown->GetQMenu()->actions();
                             const UINT index = static_cast<UINT>(items.indexOf(action));
                             SendMessage(WM_MENUSELECT, MAKEWPARAM(index, MF_POPUP | MF_HILITE),
                                         reinterpret_cast<LPARAM>(shown->GetSafeHmenu()));
                             static_cast<void>(bar);
                         });
    }
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL sysMenu)
{
    if (sysMenu || !popup)
        return;
    // The update-command-UI cycle: every item asks the routing for its state; an item nobody sets
    // is enabled exactly when some handler runs it.
    CCmdUI state;
    state.m_pMenu = popup;
    state.m_nIndexMax = popup->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex)
    {
        state.m_nID = popup->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0)
            continue;
        // The id of an item that opens a popup. It has no command of its own, so its submenu's
        // first one is borrowed; a submenu that is empty or starts with a separator or another
        // popup is skipped.
        if (state.m_nID == 0xFFFFFFFFu)
        {
            // A popup item takes the state of its first item's command.
            state.m_pSubMenu = popup->GetSubMenu(static_cast<int>(state.m_nIndex));
            if (!state.m_pSubMenu || (state.m_nID = state.m_pSubMenu->GetMenuItemID(0)) == 0 ||
                state.m_nID == 0xFFFFFFFFu)
                continue;
            state.DoUpdate(this, FALSE);
        }
        else
        {
            state.m_pSubMenu = nullptr;
            // Ids from 0xF000 up, such as the SC_ items UpdateMenuBar adds, are not disabled for
            // want of a handler.
            state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        }
        // Handlers may have added or removed items.
        const UINT count = popup->GetMenuItemCount();
        // Say the handler for index 2 of 5 items deletes its own item: the count is 4, the index
        // goes back to 1, and the loop's step brings it to 2 again, where the next item now
        // stands. The inner loop steps over items that carry the id just handled.
        if (count < state.m_nIndexMax)
        {
            state.m_nIndex -= (state.m_nIndexMax - count);
            while (state.m_nIndex < count &&
                   popup->GetMenuItemID(static_cast<int>(state.m_nIndex)) == state.m_nID)
                ++state.m_nIndex;
        }
        state.m_nIndexMax = count;
    }
}

void CFrameWnd::OnMenuSelect(UINT itemId, UINT flags, HMENU)
{
    if (flags == 0xFFFF)
    {
        // The menu closed: the idle prompt again.
        SetMessageText(AFX_IDS_IDLEMESSAGE);
        return;
    }
    if (itemId == 0 || (flags & (MF_SEPARATOR | MF_POPUP)))
        return; // a popup's own prompt is its owner's to give
    // This also sets m_nIDTracking, so a help request made while the item is highlighted finds its
    // command.
    SetMessageText(itemId);
}

BOOL CFrameWnd::OnCommandHelp(WPARAM, LPARAM lParam)
{
    DWORD context = static_cast<DWORD>(lParam);
    // Without a context from the sender, the command last highlighted is explained; when there is
    // none or the idle prompt is showing, the frame's own resource id stands in for it.
    if (!context)
        context = m_nIDTracking && m_nIDTracking != AFX_IDS_IDLEMESSAGE ? HID_BASE_COMMAND + m_nIDTracking
                                                                        : HID_BASE_RESOURCE + m_nIDHelp;
    if (!context)
        return FALSE;
    ShowApplicationHelp(context);
    return TRUE;
}

// The first window that answers non-zero ends the search. The general topic opens when no window
// has help to give.
void CFrameWnd::OnHelp()
{
    // As the class library: whoever tracks the mouse, then the windows from the focus up, then the
    // frame itself give their help.
    for (CWnd* w = CWnd::GetCapture(); w; w = w->GetParent())
        if (w->SendMessage(WM_COMMANDHELP, 0, 0))
            return;
    for (CWnd* w = CWnd::GetFocus(); w; w = w->GetParent())
        if (w->SendMessage(WM_COMMANDHELP, 0, 0))
            return;
    if (CWnd* top = GetTopLevelParent(); top && top->SendMessage(WM_COMMANDHELP, 0, 0))
        return;
    ShowApplicationHelp(0, HH_DISPLAY_TOPIC);
}

void CFrameWnd::OnContextHelp()
{
    // The help of the window under the next click, as the class library's help mode gives it.
    for (CWnd* w = CWnd::GetFocus(); w; w = w->GetParent())
        if (w->SendMessage(WM_COMMANDHELP, 0, 0))
            return;
    OnCommandHelp(0, 0);
}

void CFrameWnd::OnHelpFinder()
{
    ShowApplicationHelp(0, HH_DISPLAY_TOPIC);
}

void CFrameWnd::OnAppExit()
{
    // Goes through WM_CLOSE, so that leaving by the menu meets the same close handling as the
    // window's close button.
    SendMessage(WM_CLOSE);
}

void CFrameWnd::OnBarCheck(UINT id)
{
    // The command's id is the bar's own control id, which is why one handler serves the whole
    // range of bars. An id without a bar in this frame does nothing.
    if (CControlBar* bar = GetControlBar(id))
        ShowControlBar(bar, !bar->IsWindowVisible(), FALSE);
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* ui)
{
    if (CControlBar* bar = GetControlBar(ui->m_nID))
    {
        ui->SetCheck(bar->IsWindowVisible() ? 1 : 0);
        return;
    }
    // No such bar here: the question goes on to the next handler and is not taken as answered.
    ui->ContinueRouting();
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    // A copy, since an update handler may add or remove bars while the loop runs.
    const std::vector<CControlBar*> bars = m_bars;
    for (CControlBar* bar : bars)
        if (bar->IsWindowVisible())
            bar->OnUpdateCmdUI(this, TRUE);
}

// Built once and shared by all frames. CMDIFrameWnd's map names this one as its base, so an entry
// added here works there too.
const CommandMap* CFrameWnd::FrameCommandMap()
{
    static const CommandMap map{
        WndCommandMap(),
        {
            OnCommandId<CFrameWnd>(ID_HELP, &CFrameWnd::OnHelp),
            OnCommandId<CFrameWnd>(ID_DEFAULT_HELP, &CFrameWnd::OnHelp),
            OnCommandId<CFrameWnd>(ID_CONTEXT_HELP, &CFrameWnd::OnContextHelp),
            OnCommandId<CFrameWnd>(ID_HELP_FINDER, &CFrameWnd::OnHelpFinder),
            OnCommandId<CFrameWnd>(ID_HELP_INDEX, &CFrameWnd::OnHelpFinder),
            OnCommandRange<CFrameWnd>(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST,
                                      &CFrameWnd::OnBarCheck),
            OnUpdateCommandUI<CFrameWnd>(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST,
                                         &CFrameWnd::OnUpdateControlBarMenu),
        }};
    return &map;
}

const CommandMap* CFrameWnd::GetCommandMap() const
{
    return FrameCommandMap();
}

// ---- MDI ----

QWidget* CMDIClientWnd::ClientWidget() const
{
    auto* area = qobject_cast<QMdiArea*>(m_widget.data());
    // The sub-windows lie in the area's viewport, so that is the surface client sizes refer to.
    return area ? area->viewport() : m_widget.data();
}

namespace
{
// The MDI frames that exist: a child's sub-window may outlive its frame (Qt deletes it later), and its
// title hook must not reach a frame that is gone.
std::set<const CMDIFrameWnd*>& LiveMdiFrames()
{
    // A static inside the function is built at first use, so it is there even for a frame
    // constructed before this file's globals.
    static std::set<const CMDIFrameWnd*> frames;
    return frames;
}
} // namespace

CMDIFrameWnd::CMDIFrameWnd()
{
    LiveMdiFrames().insert(this);
}

CMDIFrameWnd::~CMDIFrameWnd()
{
    LiveMdiFrames().erase(this);
}

QMdiArea* CMDIFrameWnd::MdiArea() const
{
    return qobject_cast<QMdiArea*>(m_client.GetWidget());
}

// Replaces the base's view with an MDI area, so the context is not used. The area carries the pane
// id; RecalcLayout recognises it as a QMdiArea and leaves its size to Qt.
BOOL CMDIFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext*)
{
    QMainWindow* main = MainWindowWidget();
    if (!main)
        return FALSE;
    auto* area = new QMdiArea(main);
    area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    main->setCentralWidget(area);
    if (!m_client.Attach(area, AFX_IDW_PANE_FIRST, this, WS_CHILD | WS_VISIBLE, 0))
        return FALSE;
    QObject::connect(area, &QMdiArea::subWindowActivated, area,
                     [this](QMdiSubWindow* sub) { ChildActivated(sub); });
    return TRUE;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximized) const
{
    if (maximized)
        *maximized = m_active && m_active->IsZoomed() ? TRUE : FALSE;
    return m_active;
}

// Brings m_active in line with Qt and tells both children. Qt's signal and the frame's own methods
// both lead here, often for one and the same change; the second call finds the child already
// active and just refreshes the menu.
void CMDIFrameWnd::ChildActivated(QMdiSubWindow* sub)
{
    QMdiArea* area = MdiArea();
    // Qt forgets its active child while the frame is not the active window; the frame keeps it.
    if (!sub && area)
        sub = area->currentSubWindow();
    auto* child = sub ? dynamic_cast<CMDIChildWnd*>(CWnd::FromWidget(sub)) : nullptr;
    // A child whose handle is gone is being taken down and must not become active.
    if (child && !child->GetSafeHwnd())
        child = nullptr;
    if (child == m_active)
    {
        UpdateMenuBar();
        return;
    }
    CMDIChildWnd* old = m_active;
    // Set before the messages go out, so that handlers asking MDIGetActive see the new state. Both
    // messages carry the old handle in wParam and the new one in lParam.
    m_active = child;
    const HWND oldHandle = old ? old->GetSafeHwnd() : nullptr;
    const HWND newHandle = child ? child->GetSafeHwnd() : nullptr;
    if (old && oldHandle)
        old->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(oldHandle),
                         reinterpret_cast<LPARAM>(newHandle));
    // The old child's handler may have changed the activation, in which case the new child is not
    // told it is active.
    if (child && m_active == child)
        child->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(oldHandle),
                           reinterpret_cast<LPARAM>(newHandle));
    UpdateMenuBar();
    OnUpdateFrameTitle(TRUE);
}

// Called from the child's DestroyWindow or its destructor, so that m_active does not point to a
// child that is gone. For a child that is not active nothing changes.
void CMDIFrameWnd::ChildGone(CMDIChildWnd* child)
{
    if (m_active != child)
        return;
    m_active = nullptr;
    UpdateMenuBar();
    OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::MDIActivate(CWnd* child)
{
    QMdiArea* area = MdiArea();
    auto* sub = child ? qobject_cast<QMdiSubWindow*>(child->GetWidget()) : nullptr;
    if (!area || !sub)
        return;
    // MakeFrameWidget leaves a sub-window hidden, so it is shown before it is activated.
    if (!sub->isVisible())
        sub->show();
    area->setActiveSubWindow(sub);
    // Offscreen or in the background Qt may keep the activation to itself; the frame's is set here.
    ChildActivated(sub);
}

void CMDIFrameWnd::MDICascade()
{
    if (QMdiArea* area = MdiArea())
        area->cascadeSubWindows();
}

void CMDIFrameWnd::MDITile(int)
{
    if (QMdiArea* area = MdiArea())
        area->tileSubWindows();
}

void CMDIFrameWnd::MDIIconArrange()
{
    QMdiArea* area = MdiArea();
    if (!area)
        return;
    // The minimised children in a row along the bottom of the client area.
    int x = 0;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
        if (sub->isMinimized())
        {
            const QSize size = sub->size();
            // In a viewport 400 high, two minimised children of 160 x 30 land at (0, 370) and
            // (160, 370).
            sub->move(x, area->viewport()->height() - size.height());
            x += size.width();
        }
}

void CMDIFrameWnd::MDINext()
{
    if (QMdiArea* area = MdiArea())
    {
        area->activateNextSubWindow();
        ChildActivated(area->currentSubWindow());
    }
}

void CMDIFrameWnd::MDIMaximize(CWnd* child)
{
    if (child)
        child->ShowWindow(SW_SHOWMAXIMIZED);
    // Maximising adds the child's items to the menu and restoring takes them out, hence the
    // refresh in both methods.
    UpdateMenuBar();
}

void CMDIFrameWnd::MDIRestore(CWnd* child)
{
    if (child)
        child->ShowWindow(SW_RESTORE);
    UpdateMenuBar();
}

// Without an active child the frame counts as its own active frame, so the result is not null.
CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    return m_active ? static_cast<CFrameWnd*>(m_active) : this;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // The child asks its own view first. What neither takes goes to the base, which ends with the
    // application.
    if (m_active && m_active->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* msg)
{
    // The active child's table is tried before the frame's, so a child can give a key its own
    // meaning. The command is still sent to the frame's window and routed from there.
    if (msg && msg->message == WM_KEYDOWN && m_active && m_active->m_hAccelTable &&
        ::TranslateAccelerator(m_hWnd, m_active->m_hAccelTable, msg))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(msg);
}

// With "Editor" and a child titled "a.dbb" the title is "Editor - a.dbb", or "Editor - [a.dbb]"
// when the child is maximised. A child without a title adds nothing.
void CMDIFrameWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    CString title = m_strTitle;
    if (addToTitle && m_active)
    {
        const CString child = m_active->GetWindowText();
        if (!child.IsEmpty())
            title = m_active->IsZoomed() ? m_strTitle + " - [" + child + "]" : m_strTitle + " - " + child;
    }
    SetWindowText(title);
}

CMenu* CMDIFrameWnd::GetMenu() const
{
    return m_shownMenu ? m_shownMenu : m_menu;
}

// Chooses the menu for the bar, the active child's or else the frame's, and keeps the extra items
// of a maximised child in it. m_barMenu is the menu the last call chose and m_childItemsShown
// tells whether the extras are in it; the old ones must leave before the choice is recorded, or
// they would stay behind in a menu no longer shown.
void CMDIFrameWnd::UpdateMenuBar()
{
    CMenu* menu = m_menu;
    if (m_active && m_active->m_hMenuShared)
        if (CMenu* shared = CMenu::FromHandle(m_active->m_hMenuShared))
            menu = shared;
    // The extra items of a maximised child go with the menu they were put into.
    if (m_barMenu && (m_barMenu != menu || !m_active || !m_active->IsZoomed()) && m_childItemsShown)
    {
        if (QMenu* items = m_barMenu->GetQMenu())
        {
            // Counts just the items that stay, because each deletion moves the later ones down:
            // with the extra at 0 deleted, the menu's own first item is at 0 in turn. The loop
            // itself runs over a copy of the list.
            int position = 0;
            for (QAction* action : items->actions())
            {
                if (action->property(kExtraProperty).isValid())
                {
                    m_barMenu->DeleteMenu(static_cast<UINT>(position), MF_BYPOSITION);
                    continue;
                }
                ++position;
            }
        }
        m_childItemsShown = false;
    }
    if (menu && m_active && m_active->IsZoomed() && !m_childItemsShown)
    {
        // The child's window menu at the front and its minimise, restore and close buttons at the end.
        CMenu window;
        window.CreatePopupMenu();
        window.AppendMenu(MF_STRING, SC_RESTORE, "&Restore");
        window.AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
        window.AppendMenu(MF_SEPARATOR);
        window.AppendMenu(MF_STRING, SC_CLOSE, "&Close");
        // Detach hands the popup over to the menu; the local object would otherwise destroy it on
        // leaving the block. From here on the menu's own items stand one position further.
        menu->InsertMenu(0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(window.Detach()), "");
        menu->AppendMenu(MF_STRING, SC_MINIMIZE, "");
        menu->AppendMenu(MF_STRING, SC_RESTORE, "");
        menu->AppendMenu(MF_STRING, SC_CLOSE, "");
        QList<QAction*> actions = menu->GetQMenu()->actions();
        // One item was put in front and three at the end: a menu of 5 now has 9, and those at 0,
        // 6, 7 and 8 are marked.
        for (qsizetype i : {qsizetype(0), actions.size() - 3, actions.size() - 2, actions.size() - 1})
        {
            // Qt draws a maximised child's buttons in the bar's corner itself.
            actions[i]->setProperty(kExtraProperty, true);
            actions[i]->setVisible(false);
        }
        m_childItemsShown = true;
    }
    m_barMenu = menu;
    // The bar is set up again only for a different menu. Changes within the same one are left to
    // the hook ShowMenuBar installed.
    if (menu != m_shownMenu)
        ShowMenuBar(menu);
}

BOOL CMDIFrameWnd::DestroyWindow()
{
    // The children go first, each on its own (the active one last, so none is activated in between).
    if (QMdiArea* area = MdiArea())
        for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
            if (auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromWidget(sub)))
                child->DestroyWindow();
    // Both pointers are dropped before the base goes on, as it releases the frame's menu and
    // updates nothing that hangs on them. m_client is a member and is detached here, not left to
    // the base's loop over the children.
    m_active = nullptr;
    m_barMenu = nullptr;
    m_client.Detach();
    return CFrameWnd::DestroyWindow();
}

void CMDIFrameWnd::OnWindowCascade()
{
    MDICascade();
}

void CMDIFrameWnd::OnWindowTile()
{
    MDITile();
}

void CMDIFrameWnd::OnWindowArrange()
{
    MDIIconArrange();
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* ui)
{
    // Without an active child there is nothing to arrange.
    ui->Enable(m_active != nullptr);
}

const CommandMap* CMDIFrameWnd::GetCommandMap() const
{
    // Both tile commands share one handler, since MDITile does not look at its direction. The
    // update entry covers a range, so it reaches cascade and horizontal tiling as long as their
    // ids lie between its two ends.
    static const CommandMap map{
        FrameCommandMap(),
        {
            OnCommandId<CMDIFrameWnd>(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnWindowCascade),
            OnCommandId<CMDIFrameWnd>(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnWindowTile),
            OnCommandId<CMDIFrameWnd>(ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnWindowTile),
            OnCommandId<CMDIFrameWnd>(ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnWindowArrange),
            OnUpdateCommandUI<CMDIFrameWnd>(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT,
                                            &CMDIFrameWnd::OnUpdateMDIWindowCmd),
        }};
    return &map;
}

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd()
{
    // Matters for a child deleted without DestroyWindow, which sets m_mdiFrame to null.
    if (m_mdiFrame)
        m_mdiFrame->ChildGone(this);
}

QWidget* CMDIChildWnd::MakeFrameWidget(CWnd*)
{
    QMdiArea* area = m_mdiFrame ? m_mdiFrame->MdiArea() : nullptr;
    if (!area)
        return nullptr;
    auto* sub = new QMdiSubWindow();
    // Closing must not let Qt delete the sub-window, as this object still uses it until
    // DestroyWindow lets it go.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* client = new QWidget(sub);
    sub->setWidget(client);
    // The inner widget becomes the client area, so the view lies inside the sub-window's frame and
    // title bar.
    m_client = client;
    area->addSubWindow(sub);
    sub->hide();
    // The callback takes a copy of the pointer and not this child, which may be gone when the
    // title changes. It looks the frame up among the living before using it.
    CMDIFrameWnd* frame = m_mdiFrame;
    QObject::connect(sub, &QWidget::windowTitleChanged, sub,
                     [frame]
                     {
                         if (LiveMdiFrames().count(frame) != 0)
                             frame->OnUpdateFrameTitle(TRUE);
                     });
    return sub;
}

// m_mdiFrame has to be known before the base runs: MakeFrameWidget needs its area and the base
// attaches the child to its client. Without an MDI frame as parent or main window the load fails.
BOOL CMDIChildWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    CWnd* frame = parent ? parent : AfxGetMainWnd();
    m_mdiFrame = dynamic_cast<CMDIFrameWnd*>(frame);
    if (!m_mdiFrame)
        return FALSE;
    // Loaded ahead of the base call, because the child can become active in the course of it and
    // UpdateMenuBar then looks for m_hMenuShared. A resource without a menu is no failure; the
    // frame's own menu stays in the bar.
    auto shared = std::make_unique<CMenu>();
    if (shared->LoadMenu(resourceId))
    {
        m_sharedMenu = std::move(shared);
        m_hMenuShared = m_sharedMenu->GetSafeHmenu();
    }
    if (!CFrameWnd::LoadFrame(resourceId, style, m_mdiFrame, context))
        return FALSE;
    if (m_sharedMenu)
        SetMenuOwner(m_hMenuShared, m_mdiFrame->GetSafeHwnd());
    // A child made while another is maximised comes up maximised too: its restored rectangle is the
    // one it was placed at (OnCreateClient may have set it), never the maximised geometry.
    if (QWidget* sub = GetWidget(); sub && !IsIconic() && !IsZoomed())
        m_restored = CRect(sub->x(), sub->y(), sub->x() + sub->width(), sub->y() + sub->height());
    return TRUE;
}

void CMDIChildWnd::MDIActivate()
{
    if (m_mdiFrame)
        m_mdiFrame->MDIActivate(this);
}

void CMDIChildWnd::MDIMaximize()
{
    if (m_mdiFrame)
        m_mdiFrame->MDIMaximize(this);
}

void CMDIChildWnd::MDIRestore()
{
    if (m_mdiFrame)
        m_mdiFrame->MDIRestore(this);
}

void CMDIChildWnd::ActivateFrame(int cmdShow)
{
    if (cmdShow == -1)
        cmdShow = IsIconic() ? SW_RESTORE : SW_SHOW;
    if (cmdShow != SW_SHOW)
        ShowWindow(cmdShow);
    else if (GetWidget())
        GetWidget()->show();
    // Showing alone does not settle who is active; this call sets the frame's m_active for every
    // kind of show.
    MDIActivate();
}

BOOL CMDIChildWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (m_pViewActive && m_pViewActive->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    // The application is left out on purpose of order: the MDI frame asks the child first and must
    // get its own turn before the application does.
    return CWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL CMDIChildWnd::DestroyWindow()
{
    if (!GetSafeHwnd() && !GetWidget())
        return FALSE;
    CMDIFrameWnd* frame = m_mdiFrame;
    // Must be read before ChildGone, which clears m_active.
    const bool wasActive = frame && frame->m_active == this;
    auto* sub = qobject_cast<QMdiSubWindow*>(GetWidget());
    QMdiArea* area = frame ? frame->MdiArea() : nullptr;
    if (frame)
        frame->ChildGone(this);
    // Taken out before the history is read below, or this child could be chosen as its own
    // successor.
    if (area && sub)
        area->removeSubWindow(sub);
    // From here on size or move handling and the destructor no longer reach the frame.
    m_mdiFrame = nullptr;
    if (m_hMenuShared)
        SetMenuOwner(m_hMenuShared, nullptr);
    // The class library's MDI client activates the next child when the active one goes.
    if (wasActive && area)
    {
        // The history ends with the child used last, so the last entry is the one to activate.
        const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        if (!history.isEmpty())
        {
            QPointer<QMdiArea> keep = area;
            frame->MDIActivate(CWnd::FromWidget(history.last()));
            static_cast<void>(keep);
        }
    }
    // Comes last because it may delete this object.
    CFrameWnd::DestroyWindow();
    return TRUE;
}

BOOL CMDIChildWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    if (!placement || !GetWidget())
        return FALSE;
    placement->flags = 0;
    placement->showCmd = IsIconic() ? SW_SHOWMINIMIZED : IsZoomed() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    // While minimised or maximised, the widget's geometry is not the normal one, so the remembered
    // rectangle is given.
    if (IsIconic() || IsZoomed())
        placement->rcNormalPosition = m_restored;
    else
    {
        const QRect g = GetWidget()->geometry();
        // A RECT's right side lies one past the last pixel: left 10 and width 100 give 110, where
        // QRect::right() would say 109.
        placement->rcNormalPosition = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    }
    return TRUE;
}

BOOL CMDIChildWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    if (!placement || !GetWidget())
        return FALSE;
    const RECT& r = placement->rcNormalPosition;
    // For a minimised or maximised child the rectangle is just remembered. The show command
    // follows, after the rectangle is in place.
    if (!(IsIconic() || IsZoomed()))
        GetWidget()->setGeometry(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    else
        m_restored = CRect(r);
    ShowWindow(static_cast<int>(placement->showCmd));
    return TRUE;
}

void CMDIChildWnd::OnMDIActivate(BOOL activate, CWnd*, CWnd*)
{
    // The view hears of it as the class library tells it, with itself as both views.
    if (CView* view = GetActiveView())
        view->OnActivateView(activate, view, view);
}

LRESULT CMDIChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MDIACTIVATE)
    {
        const HWND activated = reinterpret_cast<HWND>(lParam);
        // The message goes to both children alike; comparing lParam with its own handle tells each
        // whether it is coming or going.
        OnMDIActivate(activated == GetSafeHwnd(), CWnd::FromHandle(activated),
                      CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
        return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

void CMDIChildWnd::OnSize(UINT type, int cx, int cy)
{
    CFrameWnd::OnSize(type, cx, cy);
    QWidget* sub = GetWidget();
    // Keeps the last normal rectangle for GetWindowPlacement; sizes reported while minimised or
    // maximised must not overwrite it.
    if (type == SIZE_RESTORED && sub)
        m_restored = CRect(sub->x(), sub->y(), sub->x() + sub->width(), sub->y() + sub->height());
    if (m_mdiFrame)
    {
        // The child's items in the menu and the brackets in the title both depend on whether it is
        // maximised, which may just have changed.
        m_mdiFrame->UpdateMenuBar();
        m_mdiFrame->OnUpdateFrameTitle(TRUE);
    }
    // Minimising the active child makes the MDI client activate another, as the system's does.
    if (type == SIZE_MINIMIZED && m_mdiFrame && m_mdiFrame->m_active == this)
        if (QMdiArea* area = m_mdiFrame->MdiArea())
        {
            const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
            // Walks back from the child used last and takes the first that is neither this one nor
            // minimised. If there is none, this child stays active.
            for (auto it = history.rbegin(); it != history.rend(); ++it)
                if (*it != sub && !(*it)->isMinimized())
                {
                    m_mdiFrame->MDIActivate(CWnd::FromWidget(*it));
                    break;
                }
        }
}

void CMDIChildWnd::OnMove(int x, int y)
{
    CFrameWnd::OnMove(x, y);
    QWidget* sub = GetWidget();
    // A move that comes with minimising or maximising is left out, so m_restored keeps the normal
    // place.
    if (sub && !IsIconic() && !IsZoomed())
        m_restored = CRect(sub->x(), sub->y(), sub->x() + sub->width(), sub->y() + sub->height());
}

void CMDIChildWnd::OnClose()
{
    DestroyWindow();
}

} // namespace velk::ui
