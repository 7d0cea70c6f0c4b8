// The cancel dialog on the virtual clock: hidden with the wait cursor and the mouse captured for its
// first 10 seconds, the slide's steps, the picture by caption colour; and Cancel pressed while an IDB
// read waits on the station simulator: the requests told at once, the message, both links down and the
// program refreshed only once the read has returned and the dialog goes.
#include "common_fixture.h"

#include "velk/facade/app.h"
#include "velk/resources/shared_dialog_resources.h"
#include "velk/shell/common/cancel_dialog.h"

#include "test_support/idb_builder.h"
#include "kolm/protocol/kolm_transfer.h"
#include "platform/ui/controls.h"
#include "platform/ui/cursors.h"
#include "platform/ui/icons.h"
#include "quil_client/internal/quil_com.h"
#include "test_support/golden_image.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_tcp.h"
#include "ui_fixture.h"

namespace
{

using common_test::CommonTest;
using velk::resources::IDC_PROGRESS_SLIDE;
using velk::resources::IDC_PROGRESS_TEXT;

// Common ground for tests of the one cancel dialog that can exist at a time: whatever a test
// leaves behind is removed, so the next can create its own.
class CancelDialogTest : public CommonTest
{
protected:
    void TearDown() override
    {
        // Also runs when a test stopped early at a failed ASSERT. After a test that deleted its
        // dialog the pointer is null, and the delete does nothing.
        delete CCancelDialog::GetCancelDialog();
        // The progress function is shared by all objects and would otherwise stay installed for
        // the next test.
        CBaseObject::SetProgressFunc(nullptr);
        CommonTest::TearDown();
    }
    static velk::ui::CRect SlidePlace(CCancelDialog& dialog)
    {
        velk::ui::CRect place;
        dialog.GetDlgItem(IDC_PROGRESS_SLIDE)->GetWindowRect(&place);
        // Client coordinates keep the place comparable even if the dialog itself moves on the
        // screen.
        dialog.ScreenToClient(&place);
        return place;
    }
};

TEST_F(CancelDialogTest, HiddenWithTheWaitCursorForTenSecondsThenShownWithTheLastMessage)
{
    ASSERT_NE(MakeManagers(), nullptr);
    HCURSOR const before = ::GetCursor();
    CCancelDialog* const dialog = CCancelDialog::Create("Define Present RUs", 46339, true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsWindowVisible());
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_WAIT));
    EXPECT_EQ(::GetCapture(), dialog->GetSafeHwnd());
    dialog->SetValue("Defining TRU 0");
    // The clock stands at 5000 + 4800 = 9800 ms when the dialog must still be hidden, and at 10100
    // ms after the last advance, when it must show.
    Advance(5000, 100);
    dialog->SetValue("Defining TRU 1");
    Advance(4800, 100);
    EXPECT_FALSE(dialog->IsWindowVisible()) << "an operation ending within 10 s never shows it";
    EXPECT_EQ(dialog->GetDlgItemText(IDC_PROGRESS_TEXT), "Defining TRU 1");
    Advance(300, 100);
    EXPECT_TRUE(dialog->IsWindowVisible());
    EXPECT_EQ(dialog->GetWindowText(), "Define Present RUs");
    EXPECT_EQ(dialog->GetDlgItemText(IDC_PROGRESS_TEXT), "Defining TRU 1") << "the last message counts";
    // Showing the dialog has to give back both things taken at creation, the cursor and the mouse
    // capture; otherwise the user could not click Cancel.
    EXPECT_EQ(::GetCursor(), before);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(dialog->GetDlgItemText(IDCANCEL), "Cancel");
    EXPECT_IMAGE_GOLDEN(dialog->Grab(), "cancel_dialog.png",
                        velk::ui::test::SamplesOf({{144, 27, 47, 15}, {3, 29, 134, 11}}));

    // The second Create hands back the existing dialog and reports the failed check. That report
    // is expected, so it is cleared before the test goes on.
    EXPECT_EQ(CCancelDialog::Create("again", 46339, true), dialog) << "one at a time";
    EXPECT_NE(NewErrors().find("m_mySelf == NULL"), std::string::npos);
    ClearErrorStatus();
    delete dialog;
    EXPECT_EQ(CCancelDialog::GetCancelDialog(), nullptr);
    EXPECT_EQ(journal.Last("bar"), "bar 0") << "the status bar's progress goes";
}

// Follows one full round at a timer step of 30 ms: one tick without movement, 51 ticks of 3 pixels
// each, 153 in all, and one tick back to the start. That makes 53 ticks, or 1590 ms.
TEST_F(CancelDialogTest, TheSlideCrossesTheBarIn51StepsAndStartsAgain)
{
    ASSERT_NE(MakeManagers(), nullptr);
    CCancelDialog* const dialog = CCancelDialog::Create("Battery", 46339, true);
    velk::ui::CWnd* const slide = dialog->GetDlgItem(IDC_PROGRESS_SLIDE);
    const velk::ui::CRect start = SlidePlace(*dialog);
    // The slide moves even while the dialog is still hidden, so the round can be checked without
    // waiting out the 10 seconds.
    EXPECT_FALSE(slide->IsWindowVisible());
    EXPECT_EQ(dialog->GetAnimationStep(), 0);
    Advance(30, 30);
    EXPECT_EQ(dialog->GetAnimationStep(), 1) << "step 0 shows the picture";
    EXPECT_EQ(SlidePlace(*dialog), start);
    for (int step = 1; step <= 51; ++step)
    {
        Advance(30, 30);
        // The counter is one ahead of the movement, since the first tick only raised it from 0 to
        // 1: after move 51 it reads 52.
        ASSERT_EQ(dialog->GetAnimationStep(), step + 1);
        ASSERT_EQ(SlidePlace(*dialog).left, start.left + 3 * step) << step;
    }
    Advance(30, 30);
    EXPECT_EQ(dialog->GetAnimationStep(), 0) << "step 52 goes back";
    EXPECT_EQ(SlidePlace(*dialog), start) << "153 pixels to the left";
    delete dialog;
}

TEST_F(CancelDialogTest, ThePictureFollowsTheActiveCaptionColour)
{
    ASSERT_NE(MakeManagers(), nullptr);
    struct Row
    {
        COLORREF caption;
        UINT bitmap;
    };
    // The last colour equals none of the others and covers the picture used when no caption colour
    // matches.
    const Row rows[] = {{RGB(0, 0, 128), 6075},
                        {RGB(10, 36, 106), 6076},
                        {RGB(139, 161, 105), 6078},
                        {RGB(192, 192, 192), 6079},
                        {RGB(1, 2, 3), 6077}};
    for (const Row& row : rows)
    {
        const int element = COLOR_ACTIVECAPTION;
        // The colour is set before the dialog is made, and every row gets a new dialog.
        ASSERT_TRUE(SetSysColors(1, &element, &row.caption));
        CCancelDialog* const dialog = CCancelDialog::Create("Colours", 46339, true);
        auto* const slide = dynamic_cast<velk::ui::CStatic*>(dialog->GetDlgItem(IDC_PROGRESS_SLIDE));
        ASSERT_NE(slide, nullptr);
        HBITMAP const expected = ::LoadBitmap(nullptr, MAKEINTRESOURCE(row.bitmap));
        // The pictures are compared by content, because each load of a bitmap has its own handle.
        EXPECT_EQ(velk::ui::CBitmap::FromHandle(slide->GetBitmap())->GetImage(),
                  velk::ui::CBitmap::FromHandle(expected)->GetImage())
            << row.bitmap;
        DeleteObject(expected);
        // Deleted within the loop, as Create would hand back this dialog for the next row instead
        // of a new one.
        delete dialog;
    }
}

// Adds a progress function that lets window messages through while a station request is waiting,
// which is how a click on Cancel arrives in the middle of a read.
class CancelOnTheStationTest : public CancelDialogTest
{
protected:
    // The definition dialog's long operation pumps while the station library waits.
    static int Pump(int, const CString&)
    {
        // Static because the progress function is a plain function without an object. Pumping
        // comes first, so the two cancel flags are recorded as the handled messages left them.
        OperationTest::Pump();
        seen.emplace_back(g_cancel_status, CQuil_Com::m_cancel.load());
        return 0;
    }
    static inline std::vector<std::pair<int, int>> seen;
};

TEST_F(CancelOnTheStationTest, CancelStopsTheRequestAtOnceAndTakesTheLinksDownAfterItReturned)
{
    ASSERT_NE(MakeManagers(), nullptr);
    // The station link up, its IDB not yet read: the read below is the long request.
    idb_builder::ImageRequest request;
    request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
    setenv("VELK_TERMINAL_TYPE", "2", 1);
    station.SetImage(idb_builder::Build(request).image);
    stationTcp = std::make_unique<station_sim::TcpStation>(station);
    ASSERT_TRUE(stationTcp->Listening());
    stationRecord = velk_test::UseIpRoute(stationTcp->Port());
    kolm::SetAcceptedRadioUnitNames({});
    ConnectResultType outcome = crProtocolError;
    ASSERT_EQ(CObjectManager::GetApp()->ConnectKolm(&stationRecord, outcome, 0), srOK) << NewErrors();
    quil.quilState = dstConnected;
    // Connecting has left its own entries; with the records emptied, the checks below see only
    // what cancelling causes.
    quil.calls.clear();
    frame.titles.clear();
    frame.states.clear();
    journal = {};
    seen.clear();
    CBaseObject::SetProgressFunc(Pump);

    CCancelDialog* const dialog = CCancelDialog::Create("Define Present RUs", 46340, true);
    // The dialog has to be visible before Cancel, or the check that it hides for the message would
    // prove nothing.
    Advance(10000, 1000);
    ASSERT_TRUE(dialog->IsWindowVisible());
    std::string lineWhileAsked;
    // The script answers the message box and, while the box is up, notes the dialog's line and
    // checks that the dialog is hidden; neither could be seen after the read.
    velk::ui::ScriptMessageBox(
        [&](QMessageBox& box) -> std::optional<int>
        {
            boxes.push_back(box.text().toStdString());
            lineWhileAsked = dialog->GetDlgItemText(IDC_PROGRESS_TEXT).GetString();
            EXPECT_FALSE(dialog->IsWindowVisible()) << "the dialog hides for the message";
            return IDOK;
        });
    // Added after the connection is made, so the fault cannot disturb connecting.
    station.AddFault(*station_sim::ParseFault("late:400"));
    // Posted, not sent: the click waits in the queue until Pump runs inside ReadIDB. SendMessage
    // would carry out the cancel before the read had begun.
    ASSERT_TRUE(PostMessage(dialog->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0));
    EXPECT_EQ(CObjectManager::GetApp()->ReadIDB(), srCancel);

    EXPECT_EQ(boxes, (std::vector<std::string>{StringText(46340)}));
    EXPECT_EQ(lineWhileAsked, "Cancelling, please wait...");
    EXPECT_TRUE(dialog->IsCancelled());
    EXPECT_EQ(g_cancel_status, 1);
    EXPECT_EQ(CQuil_Com::m_cancel.load(), 1);
    const int step = dialog->GetAnimationStep();
    // 300 ms are ten timer steps of 30 ms, in which a running slide would have moved on.
    Advance(300, 30);
    EXPECT_EQ(dialog->GetAnimationStep(), step) << "the slide stands still";
    EXPECT_GE(CObjectManager::GetApp()->GetVelk_State(), 3)
        << "the station link stays up while the request may still wait";
    // Up to here only the requests were told to stop; the links and the frame must be untouched as
    // long as the dialog exists.
    EXPECT_TRUE(quil.calls.empty());
    EXPECT_TRUE(frame.titles.empty());

    // Deleting the dialog is the step that takes both links down, refreshes the frame and views,
    // and resets the cancel flags, so the order of the checks around it matters.
    delete dialog;
    EXPECT_LT(CObjectManager::GetApp()->GetVelk_State(), 3) << "the station link is down";
    EXPECT_EQ(quil.calls, (std::vector<std::string>{"Disconnect(0)"}));
    EXPECT_EQ(frame.titles, (std::vector<std::string>{""}));
    EXPECT_EQ(frame.states, (std::vector<std::string>{"0 "}));
    EXPECT_GE(journal.Count("update"), 1) << "the views refreshed";
    EXPECT_EQ(g_cancel_status, 0) << "the requests are reset as the dialog goes";
    EXPECT_EQ(CQuil_Com::m_cancel.load(), 0);
}

TEST_F(CancelDialogTest, WithoutTheConfirmFlagCancelJustCloses)
{
    ASSERT_NE(MakeManagers(), nullptr);
    CCancelDialog* const dialog = CCancelDialog::Create("Quiet", 46339, false);
    Advance(10000, 1000);
    ASSERT_TRUE(dialog->IsWindowVisible());
    // Boxes are watched so that the empty list below proves that no message came up.
    WatchBoxes(1);
    // Sent directly, since no request is running: the click has been handled when the call
    // returns.
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_FALSE(dialog->IsWindowVisible());
    EXPECT_FALSE(dialog->IsCancelled());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(g_cancel_status, 0);
    // Cancel only hid the dialog; the object still exists and is the test's to delete.
    delete dialog;
}

} // namespace
