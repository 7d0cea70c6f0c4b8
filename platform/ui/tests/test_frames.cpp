/*
 * Drives real frame windows, views and control bars through their public calls and messages, using
 * menus, strings, dialogs and pictures declared as tables below. The fixture registers those
 * tables before each test, so LoadFrame and LoadToolBar find their parts by id. Small subclasses
 * of the view, the application, the frames and the bars count or record what reaches them, and the
 * tests compare those records with the expected routing, order or geometry. Most objects live on
 * the stack, so the usual course is to load the frame, exercise it and call DestroyWindow before
 * the locals go out of scope.
 */
#include "general/general_log.h"
#include "platform/ui/control_bars.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/gdi.h"
#include "platform/ui/help.h"
#include "platform/ui/icons.h"
#include "platform/ui/input.h"
#include "platform/ui/launcher.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"
#include "test_support/desktop_opener.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QScrollBar>
#include <QToolBar>

#include <csignal>
#include <fstream>
#include <vector>

namespace
{

using namespace velk::ui;
using velk::ui::test::PumpUntil;
using velk::ui::test::SolidPng;
using velk::ui::test::UiTest;

// One id keys the frame's menu, its accelerators and its title string, so a single
// LoadFrame(kFrameId) picks up all three. The child frames are loaded with the same id and so
// share that menu.
constexpr UINT kFrameId = 600;
constexpr UINT kFormId = 601;
constexpr UINT kBarId = 602;
constexpr UINT kToolbarId = 603;
constexpr UINT kIconId = 604;
constexpr int kFormEdit = 610;
constexpr UINT kCmdFrame = 620;
constexpr UINT kCmdView = 621;
constexpr UINT kCmdApp = 622;
// No command map in these tests has a row for this id, which makes it the probe for automatic
// graying. Adding a handler for it would break the menu checks.
constexpr UINT kCmdNobody = 623;
// This id has both a command row and an update row in CTestFrame: the first keeps the item
// enabled, the second sets its check mark.
constexpr UINT kCmdChecked = 624;
constexpr UINT kCmdAccel = 625;

// The first number of a row is its depth: 0 opens a popup in the bar and 1 puts an item into the
// popup above it. Eight rows have depth 0, and the tests rely on that count as well as on &Edit
// standing at position 1.
const MenuRow kFrameMenu[] = {
    {0, 0, "&Kolm GSM", MF_POPUP},    {1, kCmdFrame, "&Frame"},
    {1, kCmdView, "&View command"},   {1, kCmdApp, "&Application command"},
    {1, kCmdNobody, "&Nobody"},       {1, kCmdChecked, "&Checked"},
    {0, 0, "&Edit", MF_POPUP},        {1, ID_EDIT_COPY, "&Copy"},
    {0, 0, "&View", MF_POPUP},        {0, 0, "&Configuration", MF_POPUP},
    {0, 0, "&Maintenance", MF_POPUP}, {0, 0, "&Tools", MF_POPUP},
    {0, 0, "&Window", MF_POPUP},      {1, ID_WINDOW_CASCADE, "&Cascade"},
    {0, 0, "&Help", MF_POPUP},
};
const MenuResource kMenus[] = {{kFrameId, kFrameMenu}};
const AcceleratorRow kAccelRows[] = {{FVIRTKEY | FCONTROL, 'K', kCmdAccel}, {FVIRTKEY, VK_F1, ID_HELP}};
const AcceleratorResource kAccelerators[] = {{kFrameId, kAccelRows}};
// A line break splits a string in two. For the frame the first part is the window title; for a
// command the first part is the status bar prompt and the second the button's tip, so 46042 gives
// the tip "Connect".
const StringResource kStrings[] = {
    {kFrameId, "Velk\nVelk document"},        {kCmdFrame, "Runs the frame's command\nFrame"},
    {46042, "Connects to the Kolm\nConnect"}, {46141, "Disconnects\nDisconnect"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},
};
const DialogControl kFormControls[] = {
    {kFormEdit, ControlKind::kEdit, "",
     WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER, 4, 1, 64, 12},
};
const DialogTemplate kDialogs[] = {
    {kFormId, "", "MS Sans Serif", 8, WS_CHILD, 70, 15, kFormControls},
    {kBarId, "", "MS Sans Serif", 8, WS_CHILD, 236, 323, {}},
};
// Four entries but three pictures, since the separator takes neither a picture from the strip nor
// an entry in the icon names. The names therefore pair up as 46042 with the first, 46141 with the
// second and kCmdFrame with the third.
const UINT kToolbarItems[] = {46042, 46141, ID_SEPARATOR, kCmdFrame};
// A name the installed theme has, one that no theme has, and none.
const char* const kToolbarIcons[] = {"document-open", "velk-no-such-icon", nullptr};
// The 16 by 15 size has to agree with the cells that Strip draws, or the buttons would cut their
// pictures at the wrong places.
const ToolbarResource kToolbars[] = {{kToolbarId, 16, 15, kToolbarItems, kToolbarIcons}};

// Builds the toolbar bitmap as one row of 16 by 15 cells, each gray with a single marked pixel at
// its centre. For three buttons the image is 48 by 15 with marks at x = 8, 24 and 40, so a
// button's own picture is recognised by the mark at (8, 7). PNG keeps pixels exactly, which lets a
// test compare the colour without a tolerance.
std::vector<unsigned char> Strip(int buttons)
{
    QImage image(16 * buttons, 15, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    for (int b = 0; b < buttons; ++b)
        image.setPixel(16 * b + 8, 7, 0xFF000080u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

// Where the views write their activations, in order and across all views, so that a test sees how
// the calls to two views interleave. Null turns the recording off. It points at a vector owned by
// a test, which has to reset it before that vector goes.
std::vector<std::string>* g_activations = nullptr;

// A form view on the kFormId template that counts its command and logs each activation under its
// name. It is created through its runtime class, so it needs a constructor without arguments, and
// a test sets the name afterwards.
class CTextView : public CFormView
{
    DECLARE_DYNCREATE(CTextView)
public:
    CTextView() : CFormView(kFormId) {}
    std::string name = "view";
    int viewCommands = 0;

protected:
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override
    {
        // The entry is written before the base class runs, so anything the base call sets off is
        // logged after it. Activating a view named "first" adds "+first", deactivating it adds
        // "-first".
        if (g_activations)
            g_activations->push_back((activate ? "+" : "-") + name);
        CFormView::OnActivateView(activate, activated, deactivated);
    }
    void OnViewCommand() { ++viewCommands; }
    const CommandMap* GetCommandMap() const override
    {
        // The map is built at the first call and shared by all instances, so it may hold member
        // pointers but no state of one object. Its first member links to the base class's map,
        // where the lookup goes on for ids not listed here; without the link the form view's own
        // commands would be lost.
        static const CommandMap map{CFormView::GetCommandMap(),
                                    {OnCommandId<CTextView>(kCmdView, &CTextView::OnViewCommand)}};
        return &map;
    }
};
IMPLEMENT_DYNCREATE(CTextView, CFormView)

class CTestApp : public CWinApp
{
public:
    int appCommands = 0;
    void OnAppCommand() { ++appCommands; }

protected:
    const CommandMap* GetCommandMap() const override
    {
        static const CommandMap map{CWinApp::GetCommandMap(),
                                    {OnCommandId<CTestApp>(kCmdApp, &CTestApp::OnAppCommand)}};
        return &map;
    }
};

// A frame that counts the commands and close requests reaching it. It turns automatic deletion off
// because the tests mostly create it on the stack; a test that allocates it with new has to switch
// m_bAutoDelete on again.
class CTestFrame : public CFrameWnd
{
public:
    CTestFrame() { m_bAutoDelete = FALSE; }
    int frameCommands = 0;
    int accelCommands = 0;
    int closes = 0;
    bool checked = true;
    bool closeForReal = false;

protected:
    void OnFrameCommand() { ++frameCommands; }
    void OnAccel() { ++accelCommands; }
    void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(checked ? 1 : 0); }
    // Counts the request and by default goes no further, so a test can see that WM_CLOSE arrived
    // while the window stays alive. With closeForReal set, the base class then handles the close
    // as usual.
    void OnClose() override
    {
        ++closes;
        if (closeForReal)
            CFrameWnd::OnClose();
    }
    const CommandMap* GetCommandMap() const override
    {
        static const CommandMap map{
            FrameCommandMap(),
            {
                OnCommandId<CTestFrame>(kCmdFrame, &CTestFrame::OnFrameCommand),
                OnCommandId<CTestFrame>(kCmdAccel, &CTestFrame::OnAccel),
                OnCommandId<CTestFrame>(kCmdChecked, &CTestFrame::OnFrameCommand),
                OnUpdateCommandUI<CTestFrame>(kCmdChecked, &CTestFrame::OnUpdateChecked),
            }};
        return &map;
    }
};

// Registers the resource tables around each test. The picture bytes are members, so they last as
// long as the fixture object does.
class Frames : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_strip = Strip(3);
        m_icon = SolidPng(QColor(200, 0, 0), 16);
        // The strip and the icon have to be filled before this line, because the rows are made
        // from their contents.
        m_binaries = {{ResourceType::kBitmap, kToolbarId, m_strip}, {ResourceType::kIcon, kIconId, m_icon}};
        Register({"", kDialogs, kStrings, m_binaries, kMenus, kAccelerators, kToolbars});
    }
    void TearDown() override
    {
        // A recorder set by a test captures that test's locals by reference, so it is taken out
        // here, even when the test ended early on a failed assertion.
        SetLaunchRecorder(nullptr);
        UiTest::TearDown();
    }
    std::vector<unsigned char> m_strip;
    std::vector<unsigned char> m_icon;
    std::vector<BinaryResource> m_binaries;
};

TEST_F(Frames, FrameFromResourceDataRoutesCommandsThroughViewFrameAndApplication)
{
    // Nothing hands the application object to the frame; it only has to exist while commands are
    // routed for kCmdApp to find its handler.
    CTestApp app;
    CTestFrame frame;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CTextView);
    ASSERT_TRUE(frame.LoadFrame(kFrameId, WS_OVERLAPPEDWINDOW, nullptr, &context));
    frame.InitialUpdateFrame(nullptr, TRUE);
    EXPECT_EQ(frame.GetWindowText(), "Velk") << "the title is the string up to its line break";
    ASSERT_NE(frame.GetMenu(), nullptr);
    QMenuBar* bar = frame.MainWindowWidget()->menuBar();
    ASSERT_EQ(bar->actions().size(), 8) << "the menu bar shows the menu";
    EXPECT_EQ(bar->actions()[1]->text(), "&Edit");
    auto* view = dynamic_cast<CTextView*>(frame.GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame.GetDlgItem(AFX_IDW_PANE_FIRST), view);
    EXPECT_EQ(view->GetWidget()->geometry(), frame.MainWindowWidget()->centralWidget()->geometry());

    // Each of the three ids is sent to the frame but has its handler in a different class. A count
    // of exactly 1 in each shows that the command got there and was not run twice.
    frame.SendMessage(WM_COMMAND, kCmdView, 0);
    frame.SendMessage(WM_COMMAND, kCmdFrame, 0);
    frame.SendMessage(WM_COMMAND, kCmdApp, 0);
    EXPECT_EQ(view->viewCommands, 1);
    EXPECT_EQ(frame.frameCommands, 1);
    EXPECT_EQ(app.appCommands, 1);

    // The update cycle at the popup's show: handled commands enabled, the rest grayed, checks set.
    CMenu* popup = frame.GetMenu()->GetSubMenu(0);
    // Showing the popup is what triggers the update, so each change of state below is followed by
    // another show. Hiding it at once keeps an open popup from standing in the way of the later
    // input.
    popup->GetQMenu()->popup(QPoint(0, 0));
    popup->GetQMenu()->hide();
    EXPECT_EQ(popup->GetMenuState(kCmdNobody, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
    for (UINT id : {kCmdFrame, kCmdView, kCmdApp})
        EXPECT_EQ(popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0u) << id;
    EXPECT_EQ(popup->GetMenuState(kCmdChecked, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    frame.checked = false;
    popup->GetQMenu()->popup(QPoint(0, 0));
    popup->GetQMenu()->hide();
    EXPECT_EQ(popup->GetMenuState(kCmdChecked, MF_BYCOMMAND) & MF_CHECKED, 0u);
    frame.m_bAutoMenuEnable = FALSE;
    // The earlier shows left this item gray, so it is enabled by hand first. The next show would
    // gray it again if automatic enabling were still on.
    popup->EnableMenuItem(kCmdNobody, MF_BYCOMMAND | MF_ENABLED);
    popup->GetQMenu()->popup(QPoint(0, 0));
    popup->GetQMenu()->hide();
    EXPECT_EQ(popup->GetMenuState(kCmdNobody, MF_BYCOMMAND) & MF_GRAYED, 0u)
        << "without automatic enabling an item nobody handles stays as the program set it";
    frame.m_bAutoMenuEnable = TRUE;

    // The frame's accelerators come before the form view's keys.
    CWnd* edit = view->GetDlgItem(kFormEdit);
    SimulateKey(*edit, 'K', MK_CONTROL);
    EXPECT_EQ(frame.accelCommands, 1);

    // SIGTERM reaches the frame as WM_CLOSE, through the message loop.
    ASSERT_TRUE(CloseOnSignals(&frame));
    // Raising the signal does not call OnClose on the spot, so the test has to pump messages until
    // the count changes. The frame merely counts the close, which leaves it alive for the checks
    // that follow.
    std::raise(SIGTERM);
    EXPECT_TRUE(PumpUntil([&] { return frame.closes == 1; }));
    // The frame is withdrawn as the signal target before it is destroyed, so a later signal has no
    // dead window to go to.
    CloseOnSignals(nullptr);
    frame.DestroyWindow();
    EXPECT_EQ(frame.GetSafeHwnd(), nullptr);
}

TEST_F(Frames, FormViewScrollsAPictureLargerThanItsWindowAndComesBackWhenItFits)
{
    CTestFrame frame;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CTextView);
    ASSERT_TRUE(frame.LoadFrame(kFrameId, WS_OVERLAPPEDWINDOW, nullptr, &context));
    frame.InitialUpdateFrame(nullptr, TRUE);
    auto* view = dynamic_cast<CTextView*>(frame.GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsScrollBarShown(SB_HORZ) || view->IsScrollBarShown(SB_VERT)) << "the template fits";
    QWidget* edit = view->GetDlgItem(kFormEdit)->GetWidget();
    // The edit's place at scroll position zero. The later checks measure from it: scrolling by (x,
    // y) has to put the control at home minus (x, y).
    const QPoint home = edit->pos();
    RECT whole;
    view->GetClientRect(&whole);
    // Three times the client area in both directions, so both scroll bars are needed whatever size
    // the window got.
    const CSize total(whole.right * 3, whole.bottom * 3);
    view->SetScrollSizes(MM_TEXT, total);
    ASSERT_TRUE(view->IsScrollBarShown(SB_HORZ) && view->IsScrollBarShown(SB_VERT));
    RECT client;
    // Measured again because the bars now take room from the client area. The scroll range depends
    // on this smaller rectangle, not on the one taken before.
    view->GetClientRect(&client);
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(view->GetScrollInfo(SB_VERT, &info));
    // The range is inclusive, hence the minus one. With a picture 300 high and a client height of
    // 85, nMax is 299 and the page 85, so the furthest position is 299 - 85 + 1 = 215, which
    // equals 300 - 85.
    EXPECT_EQ(info.nMax, total.cy - 1);
    EXPECT_EQ(info.nPage, static_cast<UINT>(client.bottom)) << "the page is what the window shows";

    view->ScrollToPosition(POINT{1 << 20, 1 << 20});
    const CPoint end(total.cx - client.right, total.cy - client.bottom);
    EXPECT_EQ(view->GetScrollPosition(), end) << "held where the picture's corner meets the window's";
    EXPECT_EQ(view->GetScrollPos(SB_VERT), end.y);
    EXPECT_EQ(edit->pos(), home - QPoint(end.x, end.y)) << "the controls move with the picture";

    // The user's steps on the bar: a line is a hundredth of the picture, a page a tenth.
    view->ScrollToPosition(POINT{0, 0});
    QScrollBar* vertical = nullptr;
    // The view has a bar for each direction among its direct children, so the orientation picks
    // the vertical one. Looking at direct children alone leaves out the bars inside the edit
    // control.
    for (QScrollBar* bar :
         view->GetWidget()->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly))
        if (bar->orientation() == Qt::Vertical)
            vertical = bar;
    ASSERT_NE(vertical, nullptr);
    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The divisions are whole-number ones. A picture 345 high gives a line of 3 and a page of 34,
    // so the two steps together end at 37.
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, total.cy / 100));
    vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, total.cy / 100 + total.cy / 10));
    EXPECT_EQ(edit->pos(), home - QPoint(0, total.cy / 100 + total.cy / 10));

    view->SetScrollSizes(MM_TEXT, CSize(10, 10));
    EXPECT_FALSE(view->IsScrollBarShown(SB_HORZ) || view->IsScrollBarShown(SB_VERT));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));
    EXPECT_EQ(edit->pos(), home) << "a picture that fits comes back into place";
    frame.DestroyWindow();
}

TEST_F(Frames, DestroyingTheMainWindowEndsTheMessageLoop)
{
    // Allocated with new and set to delete itself, so the pointer is dead once WM_CLOSE has been
    // handled. The checks afterwards therefore ask the global state and leave the frame alone.
    auto* frame = new CTestFrame;
    frame->m_bAutoDelete = TRUE;
    ASSERT_TRUE(frame->LoadFrame(kFrameId));
    AfxSetMainWnd(frame);
    // Without this the override would count the close and keep the window, and the loop would
    // never be asked to end.
    frame->closeForReal = true;
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_TRUE(velk::IsQuitRequested());
}

class CChild : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CChild)
};
IMPLEMENT_DYNCREATE(CChild, CMDIChildWnd)

CChild* OpenChild(CMDIFrameWnd& frame, const char* title, const std::string& name)
{
    auto* child = static_cast<CChild*>(RUNTIME_CLASS(CChild)->CreateObject());
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CTextView);
    if (!child->LoadFrame(kFrameId, WS_OVERLAPPEDWINDOW, &frame, &context))
        return nullptr;
    // The view exists once LoadFrame has returned, and it has to get its name before the
    // activation calls below, or the log would show the default "view". The cast holds because the
    // context names CTextView as the view class.
    static_cast<CTextView*>(child->GetDlgItem(AFX_IDW_PANE_FIRST))->name = name;
    child->InitialUpdateFrame(nullptr, FALSE);
    child->SetWindowPos(nullptr, 0, 0, 200, 100, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    child->MDIActivate();
    child->SetWindowText(title);
    return child;
}

TEST_F(Frames, AChildsSubWindowThatOutlivesItsFrameNoLongerReachesIt)
{
    auto* frame = new CMDIFrameWnd;
    frame->m_bAutoDelete = TRUE;
    ASSERT_TRUE(frame->LoadFrame(kFrameId));
    CChild* child = OpenChild(*frame, "Info", "first");
    ASSERT_NE(child, nullptr);
    // A QPointer turns null when its widget is deleted, which lets the test tell a widget that is
    // still waiting for deletion from one that is gone.
    QPointer<QWidget> sub = child->GetWidget();
    child->DestroyWindow();
    frame->DestroyWindow();
    ASSERT_FALSE(sub.isNull()) << "the sub-window goes later";
    // Its title hook runs with the frame gone (the frame's memory is not touched: ASan runs see it).
    sub->setWindowTitle("after");
    // Deferred deletions normally wait for the event loop, and none runs here, so they are
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sub.isNull());
}

TEST_F(Frames, MdiChildrenActivateKeepRestoredRectanglesAndShiftTheMenuBarWhenMaximised)
{
    std::vector<std::string> activations;
    g_activations = &activations;
    CMDIFrameWnd frame;
    frame.m_bAutoDelete = FALSE;
    ASSERT_TRUE(frame.LoadFrame(kFrameId));
    frame.MainWindowWidget()->resize(800, 600);
    frame.ShowWindow(SW_SHOW);
    CChild* first = OpenChild(frame, "Info", "first");
    CChild* second = OpenChild(frame, "Status", "second");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(frame.MDIGetActive(), second);
    EXPECT_EQ(frame.GetWindowText(), "Velk - Status");
    // As the class library tells a view: made active in its frame, then with the frame's MDI
    // activation (itself as both views), and deactivated when another child is activated.
    EXPECT_EQ(activations, (std::vector<std::string>{"+first", "+first", "+second", "-first", "+second"}));
    EXPECT_EQ(frame.GetMenu()->GetMenuItemCount(), 8u) << "the child's shared menu";

    // Position and size are given, so the rectangle read back later is (30, 40) to (30 + 300, 40 +
    // 150) = (330, 190). It is set before maximising because the placement has to remember it
    // through the maximised and the minimised state.
    first->SetWindowPos(nullptr, 30, 40, 300, 150, SWP_NOZORDER);
    first->MDIActivate();
    EXPECT_EQ(frame.MDIGetActive(), first);
    activations.clear();
    first->ShowWindow(SW_SHOWMAXIMIZED);
    BOOL maximized = FALSE;
    EXPECT_EQ(frame.MDIGetActive(&maximized), first);
    EXPECT_TRUE(maximized);
    // Eight popups, plus one window menu in front and three buttons behind, make 12. &Edit thereby
    // moves from position 1 to position 2, and code that finds popups by position has to allow for
    // this while a child is maximised.
    EXPECT_EQ(frame.GetMenu()->GetMenuItemCount(), 12u) << "the window menu in front, three buttons behind";
    EXPECT_EQ(frame.GetMenu()->GetSubMenu(2)->GetMenuItemID(0), static_cast<UINT>(ID_EDIT_COPY))
        << "the frame's popups one position on";
    EXPECT_EQ(frame.GetWindowText(), "Velk - [Info]");
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(WINDOWPLACEMENT);
    ASSERT_TRUE(first->GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(30, 40, 330, 190)) << "the restored rectangle";
    first->ShowWindow(SW_RESTORE);
    EXPECT_EQ(frame.GetMenu()->GetMenuItemCount(), 8u);

    // Minimising the active child activates another; the minimised one keeps its rectangle.
    first->ShowWindow(SW_MINIMIZE);
    EXPECT_EQ(frame.MDIGetActive(), second);
    ASSERT_TRUE(first->GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMINIMIZED));
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(30, 40, 330, 190));

    // The active child going activates the one before it.
    second->DestroyWindow();
    EXPECT_EQ(frame.MDIGetActive(), first);
    frame.DestroyWindow();
    // The vector is a local of this test, so the views' log is switched off before it goes.
    g_activations = nullptr;
}

TEST_F(Frames, StatusBarPanesFollowTheClassLibrarysLayoutAndOwnerDrawnPanesAreAsked)
{
    // Records the rectangle of each owner-drawn pane instead of painting it. The pane may be drawn
    // more than once, so the test looks at the last entry.
    class CBar : public CStatusBar
    {
    public:
        std::vector<CRect> drawn;
        void DrawItem(LPDRAWITEMSTRUCT item) override { drawn.emplace_back(item->rcItem); }
    };
    CTestFrame frame;
    ASSERT_TRUE(frame.LoadFrame(kFrameId));
    frame.MainWindowWidget()->resize(640, 480);
    CBar bar;
    ASSERT_TRUE(
        bar.CreateEx(&frame, SBARS_TOOLTIPS, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR));
    bar.GetStatusBarCtrl().SetMinHeight(22);
    const UINT indicators[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR, kFrameId};
    ASSERT_TRUE(bar.SetIndicators(indicators, 4));
    // An indicator id with a string gives the pane that whole text, line break included.
    // SetMessageText further down takes just the part before the break.
    EXPECT_EQ(bar.GetPaneText(3), "Velk\nVelk document");
    bar.SetPaneInfo(0, ID_SEPARATOR, SBPS_NOBORDERS, 100);
    bar.SetPaneInfo(1, ID_SEPARATOR, SBPS_NOBORDERS, 0);
    bar.SetPaneInfo(2, ID_SEPARATOR, SBPS_NORMAL, 50);
    bar.SetPaneInfo(3, kFrameId, SBPS_OWNERDRAW | SBPS_NOBORDERS, 95);
    frame.ShowWindow(SW_SHOW);
    frame.RecalcLayout();
    EXPECT_GE(bar.GetWidget()->height(), 22);
    const int height = bar.GetWidget()->height();
    // A pane is 6 pixels wider than the width it was given and starts 2 pixels after the one
    // before. Widths 100, 0, 50 and 95 thus give 0 to 106, 108 to 114, 116 to 172 and 174 to 275.
    // The height is read from the bar, since 22 is just its minimum.
    const CRect expected[] = {{0, 2, 106, height - 2},
                              {108, 2, 114, height - 2},
                              {116, 2, 172, height - 2},
                              {174, 2, 275, height - 2}};
    for (int i = 0; i < 4; ++i)
    {
        RECT r;
        bar.GetItemRect(i, &r);
        EXPECT_EQ(CRect(r), expected[i]) << i;
    }
    UINT id = 0;
    UINT style = 0;
    int width = 0;
    bar.GetPaneInfo(2, id, style, width);
    EXPECT_EQ(width, 50);
    bar.SetPaneText(0, "Ready");
    frame.SetMessageText(kCmdFrame);
    EXPECT_EQ(bar.GetPaneText(0), "Runs the frame's command") << "the prompt before the line break";
    bar.GetStatusBarCtrl().SetTipText(2, "IDB inconsistencies were found");
    EXPECT_EQ(bar.GetStatusBarCtrl().GetTipText(2), "IDB inconsistencies were found");
    const HICON light = LoadImage(nullptr, MAKEINTRESOURCE(kIconId), IMAGE_ICON, 16, 16, 0);
    ASSERT_NE(light, nullptr);
    ASSERT_TRUE(bar.GetStatusBarCtrl().SetIcon(2, light));
    EXPECT_EQ(bar.GetStatusBarCtrl().GetIcon(2), light);
    const QImage picture = bar.Grab();
    // The pane starts at 116 and the icon at 118, so its 16 columns run from 118 to 133. The
    // checks at +0 and +15 hit the first and last column, and the one at +17 lies past the icon.
    EXPECT_EQ(picture.pixel(expected[2].left + 2, height / 2), qRgb(200, 0, 0))
        << "the icon at the pane's left";
    EXPECT_EQ(picture.pixel(expected[2].left + 2 + 15, height / 2), qRgb(200, 0, 0));
    EXPECT_NE(picture.pixel(expected[2].left + 2 + 17, height / 2), qRgb(200, 0, 0));
    ASSERT_FALSE(bar.drawn.empty()) << "the owner-drawn pane, through the frame's WM_DRAWITEM";
    // The pane is handed over in its own coordinates: 275 - 174 = 101 wide, and the bar's height
    // less 2 pixels at the top and 2 at the bottom.
    EXPECT_EQ(bar.drawn.back(), CRect(0, 0, 101, height - 4));
    // The bar lets go of the icon before the handle is destroyed, so it cannot paint with a dead
    // one.
    bar.GetStatusBarCtrl().SetIcon(2, nullptr);
    DestroyIcon(light);
    frame.DestroyWindow();
}

TEST_F(Frames, ToolbarFromResourceDataIsUpdatedByItsHandlersAndSendsItsCommands)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.LoadFrame(kFrameId));
    CToolBar tools;
    ASSERT_TRUE(tools.CreateEx(&frame, TBSTYLE_FLAT | TBSTYLE_TRANSPARENT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY,
                               CRect(0, 1, 0, 0), AFX_IDW_TOOLBAR));
    ASSERT_TRUE(tools.LoadToolBar(kToolbarId));
    // Docking is enabled on the frame and on the bar before the bar is docked, and the side asked
    // for has to be one that both allow.
    frame.EnableDocking(CBRS_ALIGN_ANY);
    tools.EnableDocking(CBRS_ALIGN_TOP);
    frame.DockControlBar(&tools);
    EXPECT_EQ(tools.GetCount(), 4);
    EXPECT_EQ(tools.GetItemID(2), 0u) << "a separator";
    EXPECT_EQ(tools.CommandToIndex(kCmdFrame), 3);
    EXPECT_EQ(tools.GetButtonTip(0), "Connect");
    // The theme's icon under its name; the button's own picture where the theme has none.
    const QList<QAction*> actions = qobject_cast<QToolBar*>(tools.GetWidget())->actions();
    EXPECT_EQ(actions[0]->icon().name().toStdString(), "document-open");
    // Index 1 has a name the theme does not know and index 3 has none; index 2 is the separator.
    // Both buttons have to fall back to their cell of the strip, which the mark at (8, 7) proves.
    for (int i : {1, 3})
    {
        EXPECT_TRUE(actions[i]->icon().name().isEmpty()) << i;
        EXPECT_EQ(actions[i]->icon().pixmap(16, 15).toImage().pixel(8, 7), 0xFF000080u) << i;
    }
    EXPECT_TRUE(tools.GetToolBarCtrl().DeleteButton(tools.CommandToIndex(46141)));
    EXPECT_EQ(tools.CommandToIndex(46141), -1);
    EXPECT_EQ(frame.GetControlBar(AFX_IDW_TOOLBAR), &tools);

    frame.ShowWindow(SW_SHOW);
    // The idle update asks the command maps about each button: 46042 has no handler and goes gray,
    // kCmdFrame has one and stays enabled.
    frame.OnIdleUpdateCmdUI();
    EXPECT_FALSE(tools.GetToolBarCtrl().IsButtonEnabled(46042)) << "no handler: disabled";
    EXPECT_TRUE(tools.GetToolBarCtrl().IsButtonEnabled(kCmdFrame));
    auto* bar = qobject_cast<QToolBar*>(tools.GetWidget());
    // Deleting 46141 moved the later entries up by one, so kCmdFrame is now at index 2 and no
    // longer at 3.
    bar->actions()[2]->trigger();
    EXPECT_EQ(frame.frameCommands, 1);
    frame.DestroyWindow();
}

// A dialog bar that records the layout modes it is asked for and answers the vertical docking mode
// with a width the test can change. Other modes go to the base class.
class CSizedBar : public CDialogBar
{
public:
    std::vector<DWORD> modes;
    int width = 250;
    CSize CalcDynamicLayout(int length, DWORD mode) override
    {
        modes.push_back(mode);
        if (mode == LM_VERTDOCK)
            return CSize(width, 300);
        return CDialogBar::CalcDynamicLayout(length, mode);
    }
};

// The bars' extension icons, read at their first use, are the style's own: the same sizes, pictures
// in every mode and device scale, and drawing, for either direction of the option the bar passes.
TEST_F(Frames, BarExtensionIconsAreTheStylesOwn)
{
    // The application's style is a proxy around the real one. Asking the proxy and its base style
    // the same question gives the two icons to compare.
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    QStyle* own = proxy->baseStyle();
    QToolBar bar;
    QStyleOption leftToRight;
    leftToRight.initFrom(&bar);
    QStyleOption rightToLeft = leftToRight;
    rightToLeft.direction = Qt::RightToLeft;
    struct Case
    {
        QStyle::StandardPixmap which;
        const QStyleOption* option;
    };
    const Case cases[] = {
        {QStyle::SP_ToolBarHorizontalExtensionButton, nullptr},
        {QStyle::SP_ToolBarHorizontalExtensionButton, &leftToRight},
        {QStyle::SP_ToolBarHorizontalExtensionButton, &rightToLeft},
        {QStyle::SP_ToolBarVerticalExtensionButton, &leftToRight},
    };
    const auto drawn = [](const QIcon& icon, qreal scale)
    {
        // The picture is 48 device pixels square, so at scale 2 it covers 24 by 24 logical units
        // and the 20 by 24 rectangle still fits. Filling it first matters, since a new QImage
        // holds undefined pixels and the comparison would be random.
        QImage picture(48, 48, QImage::Format_ARGB32);
        picture.setDevicePixelRatio(scale);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        icon.paint(&painter, QRect(0, 0, 20, 24));
        return picture;
    };
    for (const Case& c : cases)
    {
        const QIcon deferred = QApplication::style()->standardIcon(c.which, c.option, &bar);
        const QIcon real = own->standardIcon(c.which, c.option, &bar);
        // Names the failing case in the output; -1 stands for the case without an option.
        const auto label = testing::Message() << c.which << (c.option ? int(c.option->direction) : -1);
        ASSERT_FALSE(real.isNull()) << label;
        EXPECT_FALSE(deferred.isNull()) << label;
        EXPECT_EQ(deferred.availableSizes(), real.availableSizes()) << label;
        for (const QSize size : {QSize(20, 20), QSize(12, 40), QSize(64, 64)})
            EXPECT_EQ(deferred.actualSize(size), real.actualSize(size)) << label;
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
        {
            EXPECT_EQ(deferred.pixmap(QSize(16, 16), mode).toImage(),
                      real.pixmap(QSize(16, 16), mode).toImage())
                << label;
            EXPECT_EQ(deferred.pixmap(QSize(16, 16), 2.0, mode).toImage(),
                      real.pixmap(QSize(16, 16), 2.0, mode).toImage())
                << label;
        }
        for (const qreal scale : {1.0, 2.0})
            EXPECT_EQ(drawn(deferred, scale), drawn(real, scale)) << label << " at " << scale;
    }
    // The bar's own button shows the style's picture.
    auto* button = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(button, nullptr);
    QStyleOption barOption;
    barOption.initFrom(button);
    EXPECT_EQ(button->icon().pixmap(QSize(16, 16)).toImage(),
              own->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &barOption)
                  .pixmap(QSize(16, 16))
                  .toImage());
}

TEST_F(Frames, DockedDialogBarTakesTheWidthItsDynamicLayoutAnswers)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.LoadFrame(kFrameId));
    frame.MainWindowWidget()->resize(800, 600);
    CSizedBar bar;
    ASSERT_TRUE(bar.Create(&frame, kBarId, WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_BORDER_RIGHT, 8168));
    // The default size comes from the template's 236 by 323 dialog units, converted to pixels, and
    // not from the answer of the dynamic layout.
    EXPECT_EQ(bar.m_sizeDefault, CSize(DialogUnitsToPixelsX(236), DialogUnitsToPixelsY(323)));
    bar.EnableDocking(CBRS_ALIGN_LEFT);
    frame.EnableDocking(CBRS_ALIGN_ANY);
    frame.DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    frame.ShowWindow(SW_SHOW);
    frame.RecalcLayout();
    ASSERT_FALSE(bar.modes.empty());
    EXPECT_EQ(bar.modes.back(), static_cast<DWORD>(LM_VERTDOCK));
    EXPECT_EQ(bar.DockWidget()->width(), 250);
    // Changing the answer alone moves nothing; the dock takes the new width when the frame next
    // lays out its bars.
    bar.width = 290;
    frame.RecalcLayout();
    EXPECT_EQ(bar.DockWidget()->width(), 290);
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(bar.GetDockingFrame(), &frame);
    frame.DestroyWindow();
}

TEST_F(Frames, HelpOpensTheTopicThroughTheDesktopWhenItIsThereAndLogsWhenNot)
{
    velk_test::StandInOpener opener;
    std::vector<std::vector<std::string>> launched;
    // The recorder takes the place of a real launch and reports success, so the test sees the
    // argument vector without opening a program.
    SetLaunchRecorder(
        [&](const std::vector<std::string>& argv)
        {
            launched.push_back(argv);
            return true;
        });
    // The help file is a directory here, with one page per topic named after the topic's number.
    const std::filesystem::path help = m_dir / "velk.chm";
    std::filesystem::create_directories(help);
    // The number is the resource base 131072 (0x20000) plus the frame's id 600. A change of
    // kFrameId has to be followed in this name and in the expected path below.
    std::ofstream(help / "131672.html") << "<html></html>";
    SetApplicationHelpFile(help.string());
    CTestFrame frame;
    ASSERT_TRUE(frame.LoadFrame(kFrameId));
    frame.SendMessage(WM_COMMAND, ID_HELP, 0);
    ASSERT_EQ(launched.size(), 1u) << "the frame's own topic: its resource id on the resource base";
    EXPECT_EQ(launched[0], (std::vector<std::string>{opener.Path(), (help / "131672.html").string()}));
    EXPECT_FALSE(ShowApplicationHelp(139086));
    EXPECT_EQ(launched.size(), 1u) << "no page for the topic: nothing opened";
    frame.DestroyWindow();
    // The help path is a setting outside the frame, so it is cleared here rather than left to
    // later tests.
    SetApplicationHelpFile(std::string());
}

TEST_F(Frames, DetachedProgramsStartFromAnArgumentVectorWithoutAShell)
{
    // A shell would split this name at the semicolon and the space and try to run x. A file with
    // exactly this name can appear only if the argument was passed on whole.
    const std::filesystem::path made = m_dir / "a;b $(x)";
    ASSERT_TRUE(StartDetached({"/usr/bin/touch", made.string()}));
    // The program runs apart from the test, so the file may appear some time after StartDetached
    // has returned.
    EXPECT_TRUE(PumpUntil([&] { return std::filesystem::exists(made); }, 5000))
        << "the argument is one word, never read by a shell";
    std::string error;
    // An empty vector names no program to start, so the call has to fail and say why in the error
    // text.
    EXPECT_FALSE(StartDetached({}, &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
