/*
 * Drives live windows of the window layer with simulated mouse, key, command and scroll input and
 * checks which handler hears what. A recording dialog, built from a static template, logs what its
 * overridden handlers receive; where an override calls its base, the normal handling still
 * follows. The Messages fixture registers that template before each of its tests. Smaller classes
 * stand in for one behaviour each: a command map, an edit that swallows keys, a page with its own
 * scroll bars, class records and a dialog that deletes itself.
 */
#include "platform/core/class_row.h"
#include "platform/ui/controls.h"
#include "platform/ui/cursors.h"
#include "platform/ui/dialog.h"
#include "platform/ui/input.h"
#include "platform/ui/wnd.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace
{

using namespace velk::ui;
using velk::ui::test::UiTest;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr UINT kDialogId = 300;
constexpr int kEdit = 301;
constexpr int kButton = 302;
constexpr int kOwnerDraw = 303;
constexpr int kStaticText = 304;

// Places and sizes are dialog units, so pixel positions depend on the font. Go carries
// BS_DEFPUSHBUTTON and is therefore what Enter presses at first. The edit starts with "abc", and
// the Backspace tests rely on that text.
const DialogControl kControls[] = {
    {kStaticText, ControlKind::kStatic, "Name:", kChild | SS_LEFT, 4, 4, 40, 8},
    {kEdit, ControlKind::kEdit, "abc", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 4, 80, 12},
    {kButton, ControlKind::kButton, "Go", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 4, 30, 40, 14},
    {kOwnerDraw, ControlKind::kButton, "", kChild | BS_OWNERDRAW, 60, 30, 40, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | WS_TABSTOP, 110, 30, 40, 14},
};
// There is no WS_VISIBLE here, so tests that need a shown dialog call ShowWindow themselves. The
// table is static because the registered resources must stay alive while a test runs.
const DialogTemplate kDialogs[] = {
    {kDialogId, "Messages", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 160, 60,
     kControls},
};

// Records the messages the window layer hands to the class library's handlers.
class CRecordingDialog : public CDialog
{
public:
    CRecordingDialog() : CDialog(kDialogId) {}

    struct Click
    {
        UINT message;
        UINT flags;
        CPoint point;
    };
    // Presses and releases in order of arrival: one full click leaves two entries, the press
    // first.
    std::vector<Click> clicks;
    CWnd* menuWindow = nullptr;
    CPoint menuPoint;
    std::vector<CSize> sizes;
    std::vector<UINT> sizeTypes;
    // An x of zero means the dialog sets no limit; otherwise both coordinates are handed over.
    POINT minTrack{0, 0};
    std::vector<UINT> keys;
    std::vector<int> helpIds;
    bool f1DownDuringHelp = false;
    int cancels = 0;
    int goClicks = 0;
    // Zero leaves the answer to the base class; any other value is returned as it is. The MA_
    // codes start at 1, so zero is free for this.
    int activateAnswer = 0;
    int activations = 0;
    bool claimCursor = false;

protected:
    void OnLButtonDown(UINT flags, CPoint point) override
    {
        clicks.push_back({WM_LBUTTONDOWN, flags, point});
        CDialog::OnLButtonDown(flags, point);
    }
    void OnLButtonUp(UINT flags, CPoint point) override
    {
        clicks.push_back({WM_LBUTTONUP, flags, point});
        CDialog::OnLButtonUp(flags, point);
    }
    void OnContextMenu(CWnd* wnd, CPoint point) override
    {
        // The base is not called, so the menu request ends here and only its window and point are
        // kept.
        menuWindow = wnd;
        menuPoint = point;
    }
    void OnSize(UINT type, int cx, int cy) override
    {
        sizes.emplace_back(cx, cy);
        sizeTypes.push_back(type);
        CDialog::OnSize(type, cx, cy);
    }
    void OnGetMinMaxInfo(MINMAXINFO* info) override
    {
        // The limit is written before the base call, so the base handler already sees it.
        if (minTrack.x > 0)
            info->ptMinTrackSize = minTrack;
        CDialog::OnGetMinMaxInfo(info);
    }
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override
    {
        keys.push_back(key);
        CDialog::OnKeyDown(key, repeat, flags);
    }
    BOOL OnHelpInfo(HELPINFO* info) override
    {
        // A null info is recorded as -1, which keeps one entry per call.
        helpIds.push_back(info ? info->iCtrlId : -1);
        // A negative GetKeyState means the key is down. It has to be read inside the handler,
        // because the simulated key is released again before the test regains control.
        f1DownDuringHelp = GetKeyState(VK_F1) < 0;
        return TRUE;
    }
    int OnMouseActivate(CWnd* top, UINT hitTest, UINT message) override
    {
        ++activations;
        return activateAnswer ? activateAnswer : CDialog::OnMouseActivate(top, hitTest, message);
    }
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override
    {
        if (claimCursor)
        {
            ::SetCursor(::LoadCursor(nullptr, MAKEINTRESOURCE(AFX_IDC_HSPLITBAR)));
            // Returning TRUE without asking the base keeps the cursor just set from being replaced
            // by a default choice.
            return TRUE;
        }
        return CDialog::OnSetCursor(wnd, hitTest, message);
    }
    // Only counts and does not call the base, so the dialog stays open and a test can go on using
    // it after Escape or Cancel.
    void OnCancel() override { ++cancels; }
    void OnGo() { ++goClicks; }
    const CommandMap* GetCommandMap() const override
    {
        // The map is built once and shared by all instances, which works because its entries hold
        // member pointers and no object. Cancel has no entry of its own, yet it still ends in
        // OnCancel through the dialog map given as parent.
        static const CommandMap map{DialogCommandMap(),
                                    {OnClicked<CRecordingDialog>(kButton, &CRecordingDialog::OnGo)}};
        return &map;
    }
};

class Messages : public UiTest
{
protected:
    void SetUp() override
    {
        // The base goes first, so the tables are registered on a freshly reset message core.
        UiTest::SetUp();
        Register({"", kDialogs, {}, {}});
    }
};

TEST_F(Messages, WidgetEventsReachTheHandlersAsWindowMessages)
{
    CRecordingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    SimulateClick(dialog, CPoint(10, 70), MK_SHIFT);
    ASSERT_EQ(dialog.clicks.size(), 2u);
    EXPECT_EQ(dialog.clicks[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(dialog.clicks[0].point, CPoint(10, 70));
    // The press counts its own button: MK_LBUTTON (1) with MK_SHIFT (4) gives 5, while the release
    // below carries only 4.
    EXPECT_EQ(dialog.clicks[0].flags, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(dialog.clicks[1].flags, static_cast<UINT>(MK_SHIFT)) << "the button is up at its release";

    // A child does not take the context menu: its parent gets it, told which child was under the mouse.
    CWnd* go = dialog.GetDlgItem(kButton);
    // The point is given in the button's client coordinates but the handler receives screen
    // coordinates, hence the conversion of the expected point below.
    SimulateContextMenu(*go, CPoint(3, 4));
    EXPECT_EQ(dialog.menuWindow, go);
    CPoint expected(3, 4);
    go->ClientToScreen(&expected);
    EXPECT_EQ(dialog.menuPoint, expected);

    // Sizes noted during creation are dropped, so the last entry can only come from the resize
    // that follows.
    dialog.sizes.clear();
    dialog.GetWidget()->resize(300, 200);
    ASSERT_FALSE(dialog.sizes.empty());
    RECT client;
    dialog.GetClientRect(&client);
    EXPECT_EQ(dialog.sizes.back(), CSize(client.right, client.bottom));
    EXPECT_EQ(dialog.sizes.back(), CSize(300, 200));

    // A click on a push button is the button's: the dialog hears only its BN_CLICKED.
    dialog.clicks.clear();
    SimulateClick(*go, CPoint(5, 5));
    EXPECT_TRUE(dialog.clicks.empty());
    EXPECT_EQ(dialog.goClicks, 1);
}

TEST_F(Messages, AMinimumTrackingSizeHoldsTheWindowAndSizesTellTheirKind)
{
    for (const LONG minimum : {0, 550})
    {
        CRecordingDialog dialog;
        // For 550 the height is 550 * 8 / 11 = 400, for 0 it is 0. The limit is set before Create
        // so that it is in place when the window is first sized.
        dialog.minTrack = {minimum, minimum * 8 / 11};
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow(SW_SHOW);
        dialog.GetWidget()->resize(300, 200);
        CRect window;
        dialog.GetWindowRect(&window);
        CRect client;
        dialog.GetClientRect(&client);
        if (minimum == 0)
            EXPECT_EQ(client.Size(), CSize(300, 200)) << "no limit of its own";
        else
        {
            // The request for 300 x 200 is held at 550 x 400. The minimum applies to the whole
            // window, so the window rectangle is measured here and not the client area.
            EXPECT_EQ(window.Width(), 550);
            EXPECT_EQ(window.Height(), 400);
            dialog.GetWidget()->resize(700, 500);
            dialog.GetClientRect(&client);
            EXPECT_EQ(client.Size(), CSize(700, 500)) << "larger stays free";
        }
    }

    CRecordingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    // Forgets the kinds reported while the dialog was created and first shown.
    dialog.sizeTypes.clear();
    dialog.ShowWindow(SW_MAXIMIZE);
    dialog.ShowWindow(SW_RESTORE);
    dialog.GetWidget()->resize(310, 210);
    ASSERT_FALSE(dialog.sizeTypes.empty());
    // Searched for anywhere in the list, since restoring and resizing add later entries; the last
    // one must then be SIZE_RESTORED.
    EXPECT_NE(std::find(dialog.sizeTypes.begin(), dialog.sizeTypes.end(), UINT(SIZE_MAXIMIZED)),
              dialog.sizeTypes.end());
    EXPECT_EQ(dialog.sizeTypes.back(), UINT(SIZE_RESTORED));
}

TEST_F(Messages, DialogKeysAreTheDialogManagersAndTheRestReachesTheFocusWindow)
{
    CRecordingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* edit = static_cast<CEdit*>(dialog.GetDlgItem(kEdit));
    SimulateKey(*edit, VK_F1);
    // The key went to the edit, yet the dialog's own OnHelpInfo is called, and once only for press
    // and release together.
    ASSERT_EQ(dialog.helpIds.size(), 1u);
    EXPECT_EQ(dialog.helpIds[0], kEdit) << "help for the control with the focus";
    EXPECT_TRUE(dialog.f1DownDuringHelp);
    EXPECT_FALSE(GetKeyState(VK_F1) < 0) << "up again after the release";

    SimulateKey(*edit, VK_ESCAPE);
    // The dialog survives this Escape because its OnCancel only counts, so the same edit can take
    // the next keys.
    EXPECT_EQ(dialog.cancels, 1);
    SimulateKey(*edit, VK_RETURN);
    EXPECT_EQ(dialog.goClicks, 1) << "Enter presses the default button";

    // The edit's own handling of a key runs: Backspace takes a character.
    qobject_cast<QLineEdit*>(edit->GetWidget())->setCursorPosition(3);
    SimulateKey(*edit, VK_BACK);
    EXPECT_EQ(edit->GetWindowText(), "ab");
    // A key on the dialog itself reaches its handler.
    SimulateKey(dialog, VK_DOWN);
    ASSERT_FALSE(dialog.keys.empty());
    EXPECT_EQ(dialog.keys.back(), static_cast<UINT>(VK_DOWN));
}

// The default button moves: Enter presses the one SetDefID names, and only one is the default.
TEST_F(Messages, SetDefIdMovesWhatEnterPresses)
{
    CRecordingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* edit = static_cast<CEdit*>(dialog.GetDlgItem(kEdit));
    // GetDefID gives the bare id here, without the DC_HASDEFID flag that the Win32 message puts in
    // the high word.
    EXPECT_EQ(dialog.GetDefID(), UINT(kButton));
    dialog.SetDefID(IDCANCEL);
    EXPECT_EQ(dialog.GetDefID(), UINT(IDCANCEL));
    // Go was made with BS_DEFPUSHBUTTON; naming another button must take that style away, or two
    // buttons would look like the default.
    EXPECT_EQ(static_cast<CButton*>(dialog.GetDlgItem(kButton))->GetButtonStyle(), UINT(BS_PUSHBUTTON));
    EXPECT_EQ(static_cast<CButton*>(dialog.GetDlgItem(kOwnerDraw))->GetButtonStyle(), UINT(BS_OWNERDRAW))
        << "an owner-drawn button stays one";
    // The focus edit is the same as before; only the default id decides that Enter now runs
    // OnCancel instead of OnGo.
    SimulateKey(*edit, VK_RETURN);
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_EQ(dialog.goClicks, 0);
    dialog.SetDefID(kButton);
    SimulateKey(*edit, VK_RETURN);
    EXPECT_EQ(dialog.goClicks, 1);
    EXPECT_EQ(dialog.cancels, 1);
}

// An edit whose Backspace is taken by the program unless it lets the edit have it.
class CGuardedEdit : public CEdit
{
public:
    bool passOn = false;

protected:
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override
    {
        // The base call is what lets the line edit act on the key. While passOn is false the key
        // stops here and the text stays as it was.
        if (passOn)
            CEdit::OnKeyDown(key, repeat, flags);
    }
};

TEST_F(Messages, AHandlerThatSkipsItsBaseReplacesTheWidgetsOwnHandling)
{
    CRecordingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    CGuardedEdit edit;
    // From here the member object receives the messages of the template's edit, so its OnKeyDown
    // decides about each key.
    ASSERT_TRUE(edit.SubclassDlgItem(kEdit, &dialog));
    // Position 3 is the end of "abc", so a Backspace that gets through removes the "c".
    qobject_cast<QLineEdit*>(edit.GetWidget())->setCursorPosition(3);
    SimulateKey(edit, VK_BACK);
    EXPECT_EQ(edit.GetWindowText(), "abc");
    edit.passOn = true;
    SimulateKey(edit, VK_BACK);
    EXPECT_EQ(edit.GetWindowText(), "ab");
}

TEST_F(Messages, CaptureTakesEveryMouseMessageAndAnEatenActivationTakesTheClick)
{
    CRecordingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    CWnd* go = dialog.GetDlgItem(kButton);
    // SetCapture returns the window that held the capture before; null shows that none did.
    EXPECT_EQ(dialog.SetCapture(), nullptr);
    EXPECT_EQ(::GetCapture(), dialog.GetSafeHwnd());
    SimulateClick(*go, CPoint(2, 3));
    EXPECT_EQ(dialog.goClicks, 0) << "the captured mouse never reaches the button";
    ASSERT_EQ(dialog.clicks.size(), 2u);
    // The point was relative to the button, while the dialog that holds the capture gets it in its
    // own client coordinates. Going through the screen yields the expected value without assuming
    // where the button lies.
    CPoint inDialog(2, 3);
    go->ClientToScreen(&inDialog);
    dialog.ScreenToClient(&inDialog);
    EXPECT_EQ(dialog.clicks[0].point, inDialog);
    ReleaseCapture();
    EXPECT_EQ(::GetCapture(), nullptr);
    SimulateClick(*go, CPoint(2, 3));
    EXPECT_EQ(dialog.goClicks, 1);

    // A click that would activate the window asks it first; MA_ACTIVATEANDEAT takes the click.
    QWidget other;
    other.show();
    other.activateWindow();
    // Lets the change of activation take effect before the next checks rely on it.
    QCoreApplication::processEvents();
    dialog.clicks.clear();
    dialog.activations = 0;
    dialog.activateAnswer = MA_ACTIVATEANDEAT;
    // The dialog is asked about activation only while it is not the active window, so this
    // precondition must hold for the count below to mean anything.
    ASSERT_NE(QApplication::activeWindow(), dialog.GetWidget());
    SimulateClick(dialog, CPoint(10, 70));
    EXPECT_EQ(dialog.activations, 1);
    EXPECT_TRUE(dialog.clicks.empty()) << "the press and its release are eaten";

    dialog.ShowWindow(SW_SHOW);
    other.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(CWnd::GetActiveWindow(), nullptr) << "a widget of no window";
    // The return value is the previously active window of this layer. The plain QWidget is unknown
    // to it, so the answer is null although a widget was active.
    EXPECT_EQ(go->SetActiveWindow(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(CWnd::GetActiveWindow(), &dialog) << "a control activates its top-level window";
}

TEST_F(Messages, TheCursorIsWhatTheWindowsSetCursorChose)
{
    CRecordingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.claimCursor = true;
    SimulateMouse(dialog, WM_MOUSEMOVE, CPoint(10, 70));
    // The layer shows its cursor as the application's override cursor, so these tests read the
    // choice there; null stands for the default.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SplitHCursor);
    dialog.claimCursor = false;
    SimulateMouse(dialog, WM_MOUSEMOVE, CPoint(11, 70));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "nobody chose: the default cursor";

    // A wait cursor stays while the mouse is captured: no window is asked then.
    const HCURSOR previous = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    // Without the capture this move would send the question to the dialog, and the wait cursor
    // would be replaced by the default.
    dialog.SetCapture();
    SimulateMouse(dialog, WM_MOUSEMOVE, CPoint(12, 70));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ReleaseCapture();
    ::SetCursor(previous);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A busy stretch shows the wait cursor and gives back the one before it, however often asked.
    const HCURSOR before = ::SetCursor(::LoadCursor(nullptr, IDC_CROSS));
    {
        // The constructor shows the wait cursor and remembers the cross; the destructor at the end
        // of this block brings the cross back.
        CWaitCursor busy;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        // Code inside the stretch has changed the cursor to an arrow. Restore shows the wait
        // cursor again but does not alter what is given back at the end, which is still the cross
        // and not the arrow.
        busy.Restore();
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    ::SetCursor(before);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Commands through the map: by id and code, ranges, enable queries, notifications.
class CRouted : public CWnd
{
public:
    // A bare widget is enough to give the object a handle, so it can be sent messages without a
    // template or a parent window.
    CRouted() { Attach(new QWidget, 0, nullptr); }
    ~CRouted() override { Detach(); }
    std::vector<UINT> ran;
    bool disabled = false;
    int selChanges = 0;
    int notifies = 0;

    void OnRun() { ran.push_back(100); }
    void OnRange(UINT id) { ran.push_back(id); }
    void OnUpdateRun(CCmdUI* ui) { ui->Enable(!disabled); }
    void OnSelChange() { ++selChanges; }
    void OnColumn(NMHDR* header, LRESULT* result)
    {
        // The result is set to the sender's id so that the test can see it come back as the return
        // value of SendMessage.
        ++notifies;
        *result = static_cast<LRESULT>(header->idFrom);
    }

protected:
    const CommandMap* GetCommandMap() const override
    {
        // Ids without an entry, such as 99 and 206, find no handler. The range entry passes the id
        // on to OnRange, while the LBN_SELCHANGE and LVN_COLUMNCLICK entries match only if both
        // code and id fit.
        static const CommandMap map{WndCommandMap(),
                                    {
                                        OnCommandId<CRouted>(100, &CRouted::OnRun),
                                        OnUpdateCommandUI<CRouted>(100, &CRouted::OnUpdateRun),
                                        OnCommandRange<CRouted>(200, 205, &CRouted::OnRange),
                                        OnCommandOf<CRouted>(300, LBN_SELCHANGE, &CRouted::OnSelChange),
                                        OnNotifyOf<CRouted>(LVN_COLUMNCLICK, 400, &CRouted::OnColumn),
                                    }};
        return &map;
    }
};

TEST_F(Messages, CommandsRouteThroughTheMapAndDisabledMenuCommandsAreDropped)
{
    CRouted wnd;
    // The high word is 0 and there is no control handle, which marks a menu command. The next line
    // has 1 there, as an accelerator does, and must still reach the range handler; 206 lies just
    // past the range.
    wnd.SendMessage(WM_COMMAND, 100, 0);
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(203, 1), 0); // an accelerator's
    wnd.SendMessage(WM_COMMAND, 206, 0);
    EXPECT_EQ(wnd.ran, (std::vector<UINT>{100, 203}));
    wnd.disabled = true;
    // The update handler is asked before the command runs. It answers Enable(false), so OnRun is
    // skipped and the list keeps its two entries.
    wnd.SendMessage(WM_COMMAND, 100, 0);
    EXPECT_EQ(wnd.ran.size(), 2u) << "a menu command that became disabled does not run";

    // A control's notification needs its own code.
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(300, LBN_DBLCLK), reinterpret_cast<LPARAM>(wnd.GetSafeHwnd()));
    // With a control handle in the LPARAM, the high word is a notification code. The double click
    // above has no entry, so only this message counts.
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(300, LBN_SELCHANGE), reinterpret_cast<LPARAM>(wnd.GetSafeHwnd()));
    EXPECT_EQ(wnd.selChanges, 1);

    NMHDR header{nullptr, 400, LVN_COLUMNCLICK};
    EXPECT_EQ(wnd.SendMessage(WM_NOTIFY, 400, reinterpret_cast<LPARAM>(&header)), 400);
    // Same control, other code: the map has no entry for NM_CLICK on 400, and the count stays at
    // 1.
    header.code = NM_CLICK;
    wnd.SendMessage(WM_NOTIFY, 400, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(wnd.notifies, 1);

    // The handler question of the update cycle, and the state an update handler gives.
    AFX_CMDHANDLERINFO info{nullptr};
    // Given a handler info, OnCmdMsg only names the target that would handle the command and does
    // not run it.
    EXPECT_TRUE(wnd.OnCmdMsg(204, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &wnd);
    EXPECT_FALSE(wnd.OnCmdMsg(99, CN_COMMAND, nullptr, &info));
    CCmdUI ui;
    ui.m_nID = 100;
    // The window is still disabled from above, so the update handler for 100 runs and turns the
    // item off.
    EXPECT_TRUE(ui.DoUpdate(&wnd, TRUE));
    EXPECT_FALSE(ui.m_bEnabled);
    ui.m_nID = 204;
    // Starts from FALSE so that the TRUE expected below must have been written by DoUpdate. The
    // call still returns FALSE, because 204 has a command handler but no update handler.
    ui.m_bEnabled = FALSE;
    EXPECT_FALSE(ui.DoUpdate(&wnd, TRUE));
    EXPECT_TRUE(ui.m_bEnabled) << "no update handler: enabled because a handler runs it";
    ui.m_nID = 99;
    ui.DoUpdate(&wnd, TRUE);
    EXPECT_FALSE(ui.m_bEnabled) << "no handler at all: disabled";
}

TEST_F(Messages, AMemberObjectTakesOverATemplatesControl)
{
    CRecordingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    CWnd* made = dialog.GetDlgItem(kOwnerDraw);
    // The handle is kept because it stays the same across the takeover, while the object found for
    // it changes.
    const HWND handle = made->GetSafeHwnd();
    CButton button;
    CEdit wrongKind;
    // A refused takeover must leave the control as it was, since the button takes over the same
    // one next.
    EXPECT_FALSE(wrongKind.SubclassDlgItem(kOwnerDraw, &dialog)) << "an edit cannot stand for a button";
    ASSERT_TRUE(button.SubclassDlgItem(kOwnerDraw, &dialog));
    EXPECT_EQ(dialog.GetDlgItem(kOwnerDraw), &button);
    EXPECT_EQ(CWnd::FromHandle(handle), &button);
    EXPECT_EQ(button.GetSafeHwnd(), handle);
    EXPECT_FALSE(CButton().SubclassDlgItem(kOwnerDraw, &dialog)) << "taken already";
    EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_FALSE(button.IsKindOf(RUNTIME_CLASS(CEdit)));
    dialog.DestroyWindow();
    EXPECT_EQ(button.GetSafeHwnd(), nullptr) << "the member lets go with its dialog";
}

// A child window with scroll bars of its own.
class COwnBars : public CDialog
{
public:
    COwnBars() : CDialog(kChildTemplate) {}
    std::vector<std::pair<UINT, UINT>> horizontal;

    // The template is passed straight to the base constructor instead of being looked up among the
    // registered tables. It holds no controls.
    static constexpr DialogTemplate kChildTemplate{310, "", "MS Shell Dlg", 8, WS_CHILD | WS_VISIBLE, 100,
                                                   80,  {}};

protected:
    // The request is only noted and the position is not set, which is what lets the test see that
    // the bar does not move by itself.
    void OnHScroll(UINT code, UINT pos, CScrollBar*) override { horizontal.emplace_back(code, pos); }
};

TEST_F(Messages, OwnScrollBarsStartAtRangeHundredAndMoveOnlyWhenTheProgramSaysSo)
{
    CRecordingDialog top;
    ASSERT_TRUE(top.Create());
    COwnBars page;
    ASSERT_TRUE(page.Create(&top));
    RECT before;
    page.GetClientRect(&before);
    page.ShowScrollBar(SB_HORZ, TRUE);
    RECT after;
    page.GetClientRect(&after);
    EXPECT_LT(after.bottom, before.bottom) << "the bar takes room from the client area";
    EXPECT_EQ(after.right, before.right);
    // Values outside the expected range, so a GetScrollRange that wrote nothing would be noticed.
    int low = -1;
    int high = -1;
    page.GetScrollRange(SB_HORZ, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    EXPECT_EQ(page.GetScrollLimit(SB_HORZ), 100);
    // SetScrollPos returns the position before the change, here the starting value 0.
    EXPECT_EQ(page.SetScrollPos(SB_HORZ, 99), 0);
    auto* bar = page.GetWidget()->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    // Acts like a user's click on the arrow: the page hears SB_LINERIGHT, but the position stays
    // 99 until the program sets it.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_EQ(page.horizontal.size(), 1u);
    EXPECT_EQ(page.horizontal[0].first, static_cast<UINT>(SB_LINERIGHT));
    EXPECT_EQ(page.GetScrollPos(SB_HORZ), 99) << "the user's step is told, not taken";
    page.SetScrollPos(SB_HORZ, 100);
    EXPECT_EQ(page.GetScrollPos(SB_HORZ), 100);
    // The return value is the old position 100, and 250 is cut down to the limit, which is also
    // 100.
    EXPECT_EQ(page.SetScrollPos(SB_HORZ, 250), 100);
    EXPECT_EQ(page.GetScrollPos(SB_HORZ), 100) << "held at the limit";

    // The range is 0 to 599 with a page of 100, so the last reachable position is 599 - 100 + 1 =
    // 500.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 599, 100, 0, 0};
    page.SetScrollInfo(SB_HORZ, &info);
    EXPECT_EQ(page.GetScrollLimit(SB_HORZ), 500);
    // The 51 units from 0 to 50 fit into one page of 100, so the bar is hidden.
    info = SCROLLINFO{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 50, 100, 0, 0};
    page.SetScrollInfo(SB_HORZ, &info);
    EXPECT_FALSE(page.IsScrollBarShown(SB_HORZ)) << "nothing to scroll: the bar goes";
}

TEST_F(Messages, ScrollWindowMovesTheChildrenByTheDistance)
{
    CRecordingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    CWnd* go = dialog.GetDlgItem(kButton);
    const QPoint at = go->GetWidget()->pos();
    dialog.ScrollWindow(-7, 5);
    EXPECT_EQ(go->GetWidget()->pos(), at + QPoint(-7, 5));
    // Checks the same move through the layer's own coordinates, so the widget's position and the
    // window rectangle must agree.
    RECT moved;
    go->GetWindowRect(&moved);
    dialog.ScreenToClient(&moved);
    EXPECT_EQ(moved.left, at.x() - 7);
    // The opposite distance must bring the child back exactly, with no drift.
    dialog.ScrollWindow(7, -5);
    EXPECT_EQ(go->GetWidget()->pos(), at);
}

class CMadeByClass : public CWnd
{
    DECLARE_DYNCREATE(CMadeByClass)
};
IMPLEMENT_DYNCREATE(CMadeByClass, CWnd)

TEST(RuntimeClasses, KindAndCreationByClassRecord)
{
    // CreateObject hands over a new object that the caller owns; the smart pointer deletes it
    // through CObject.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CMadeByClass)->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CMadeByClass)));
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(made->IsKindOf(RUNTIME_CLASS(CButton)));
    EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, "CMadeByClass");
    EXPECT_EQ(RUNTIME_CLASS(CButton)->CreateObject(), nullptr) << "no DECLARE_DYNCREATE";
}

// One that inherits its base's class record without declaring its own, and one outside the hierarchy.
class CMadeByBase : public CMadeByClass
{
};
struct PlainRowClass
{
};

// Returns the name unchanged, so the test sees exactly which name the row macro passes to its
// function.
template <class C> std::string RowName(const char* name)
{
    return name;
}

TEST(RuntimeClasses, ARegistryRowTakesTheNameOfTheClassOwnRecordOnly)
{
    EXPECT_EQ(VELK_CLASS_ROW(RowName, CMadeByClass), "CMadeByClass");
    EXPECT_STREQ(velk::ClassRowName<CMadeByClass>("token"), "CMadeByClass") << "the record's name wins";
    // This class inherits a record that says "CMadeByClass". Using it would give two classes the
    // same row name, so the passed token is used instead.
    EXPECT_STREQ(velk::ClassRowName<CMadeByBase>("CMadeByBase"), "CMadeByBase") << "not the base's name";
    EXPECT_EQ(VELK_CLASS_ROW(RowName, PlainRowClass), "PlainRowClass");
}

// A modeless window on the heap that ends itself at its first timer message and deletes itself once
// its window is gone, as a splash window does.
class CSelfEndingDialog : public CDialog
{
public:
    // The flag lives outside the object, because it must still be readable after the object has
    // deleted itself.
    explicit CSelfEndingDialog(bool* deleted) : CDialog(kDialogId), m_deleted(deleted) {}
    ~CSelfEndingDialog() override { *m_deleted = true; }

protected:
    void OnTimer(UINT_PTR) override
    {
        ASSERT_TRUE(::IsWindow(m_hWnd));
        // The object may delete itself as a result of this call, so no member is touched after it.
        DestroyWindow();
    }
    void PostNcDestroy() override
    {
        EXPECT_EQ(GetSafeHwnd(), nullptr) << "the window is gone first";
        // Must be the last statement, and it requires that the object was made with new.
        delete this;
    }

private:
    bool* m_deleted;
};

TEST_F(Messages, AWindowDestroyedFromItsOwnHandlerDeletesItselfAfterItsWindowIsGone)
{
    bool deleted = false;
    auto* splash = new CSelfEndingDialog(&deleted);
    ASSERT_TRUE(splash->Create());
    // The handle is copied first, because the pointer is no longer valid once the timer message
    // has been handled.
    const HWND hwnd = splash->GetSafeHwnd();
    ::SendMessage(hwnd, WM_TIMER, 1, 0);
    // SendMessage returns only after the handler has finished, so the deletion can be checked
    // without pumping messages.
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(::IsWindow(hwnd));

    // A dialog on the stack must not be deleted by its own window's end; its destructor still runs
    // at the end of the test.
    CRecordingDialog onStack;
    ASSERT_TRUE(onStack.Create());
    EXPECT_TRUE(onStack.DestroyWindow());
    EXPECT_EQ(onStack.GetSafeHwnd(), nullptr) << "the base's PostNcDestroy leaves the object alone";
}

} // namespace
