// Tool tips: shown after the initial delay while the mouse rests on a tool (a disabled one too),
// gone after the auto-pop delay, on a click or when the mouse leaves; title, icon and width as set.
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tooltip_ctrl.h"
#include "platform/core/clock.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace
{

using namespace velk::ui;
using velk::ui::test::UiTest;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr UINT kDialogId = 460;
enum : int
{
    kInternal = 461,
    kOther,
};

// The first control is the tool, disabled on purpose. The second is not added to the fixture's
// tip, so it serves as a place without one.
const DialogControl kControls[] = {
    {kInternal, ControlKind::kButton, "Internal", kChild | BS_AUTORADIOBUTTON | WS_DISABLED, 4, 4, 60, 10},
    {kOther, ControlKind::kButton, "Other", kChild | BS_PUSHBUTTON, 4, 30, 60, 14},
};
const DialogTemplate kTemplate = {kDialogId, "Tips", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION,
                                  120,       60,     kControls};

class ToolTip : public UiTest
{
protected:
    // The order matters: the tip needs a created dialog as its owner, and AddTool needs a control
    // that already exists.
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(tip.Create(&dialog));
        tip.Activate(TRUE);
        ASSERT_TRUE(tip.AddTool(dialog.GetDlgItem(kInternal), "Transmission type Internal requires IP"));
        tip.SetDelayTime(TTDT_AUTOPOP, 15000);
        tip.SetDelayTime(TTDT_INITIAL, 1);
        tip.SetMaxTipWidth(120);
        tip.SetTitle(TTI_WARNING, "Note:");
    }
    // A mouse move inside the control, as the toolkit delivers it.
    static void MoveOver(CWnd* control)
    {
        // Sent directly to the widget, without going through the real pointer. QWidget ignores
        // mouse events while disabled, but event filters run before that and still see the move.
        QWidget* widget = control->GetWidget();
        const QPoint at(3, 3);
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    // Members are destroyed in reverse order: the tip goes before its dialog, and both go while
    // the virtual clock is still installed. The clock must come before the scope that refers to
    // it.
    velk::CVirtualClock clock;
    velk::CScopedClock scoped{clock};
    CDialog dialog{kTemplate};
    CToolTipCtrl tip;
};

TEST_F(ToolTip, DisabledToolShowsItsTipAfterTheInitialDelayUntilTheAutoPop)
{
    MoveOver(dialog.GetDlgItem(kInternal));
    EXPECT_FALSE(tip.IsTipShown()) << "not before the initial delay";
    // A delay of 1 ms runs as the shortest timer, as every timer of the system.
    velk::WaitDispatchingTimers(USER_TIMER_MINIMUM);
    ASSERT_TRUE(tip.IsTipShown());
    EXPECT_EQ(tip.GetShownText(), "Transmission type Internal requires IP");
    QWidget* shown = tip.TipWindow();
    EXPECT_LE(shown->width(), 120);
    bool titled = false;
    bool icon = false;
    // Title and icon may sit in different labels, so each flag gathers over all of them.
    // isVisibleTo leaves out labels that exist but are hidden within the tip.
    for (QLabel* label : shown->findChildren<QLabel*>())
    {
        titled = titled || (label->isVisibleTo(shown) && label->text() == "Note:" && label->font().bold());
        icon = icon || (label->isVisibleTo(shown) && !label->pixmap().isNull());
    }
    EXPECT_TRUE(titled);
    EXPECT_TRUE(icon);

    // 14990 + 10 gives the auto-pop delay of 15000 ms, counted from the moment the tip shows: the
    // first wait stops just short of it and the second reaches it.
    velk::WaitDispatchingTimers(14990);
    EXPECT_TRUE(tip.IsTipShown()) << "still within the auto-pop delay";
    velk::WaitDispatchingTimers(10);
    EXPECT_FALSE(tip.IsTipShown());
}

TEST_F(ToolTip, RelayedMovesShowTheTipAndAClickOrAnotherPlaceHidesIt)
{
    CWnd* internal = dialog.GetDlgItem(kInternal);
    // The relayed message is addressed to the dialog, so the point is taken from the control's
    // coordinates to the screen's and then to the dialog's client area.
    CPoint inside(3, 3);
    internal->ClientToScreen(&inside);
    dialog.ScreenToClient(&inside);
    MSG move{dialog.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(inside.x, inside.y), 0, {}};
    // Relaying the move just starts the initial delay; the tip itself comes with the timer in the
    // wait that follows.
    tip.RelayEvent(&move);
    velk::WaitDispatchingTimers(USER_TIMER_MINIMUM);
    ASSERT_TRUE(tip.IsTipShown());
    MSG click{dialog.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inside.x, inside.y), 0, {}};
    tip.RelayEvent(&click);
    EXPECT_FALSE(tip.IsTipShown());

    // The mouse on a window that is no tool: nothing shows.
    MoveOver(dialog.GetDlgItem(kOther));
    MSG elsewhere{dialog.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 200), 0, {}};
    tip.RelayEvent(&elsewhere);
    // Twice the shortest timer, so a delay started by mistake would have run out and shown the
    // tip.
    velk::WaitDispatchingTimers(20);
    EXPECT_FALSE(tip.IsTipShown());

    tip.Activate(FALSE);
    // The same move over the same tool showed the tip in the first test, so it is the deactivation
    // that keeps it away here.
    MoveOver(internal);
    velk::WaitDispatchingTimers(20);
    EXPECT_FALSE(tip.IsTipShown()) << "an inactive tip shows nothing";
}

// The page that owns the tips hears of each one that hides.
class CNotedDialog : public CDialog
{
public:
    CNotedDialog() : CDialog(kTemplate) {}
    int pops = 0;

protected:
    // Counts the notification and still hands it to the base class, so the dialog's normal
    // handling goes on.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        if (reinterpret_cast<NMHDR*>(lParam)->code == TTN_POP)
            ++pops;
        return CDialog::OnNotify(wParam, lParam, result);
    }
};

TEST_F(ToolTip, TrackingTipShowsAtOnceWhereItIsPlacedInItsColourUntilItIsTurnedOff)
{
    CNotedDialog page;
    ASSERT_TRUE(page.Create());
    page.ShowWindow(SW_SHOW);
    CToolTipCtrl cable;
    ASSERT_TRUE(cable.Create(&page));
    CWnd* tool = page.GetDlgItem(kOther);
    // The tool is known by its window and the id 7 together, and TrackActivate has to name the
    // same pair.
    ASSERT_TRUE(cable.AddTool(tool, "TX: DUG_DUG", nullptr, 7));
    cable.SetTipTextColor(RGB(0, 128, 64));
    // Placed before it is turned on, so the tip appears at this position at once.
    cable.TrackPosition(120, 215);
    cable.TrackActivate(TRUE, tool, 7);
    ASSERT_TRUE(cable.IsTipShown()) << "no initial delay";
    EXPECT_EQ(cable.GetShownText(), "TX: DUG_DUG");
    EXPECT_EQ(cable.TipWindow()->pos(), QPoint(120, 215));
    bool coloured = false;
    for (QLabel* label : cable.TipWindow()->findChildren<QLabel*>())
        coloured = coloured || (label->text() == "TX: DUG_DUG" &&
                                label->palette().color(QPalette::WindowText) == QColor(0, 128, 64));
    EXPECT_TRUE(coloured);
    cable.TrackPosition(140, 230);
    EXPECT_EQ(cable.TipWindow()->pos(), QPoint(140, 230)) << "it follows the mouse";
    // A minute of virtual time, which costs no real waiting.
    velk::WaitDispatchingTimers(60000);
    EXPECT_TRUE(cable.IsTipShown()) << "a tracking tip does not pop by itself";
    EXPECT_EQ(page.pops, 0);
    cable.TrackActivate(FALSE, tool, 7);
    EXPECT_FALSE(cable.IsTipShown());
    EXPECT_EQ(page.pops, 1);
    // The tip is already hidden, so the count stays at 1: the owner is told about a tip that
    // hides, not about each call to Pop.
    cable.Pop();
    EXPECT_EQ(page.pops, 1) << "nothing to hide, nothing told";
}

} // namespace
