// The Check IDB window: the three checks by their answers and terminal states, the details buttons and
// their toggles with the layout arithmetic, one window at a time, a comparison cancelled during the
// station's wait (the window goes and the next Check IDB opens one), Copy through the focused view,
// the automation results, and the frame list.
#include "operation_fixture.h"

#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/compare_hw_and_idb_operation.h"
#include "velk/operation/display/compare_hw_and_idb_view.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/idb/idb_station_checks.h"
#include "velk/resources/result_view_resources.h"
#include "velk/resources/velk_resources.h"

#include "test_support/golden_image.h"

#include "platform/core/messages.h"
#include "platform/ui/win_app.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QMainWindow>
#include <QGuiApplication>

namespace
{

using operation_test::OperationTest;
using namespace velk::resources;
using velk::ui::CRect;

// What the station checks answer, and how often the hardware comparison was asked.
struct CheckAnswers
{
    // The defaults describe a clean station: with srNoReasonForUpgrade from all three main checks
    // the texts read as consistent, so a test sets just the answers it wants to differ.
    ServiceResult hardware = srNoReasonForUpgrade;
    const char* hardwareDetails = "";
    const char* hardwareText = "";
    ServiceResult check = srNoReasonForUpgrade;
    const char* idbType = "Standard IDB";
    const char* checkText = "No IDB inconsistencies";
    // srUndefined means the independent check has nothing to add: the IDB check's own code and
    // text then come through unchanged, as the first CheckRow below expects.
    ServiceResult independent = srUndefined;
    ServiceResult capabilities = srNoReasonForUpgrade;
    const char* capabilityDetails = "";
    // Counted on entry to the stub, before the progress callback is asked, so a comparison that
    // ends in a cancel from that callback still counts as one call.
    int hardwareCalls = 0;
    int capabilityCalls = 0;
    // The comparison asks the progress callback, as the station object's does.
    int progressAnswer = 0;
};

// Puts stubs in place of the station checks and opens a main window for the views. The stubs read
// `answers` at the moment they are called, so a test may change it between two runs without
// installing anything again.
class CompareViewTest : public OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        ASSERT_NE(MakeManagers(), nullptr);
        // Leaves the station in a state where the checks are asked. A test that needs another one
        // calls SetState, and the cancel test must do so again after each disconnect.
        BuildStation({{0, 0, 'E'}, {7, 0, 'E'}}, 5);
        ASSERT_TRUE(window.Open(900, 700));
        mainFrame = window.frame;
        Pump();
        answers = CheckAnswers{};
        IdbStationChecks checks;
        // The stubs capture the fixture by pointer, so they must not stay installed once the test
        // is over; TearDown puts the earlier checks back for that reason.
        checks.compareHardware = [this](int mode, CString& details, CString& text)
        {
            EXPECT_EQ(mode, 0);
            ++answers.hardwareCalls;
            details = answers.hardwareDetails;
            text = answers.hardwareText;
            // The view has to install a progress callback before it asks the station. A nonzero
            // return from that callback, or a nonzero progressAnswer, turns the answer into
            // srCancel, whatever `hardware` says; the details and text are filled in by then.
            if (CBaseObject::GetProgressFunc() == nullptr)
                ADD_FAILURE() << "no progress callback";
            else if (CBaseObject::GetProgressFunc()(50, CString("Comparing")) != 0 ||
                     answers.progressAnswer != 0)
                return srCancel;
            return answers.hardware;
        };
        checks.checkIdbInfo = [this](int mode, CString& type, CString& result, CString&)
        {
            // The IDB check is asked with mode 1, the hardware comparison with mode 0; a view that
            // swaps the two fails here rather than in some text comparison.
            EXPECT_EQ(mode, 1);
            type = answers.idbType;
            result = answers.checkText;
            return answers.check;
        };
        checks.checkIndependent = [this](CString& text)
        {
            // The finding is appended to the text handed in, not assigned, so the caller decides
            // whether an earlier result stays in front of it. Other codes leave the text alone.
            if (answers.independent == srIDB_NotConforming)
                text += "Info        *A,B ports are defined as slave.\r\n";
            return answers.independent;
        };
        checks.checkKeyAttribute = [this](CString& details)
        {
            ++answers.capabilityCalls;
            details = answers.capabilityDetails;
            return answers.capabilities;
        };
        // The call hands back the checks that were installed before, which are kept for TearDown.
        previousChecks = SetIdbStationChecks(std::move(checks));
    }
    void TearDown() override
    {
        // The views go first, while their main window and the stubs they may call still exist;
        // then the window, then the stubs, and the base fixture last.
        COperationManager::RemoveAllViews();
        window.Close([] { Pump(); });
        SetIdbStationChecks(std::move(previousChecks));
        OperationTest::TearDown();
    }

    // The open Check IDB view, null when none is open.
    CCompareHW_AndIDB_View* OpenView() const
    {
        // Looks at the active MDI child alone, so a Check IDB window lying behind another child is
        // not found. A failed cast at either step, or no child at all, gives null.
        velk::ui::CWnd* const active = mainFrame->MDIGetActive();
        auto* const frame = dynamic_cast<CDisplayFrameWindow*>(active);
        return frame != nullptr ? dynamic_cast<CCompareHW_AndIDB_View*>(frame->GetView()) : nullptr;
    }
    // Runs the operation as the menu entry would and handles the pending messages before looking
    // for the view. Null therefore also means that a window was opened and closed again by a
    // cancel.
    CCompareHW_AndIDB_View* Open()
    {
        CCompareHW_AndIDB_Operation::Operate(CKolm_Obj::Get());
        Pump();
        return OpenView();
    }
    static std::string Text(velk::ui::CWnd* view, int id)
    {
        CString text;
        view->GetDlgItem(id)->GetWindowText(text);
        return text.GetString();
    }
    static bool Enabled(velk::ui::CWnd* view, int id) { return view->GetDlgItem(id)->IsWindowEnabled() != 0; }
    // A control's place in the view's client coordinates. Scrolling the view changes these values,
    // so tests that may scroll compare differences between two controls instead of the values
    // themselves.
    static CRect Rect(velk::ui::CWnd* view, int id)
    {
        CRect rect;
        view->GetDlgItem(id)->GetWindowRect(&rect);
        view->ScreenToClient(&rect);
        return rect;
    }

    operation_test::MainWindow window;
    velk::ui::CMDIFrameWnd* mainFrame = nullptr;
    CheckAnswers answers;
    IdbStationChecks previousChecks;
};

// Calls GetHW_IDBInfo on a view that was never given a window, so the comparison must get along
// with its arguments, the installed checks and its own progress dialog.
TEST_F(CompareViewTest, HardwareComparisonTextsByItsAnswer)
{
    struct Row
    {
        ServiceResult code;
        const char* details;
        const char* text;
        const char* result;
        const char* shownDetails;
        bool inconsistent;
    };
    // With a clean answer the station's text becomes the shown details, with a line break added,
    // and its details are dropped: "ignored" does not appear in the second row. With
    // srIDB_NotConforming the details are shown just as the station gave them.
    const Row rows[] = {
        {srNoReasonForUpgrade, "", "", "No inconsistencies were detected", "", false},
        // Details without inconsistencies are still offered.
        {srNoReasonForUpgrade, "ignored", "Warning     *  DRU 9 missing", "No inconsistencies were detected",
         "Warning     *  DRU 9 missing\r\n", false},
        {srIDB_NotConforming, "Error       *  CDU-G 0 in IDB only\r\n", "", "Inconsistencies were detected.",
         "Error       *  CDU-G 0 in IDB only\r\n", true},
        {srOK, "", "", "No hardware detected", "", false},
        {srL1Down, "", "", "Could not compare HW and IDB: \r\n", "", false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.code);
        answers.hardware = row.code;
        answers.hardwareDetails = row.details;
        answers.hardwareText = row.text;
        CCompareHW_AndIDB_View view;
        CString result;
        CString details;
        bool inconsistent = false;
        // The return is true for srL1Down as well: a station failure is told through the result
        // text, and `inconsistent` stays false for it.
        EXPECT_TRUE(view.GetHW_IDBInfo(result, details, CKolm_Obj::Get(), inconsistent));
        std::string expected = row.result;
        // The row holds just the fixed beginning. The reason comes from the conversion table, so
        // the test does not repeat the table's wording.
        if (row.code == srL1Down)
            expected += g_serviceResultTypeConvTableObj.ID_ToText(srL1Down, CT_PLAIN_LOOKUP).GetString();
        EXPECT_EQ(std::string(result.GetString()), expected);
        EXPECT_EQ(std::string(details.GetString()), row.shownDetails);
        EXPECT_EQ(inconsistent, row.inconsistent);
        EXPECT_EQ(CCompareHW_AndIDB_View::GetProgressDialog(), nullptr)
            << "the dialog goes with the comparison";
        // The stub fails without a callback and this line fails with one left over, so together
        // they pin it to the time of the comparison.
        EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
    }
}

// In states 1 to 3 both readings must answer with their "No ... detected" texts without reaching
// the stubs, which the two call counters prove at the end.
TEST_F(CompareViewTest, OutsideStatesFourAndFiveNothingIsAsked)
{
    for (int state : {1, 2, 3})
    {
        SCOPED_TRACE(state);
        SetState(state);
        CCompareHW_AndIDB_View view;
        // Starts with a text that is not an answer, so that a view leaving the result untouched
        // would fail the comparison below.
        CString result = "x";
        CString details;
        bool inconsistent = false;
        EXPECT_TRUE(view.GetHW_IDBInfo(result, details, CKolm_Obj::Get(), inconsistent));
        EXPECT_STREQ(result.GetString(), "No hardware detected");
        CString capabilities;
        EXPECT_EQ(view.GetCheckCapabilitiesInfo(capabilities, details, CKolm_Obj::Get()), srUndefined);
        EXPECT_STREQ(capabilities.GetString(), "No Kolm SW capabilities detected");
    }
    EXPECT_EQ(answers.hardwareCalls, 0);
    EXPECT_EQ(answers.capabilityCalls, 0);
    // The fixture's clock starts at 1000000 and moves on when the view waits for the station, so
    // the unchanged value shows that the wait was skipped too.
    EXPECT_EQ(clock->MonotonicMs(), 1000000u) << "no wait for the station either";
}

TEST_F(CompareViewTest, CapabilityAndIdbCheckTexts)
{
    struct Row
    {
        ServiceResult code;
        const char* result;
        const char* details;
    };
    // Only the non-conforming row gets the closing sentence after the station's "KEY"; the other
    // two pass the details on as they are. The inconsistent result ends in a line break here,
    // unlike the hardware comparison's.
    const Row rows[] = {
        {srNoReasonForUpgrade, "No inconsistencies were detected", "KEY"},
        {srIDB_NotConforming, "Inconsistencies were detected.\r\n",
         "KEY\r\nNo other inconsistencies between IDB and Kolm SW capabilities were detected.\r\n"},
        {srUndefined, "Could not compare Kolm and IDB Capabilities.", "KEY"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.code);
        answers.capabilities = row.code;
        answers.capabilityDetails = "KEY";
        CCompareHW_AndIDB_View view;
        CString result;
        CString details;
        // The station's code is returned as it came, srUndefined included, so the caller can tell
        // a failed check from a clean one.
        EXPECT_EQ(view.GetCheckCapabilitiesInfo(result, details, CKolm_Obj::Get()), row.code);
        EXPECT_EQ(std::string(result.GetString()), row.result);
        EXPECT_EQ(std::string(details.GetString()), row.details);
    }

    // The independent check's finding replaces a clean result and makes the check inconsistent.
    struct CheckRow
    {
        ServiceResult check;
        ServiceResult independent;
        ServiceResult code;
        const char* result;
    };
    // In the last row the stub still gives its default text along with the non-conforming code.
    // The joined string shows that the earlier text is kept then and the finding follows it
    // without a separator, while the second row shows a clean text dropped.
    const CheckRow checks[] = {
        {srNoReasonForUpgrade, srUndefined, srNoReasonForUpgrade, "No IDB inconsistencies"},
        {srNoReasonForUpgrade, srIDB_NotConforming, srIDB_NotConforming,
         "Info        *A,B ports are defined as slave.\r\n"},
        {srIDB_NotConforming, srIDB_NotConforming, srIDB_NotConforming,
         "No IDB inconsistenciesInfo        *A,B ports are defined as slave.\r\n"},
    };
    for (const CheckRow& row : checks)
    {
        answers.check = row.check;
        answers.independent = row.independent;
        CCompareHW_AndIDB_View view;
        CString type;
        CString result;
        CString details;
        EXPECT_EQ(view.GetCheckIDBInfo(type, result, details, CKolm_Obj::Get()), row.code);
        EXPECT_STREQ(type.GetString(), "Standard IDB");
        EXPECT_EQ(std::string(result.GetString()), row.result);
    }
}

// Follows one window from opening to closing: placement, texts, buttons, the text on the main
// frame, a second request while it is open, and both ways of closing it.
TEST_F(CompareViewTest, WindowShowsTheResultsOnceAndTellsInconsistencies)
{
    answers.hardware = srNoReasonForUpgrade;
    answers.hardwareText = "Info        *  1 DRU";
    answers.check = srIDB_NotConforming;
    answers.checkText = "Error       *  TEI";
    CDisplayFrameWindow::SetVerticalPlacement(2);
    CCompareHW_AndIDB_View* const view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(CCompareHW_AndIDB_View::GetLiveCount(), 1);
    EXPECT_EQ(CCompareHW_AndIDB_View::GetNoOfFrames(), 1);
    velk::ui::CFrameWnd* const window = view->GetParentFrame();
    CString title;
    window->GetWindowText(title);
    EXPECT_STREQ(title.GetString(), "Check IDB");
    EXPECT_TRUE(window->IsWindowVisible());
    WINDOWPLACEMENT placement{};
    // GetWindowPlacement requires the structure's length to be filled in by the caller beforehand.
    placement.length = sizeof placement;
    window->GetWindowPlacement(&placement);
    // Loading took placement 2 and moved it on: the window sits at 20 x 3 - 20.
    EXPECT_EQ(placement.rcNormalPosition.top, 40);
    EXPECT_EQ(placement.rcNormalPosition.left, 0);

    EXPECT_EQ(Text(view, IDC_HW_IDB_RESULT), "No inconsistencies were detected");
    EXPECT_TRUE(Enabled(view, IDC_HW_IDB_DETAILS_BUTTON)) << "details without inconsistencies";
    EXPECT_EQ(Text(view, IDC_HW_IDB_DETAILS), "Info        *  1 DRU\r\n");
    // The edit already holds its text while hidden; pressing the button changes just the
    // visibility and the layout.
    EXPECT_FALSE(view->GetDlgItem(IDC_HW_IDB_DETAILS)->IsWindowVisible());
    EXPECT_EQ(Text(view, IDC_IDB_TYPE), "Standard IDB");
    EXPECT_EQ(Text(view, IDC_IDB_CHECK_RESULT), "Error       *  TEI");
    EXPECT_EQ(Text(view, IDC_CAPABILITIES_RESULT), "No inconsistencies were detected");
    // No details came with the clean capability answer, so there is nothing for this button to
    // show, in contrast to the hardware one above.
    EXPECT_FALSE(Enabled(view, IDC_CAPABILITIES_DETAILS_BUTTON));
    // One inconsistent check is enough for this text: the hardware and capability answers are both
    // clean here, and the IDB check alone is not.
    ASSERT_FALSE(frame.states.empty());
    EXPECT_EQ(frame.states.back(),
              "2 IDB inconsistencies were found. Please run Check IDB to verify your IDB");
    // Measured on the fixture's clock, which stood at 1000000 when the test began, so opening the
    // window must have used up at least the whole wait.
    EXPECT_EQ(clock->MonotonicMs() - 1000000u >= CCompareHW_AndIDB_View::kCompareWaitMs, true);

    // A second Check IDB opens nothing and asks nothing.
    CCompareHW_AndIDB_Operation::Operate(CKolm_Obj::Get());
    Pump();
    // The counter still stands at 1, so the second request ended before the comparison and did not
    // merely hide a new window.
    EXPECT_EQ(answers.hardwareCalls, 1);
    EXPECT_EQ(CCompareHW_AndIDB_View::GetNoOfFrames(), 1);

    // Inside the result edits, the details button and the IDB type field.
    EXPECT_IMAGE_GOLDEN(
        mainFrame->MainWindowWidget()->grab().toImage(), "check_idb_view.png",
        {QPoint(400, 160), QPoint(400, 290), QPoint(66, 205), QPoint(200, 404), QPoint(400, 470)});

    // Closing the last window deletes the frame list; the next window makes it again.
    window->DestroyWindow();
    Pump();
    EXPECT_EQ(CCompareHW_AndIDB_View::GetLiveCount(), 0);
    EXPECT_FALSE(CCompareHW_AndIDB_View::HasFrameList());
    answers.check = srNoReasonForUpgrade;
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(CCompareHW_AndIDB_View::HasFrameList());
    EXPECT_EQ(frame.states.back(), "0 ");
    // The second way to close: removing all views through the manager must leave the same counts
    // and the same missing frame list as destroying the window.
    COperationManager::RemoveAllViews();
    Pump();
    EXPECT_EQ(CCompareHW_AndIDB_View::GetLiveCount(), 0);
    EXPECT_FALSE(CCompareHW_AndIDB_View::HasFrameList());
}

// Presses Cancel in the comparison's progress dialog, as the user would during the station's wait.
void PressCancel(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    // Posted rather than sent, so the timer callback returns before the dialog handles the click.
    // If no comparison is showing its dialog at that moment, nothing is pressed.
    if (CProgressDialog* dialog = CCompareHW_AndIDB_View::GetProgressDialog(); dialog != nullptr)
        PostMessage(dialog->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

// Covers both places where a cancel can arrive: in the wait before the station is asked, and
// inside the comparison through the progress callback.
TEST_F(CompareViewTest, CancelDuringTheWaitClosesTheWindowAndDisconnects)
{
    AnswerBoxes({IDOK}, 1);
    // The timer belongs to no window, so its callback runs from whatever message loop is active,
    // here the one of the wait. It has to fire before the wait ends; otherwise the station would
    // be asked and the call count below would be 1.
    ASSERT_NE(::SetTimer(nullptr, 0, 2000, PressCancel), 0u);
    // The view closes its own window while Operate is still running, so there is nothing left to
    // find afterwards.
    EXPECT_EQ(Open(), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Operation cancelled.\r\nThe Velk will be disconnected.");
    EXPECT_EQ(answers.hardwareCalls, 0) << "the station was not asked after the cancel";
    EXPECT_EQ(CCompareHW_AndIDB_View::GetLiveCount(), 0);
    EXPECT_EQ(CCompareHW_AndIDB_View::GetNoOfFrames(), 0);
    ASSERT_FALSE(frame.titles.empty());
    // The emptied title and the "0 " text are what the main frame shows after a disconnect, so the
    // cancel did more than close the window.
    EXPECT_EQ(frame.titles.back(), "");
    EXPECT_EQ(frame.states.back(), "0 ");
    EXPECT_GE(journal.Count("update"), 1);

    // A cancel the comparison itself sees ends the same way; then a window opens again.
    answers.progressAnswer = 1;
    // The disconnect took the station out of the states in which it is asked. Without this the
    // comparison would be skipped and the progress callback never reached.
    SetState(5);
    AnswerBoxes({IDOK}, 1);
    EXPECT_EQ(Open(), nullptr);
    // The first cancel left the counter at 0, and this one raises it to 1 because the stub is
    // entered before it reports the cancel.
    EXPECT_EQ(answers.hardwareCalls, 1);
    EXPECT_EQ(CCompareHW_AndIDB_View::GetLiveCount(), 0);
    SetState(5);
    answers.progressAnswer = 0;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(CCompareHW_AndIDB_View::GetLiveCount(), 1);
}

// Checks the layout arithmetic first with both details hidden, then the shifts when they are
// shown, then the scrolling in a small window, and last the two helpers that move and resize a
// control.
TEST_F(CompareViewTest, DetailsTogglesAndLayout)
{
    answers.hardwareText = "line";
    answers.capabilities = srIDB_NotConforming;
    answers.capabilityDetails = "KEY";
    CCompareHW_AndIDB_View* const view = Open();
    ASSERT_NE(view, nullptr);

    // The layout for two client sizes: the groups share the height, the edits the width.
    for (const auto& [width, height] : {std::pair{400, 600}, std::pair{600, 900}})
    {
        SCOPED_TRACE(width);
        // Called directly with the client size, so that the arithmetic does not depend on the
        // borders and menus of the frame around the view.
        view->OnSize(SIZE_RESTORED, width, height);
        const CRect hw = Rect(view, IDC_HW_IDB_GROUP);
        const CRect details = Rect(view, IDC_HW_IDB_DETAILS);
        const CRect button = Rect(view, IDC_HW_IDB_DETAILS_BUTTON);
        const CRect result = Rect(view, IDC_HW_IDB_RESULT);
        EXPECT_EQ(hw.Width(), width - 20);
        EXPECT_EQ(result.Width(), width - 30);
        // All divisions are whole-number ones. A height of 600 gives (300 - 20) / 4 - 10 = 60; a
        // height of 900 gives 430 / 4 - 10 = 97, since 107.5 is cut to 107.
        EXPECT_EQ(result.Height(), (height / 2 - 20) / 4 - 10);
        EXPECT_EQ(button.top, result.bottom + 10);
        EXPECT_EQ(details.top, button.bottom + 10);
        // The multiplication comes before the division: for a height of 900 it is 430 * 3 / 4 =
        // 322, less 40 and the button's height. Dividing first would give 321.
        EXPECT_EQ(details.Height(), (height / 2 - 20) * 3 / 4 - button.Height() - 40);
        // For a height of 600 the details take 170 less the button's height, which leaves the
        // group 110 plus the button's height.
        EXPECT_EQ(hw.Height(), height / 2 - 20 - details.Height()) << "the hidden details take no room";
        const CRect cap = Rect(view, IDC_CAPABILITIES_GROUP);
        EXPECT_EQ(cap.top, hw.bottom + 10);
        EXPECT_EQ(Rect(view, IDC_CAPABILITIES_RESULT).top, cap.top + 20);
        const CRect idb = Rect(view, IDC_IDB_STATUS_GROUP);
        EXPECT_EQ(idb.top, cap.bottom + 10);
        EXPECT_EQ(idb.Width(), width - 20);
        EXPECT_EQ(Rect(view, IDC_IDB_TYPE).top, idb.top + 20);
        EXPECT_EQ(Rect(view, IDC_IDB_CHECK_RESULT).top, Rect(view, IDC_IDB_TYPE).bottom + 10);
        // The scroll range runs from the top of the first group to the bottom of the last with 15
        // pixels added, and it follows the groups as details are shown or hidden.
        EXPECT_EQ(view->GetTotalSize().cy, idb.bottom - hw.top + 15);
        EXPECT_EQ(view->GetTotalSize().cx, idb.right);
    }

    // Showing the hardware details moves everything below by the edit's height; hiding brings it back.
    auto resize = [this, view](int width, int height)
    {
        // SWP_NOMOVE makes the two zeros meaningless: the frame keeps its place and just changes
        // its size.
        view->GetParentFrame()->SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        Pump();
        CRect window;
        view->GetWindowRect(&window);
        // Lays the view out for the size it really got inside the frame. The returned rectangle is
        // in screen coordinates, so callers should use its size only.
        view->OnSize(SIZE_RESTORED, window.Width(), window.Height());
        return window;
    };
    resize(440, 640);
    // Places relative to the first group, which scrolling moves with the rest.
    auto below = [view](int id) { return Rect(view, id).top - Rect(view, IDC_HW_IDB_GROUP).top; };
    // These three are measured while both details are hidden and serve as the base for every shift
    // checked below.
    const int capBefore = below(IDC_CAPABILITIES_GROUP);
    const int idbBefore = below(IDC_IDB_STATUS_GROUP);
    const int detailsHeight = Rect(view, IDC_HW_IDB_DETAILS).Height();
    ASSERT_GT(detailsHeight, 0);
    view->OnViewHW_IDB_Details();
    EXPECT_EQ(Text(view, IDC_HW_IDB_DETAILS_BUTTON), "Hide Details...");
    EXPECT_TRUE(view->GetDlgItem(IDC_HW_IDB_DETAILS)->IsWindowVisible());
    EXPECT_EQ(below(IDC_CAPABILITIES_GROUP), capBefore + detailsHeight);
    EXPECT_EQ(below(IDC_IDB_STATUS_GROUP), idbBefore + detailsHeight);
    EXPECT_GE(Rect(view, IDC_HW_IDB_GROUP).bottom, Rect(view, IDC_HW_IDB_DETAILS).bottom)
        << "the group holds its details";
    view->OnViewHW_IDB_Details();
    EXPECT_EQ(Text(view, IDC_HW_IDB_DETAILS_BUTTON), "Show Details...");
    EXPECT_FALSE(view->GetDlgItem(IDC_HW_IDB_DETAILS)->IsWindowVisible());
    EXPECT_EQ(below(IDC_CAPABILITIES_GROUP), capBefore);
    EXPECT_EQ(below(IDC_IDB_STATUS_GROUP), idbBefore);

    // The capability details: shown and hidden, the IDB group moving with them.
    const int capabilityDetails = Rect(view, IDC_CAPABILITIES_DETAILS).Height();
    ASSERT_GT(capabilityDetails, 0);
    view->OnViewCheckCapabilities_Details();
    EXPECT_EQ(Text(view, IDC_CAPABILITIES_DETAILS), "KEY\r\nNo other inconsistencies between IDB and Kolm SW "
                                                    "capabilities were detected.\r\n");
    EXPECT_TRUE(view->GetDlgItem(IDC_CAPABILITIES_DETAILS)->IsWindowVisible());
    EXPECT_EQ(below(IDC_IDB_STATUS_GROUP), idbBefore + capabilityDetails);
    EXPECT_EQ(below(IDC_CAPABILITIES_GROUP), capBefore) << "the hardware pane stays";
    view->OnViewCheckCapabilities_Details();
    EXPECT_EQ(below(IDC_IDB_STATUS_GROUP), idbBefore);

    // In a small window hiding scrolls back: the first group 5 pixels below the top.
    const CRect small = resize(440, 330);
    // With the details shown the picture becomes taller than the small window, and without that
    // there would be no range to scroll.
    view->OnViewHW_IDB_Details();
    EXPECT_GT(view->GetTotalSize().cy, small.Height()) << "the picture scrolls";
    view->ScrollToPosition(velk::ui::CPoint(0, 200));
    // Where the scroll ends depends on the picture's height, so the test asks for a lower bound
    // that still leaves a clear way back to the top.
    ASSERT_GT(view->GetScrollPosition().y, 60);
    view->OnViewHW_IDB_Details();
    EXPECT_EQ(Rect(view, IDC_HW_IDB_GROUP).top, 5);

    // The controls' own steps.
    const CRect type = Rect(view, IDC_IDB_TYPE);
    // MoveControl adds to the present top and ResizeControl to the present height, so both results
    // are compared with `type`, taken before either call.
    view->MoveControl(IDC_IDB_TYPE, CCompareHW_AndIDB_View::kGroupGrowth);
    EXPECT_EQ(Rect(view, IDC_IDB_TYPE).top, type.top + 305);
    view->ResizeControl(IDC_IDB_TYPE, CCompareHW_AndIDB_View::kDetailsGrowth);
    EXPECT_EQ(Rect(view, IDC_IDB_TYPE).Height(), type.Height() + 295);
}

TEST_F(CompareViewTest, CopyTakesTheFocusedEditsSelection)
{
    answers.hardwareText = "hardware details";
    answers.capabilities = srIDB_NotConforming;
    answers.capabilityDetails = "KEY";
    CCompareHW_AndIDB_View* const view = Open();
    ASSERT_NE(view, nullptr);
    // Qt gives the keyboard focus to a widget in an active window, and the focus is what decides
    // which edit Copy reads.
    mainFrame->MainWindowWidget()->activateWindow();
    Pump();
    // Both detail edits start hidden, and a hidden edit could not take the focus in the loop
    // below.
    view->OnViewHW_IDB_Details();
    view->OnViewCheckCapabilities_Details();
    const int edits[] = {IDC_HW_IDB_RESULT, IDC_HW_IDB_DETAILS, IDC_IDB_CHECK_RESULT, IDC_CAPABILITIES_RESULT,
                         IDC_CAPABILITIES_DETAILS};
    for (int id : edits)
    {
        SCOPED_TRACE(id);
        auto* const edit = dynamic_cast<velk::ui::CEdit*>(view->GetDlgItem(id));
        ASSERT_NE(edit, nullptr);
        edit->SetFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(velk::ui::CWnd::GetFocus(), edit);
        // IsTextInViewSelected takes no view, so the manager must be told first which Check IDB
        // view to ask.
        COperationManager::SetCompareHWIDBView(view);
        // A caret without a range is no selection, so Copy must count as unavailable here, though
        // the edit has text and focus.
        edit->SetSel(0, 0);
        EXPECT_FALSE(COperationManager::IsTextInViewSelected());
        edit->SetSel(0, 3);
        EXPECT_TRUE(COperationManager::IsTextInViewSelected());
        // Emptied so that a Copy that does nothing shows as an empty text and not as the piece
        // left by the edit before.
        QGuiApplication::clipboard()->clear();
        mainFrame->SendMessage(WM_COMMAND, ID_EDIT_COPY, 0);
        Pump();
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), Text(view, id).substr(0, 3));
    }
    // The type field is no result text.
    view->GetDlgItem(IDC_IDB_TYPE)->SetFocus();
    // The edits were left with three characters selected, yet the answer is false: the focused
    // control decides, not any selection elsewhere in the view.
    EXPECT_FALSE(view->IsTextSelected());
}

TEST_F(CompareViewTest, AutomationAnswersSevenTextsWithoutAWindow)
{
    answers.hardware = srIDB_NotConforming;
    answers.hardwareDetails = "D";
    answers.capabilities = srIDB_NotConforming;
    answers.capabilityDetails = "K";
    g_visualMode = 0;
    CMapStringToString results;
    CCompareHW_AndIDB_Operation::OperateWizard(CKolm_Obj::Get(), results);
    EXPECT_EQ(OpenView(), nullptr);
    EXPECT_EQ(CCompareHW_AndIDB_View::GetLiveCount(), 0);
    // The fifth text is empty because the stub gives no IDB details, but its key must still be in
    // the map, which the Lookup below insists on.
    const char* const expected[7][2] = {
        {"Compare HW and IDB result", "Inconsistencies were detected."},
        {"Compare HW and IDB details", "D"},
        {"IDB type", "Standard IDB"},
        {"Check IDB result", "No IDB inconsistencies"},
        {"Check IDB details", ""},
        {"Compare Kolm and IDB Capabilities result", "Inconsistencies were detected.\r\n"},
        {"Compare Kolm and IDB Capabilities details",
         "K\r\nNo other inconsistencies between IDB and Kolm SW capabilities were detected.\r\n"},
    };
    EXPECT_EQ(results.GetCount(), 7);
    for (int i = 0; i < 7; ++i)
    {
        // The map itself keeps no order, so the order is checked on the key table and the map just
        // for its contents.
        EXPECT_STREQ(CCompareHW_AndIDB_View::kMacroKeys[i], expected[i][0]) << "the keys in their order";
        CString value;
        ASSERT_TRUE(results.Lookup(expected[i][0], value)) << expected[i][0];
        EXPECT_EQ(std::string(value.GetString()), expected[i][1]);
    }

    // With the user interface shown the window opens as well.
    g_visualMode = 1;
    // Emptied so that the count of 7 below comes from this run and not from the one without a
    // window.
    results.RemoveAll();
    CCompareHW_AndIDB_Operation::OperateWizard(CKolm_Obj::Get(), results);
    Pump();
    EXPECT_NE(OpenView(), nullptr);
    EXPECT_EQ(results.GetCount(), 7);
}

TEST_F(CompareViewTest, EntryOnTheStationWithAnIdb)
{
    CKolm_Obj* const station = CKolm_Obj::Get();
    ASSERT_NE(station, nullptr);
    // Stays -1 when no entry has the name 46024, which the assertion catches before the index is
    // used.
    int found = -1;
    for (int i = 0; i < station->GetNoOfOperations(); ++i)
        if (station->GetOperationNameID(i) == 46024)
            found = i;
    ASSERT_GE(found, 0);
    EXPECT_EQ(station->GetOperationFooterText(found), 46023u);
    EXPECT_EQ(station->GetItemType(found), 0);
    // Registered again at each update, never twice.
    COperationManager::Get()->Update();
    // Counted over all entries, so a second registration under any other index would give 2.
    int count = 0;
    for (int i = 0; i < station->GetNoOfOperations(); ++i)
        count += station->GetOperationNameID(i) == 46024 ? 1 : 0;
    EXPECT_EQ(count, 1);
}

} // namespace
