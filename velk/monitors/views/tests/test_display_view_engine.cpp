// The display views' one shape: the family's table against the classes built, the opening rules, the
// 5-pixel margin, and the progress protocol on the virtual clock (the delayed dialog, the hold on the
// user's input given back on every road, the cancel sequence, a second wait refused), and the monitor
// views' stop and close.
#include "views_fixture.h"

#include "velk/monitors/views/display_faulty_ru_view.h"
#include "velk/monitors/views/display_info_view.h"
#include "velk/monitors/views/display_sfp_info_view.h"
#include "velk/operation/display/object_display_operations.h"

#include "general/trace.h"
#include "platform/ui/cursors.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace
{

using views_test::ViewsTest;

// A monitor view of the family on a row of its table: the monitor runs once bound, and what the
// object is asked to stop is kept.
class CMonitorViewDouble : public CMonitorDisplayView
{
    // The frame creates the view from its run-time class, through the constructor without
    // arguments. That is why a test passes the row and the stop rule in static members.
    DECLARE_DYNCREATE(CMonitorViewDouble)
public:
    static inline const char* row = "CDisplayTRXC_HW_AllocationView";
    static inline MonitorStop stop = kObjectMonitors;
    // Static, so that the list can still be read after the view is destroyed; a stop made while
    // closing is seen in no other way.
    static inline std::vector<std::pair<CBaseObject*, void*>> stopped;
    static void Record(CBaseObject& object, void* view) { stopped.emplace_back(&object, view); }

    // Reads the static members at this moment, so they must be set before the frame is opened. The
    // row has to name an entry of the table, because the rule found is dereferenced at once.
    CMonitorViewDouble() : CMonitorDisplayView(*FindDisplayViewRule(row), stop) {}
    // Stands in for starting a monitor: the object is bound, a first report is shown and the
    // started flag is set, with no real monitor behind it. The 0 is what the test expects of a
    // successful binding.
    int SetObject(CBaseObject* object) override
    {
        BindHead(object);
        SetText("O16: 3");
        m_bMonitorStarted = 1;
        return 0;
    }
    // Left empty so that an update cannot rewrite the text, and what is added after \"O16: 3\"
    // comes from the stop.
    void Update() override {}
};
IMPLEMENT_DYNCREATE(CMonitorViewDouble, CBaseDisplayView)

class DisplayViewEngineTest : public ViewsTest
{
protected:
    // Every faulty-unit read of the Quil link runs `inside` first, then answers `answer`.
    void HookSearch(std::function<void()> inside, ServiceResult answer = srOK)
    {
        quil.faultyRUs = [this, inside, answer](CArray<FaultMonitorStruct>&, CArray<CString>&)
        {
            // Counted before the callback, so that the callback sees the number of the search it
            // runs in: 1 during the first.
            ++searches;
            if (inside)
                inside();
            return answer;
        };
    }
    // googletest builds a new fixture for each test, so the count starts at 0 every time.
    int searches = 0;
};

TEST_F(DisplayViewEngineTest, TheTableHoldsTheTwentyViewsAndEveryBuiltClassKeepsItsRow)
{
    std::map<int, int> perKind;
    for (const DisplayViewRule& rule : DisplayViewRules())
        ++perKind[rule.kind];
    EXPECT_EQ(DisplayViewRules().size(), 20u);
    // Kinds 13 and 14 are shared by two rows and the other kinds have one. With both in the table
    // the twenty rows make eighteen kinds.
    for (const auto& [kind, count] : perKind)
        EXPECT_EQ(count, kind == 13 || kind == 14 ? 2 : 1) << "kind " << kind;
    // count() leaves the map alone, while operator[] would insert the kind that is being looked
    // for.
    for (int unused : {7, 8, 12, 17})
        EXPECT_EQ(perKind.count(unused), 0u) << unused;

    // Each class under its name; under its kind where it is the kind's only class, so that no kind is
    // ever two classes'.
    for (const velk::ui::CRuntimeClass* viewClass : DisplayViewClasses())
    {
        const DisplayViewRule* const rule = FindDisplayViewRule(viewClass->m_lpszClassName);
        ASSERT_NE(rule, nullptr) << viewClass->m_lpszClassName;
        EXPECT_EQ(GetNamedDisplayViewClass(rule->viewClass), viewClass);
        // A kind with two rows cannot pick a class, so the lookup by kind must give null there and
        // the class is found by its name alone.
        EXPECT_EQ(GetDisplayViewClass(rule->kind), perKind[rule->kind] == 1 ? viewClass : nullptr)
            << rule->viewClass;
        // The object is created without a window and the pointer deletes it at the end of the
        // pass. A class outside the family makes the cast give null, which the next check reports.
        std::unique_ptr<CRuledDisplayView> view(dynamic_cast<CRuledDisplayView*>(viewClass->CreateObject()));
        ASSERT_NE(view, nullptr) << rule->viewClass;
        EXPECT_EQ(view->GetViewKind(), rule->kind) << rule->viewClass;
        EXPECT_EQ(view->IsSingleType() != 0, rule->singleType) << rule->viewClass;
        EXPECT_EQ(view->GetTemplate()->id, rule->formId) << rule->viewClass;
    }
}

TEST_F(DisplayViewEngineTest, TheStationsEntriesOpenTheirViewsUnderTheCaptionsOfTheirRows)
{
    // Without a callback the search just succeeds and marks no unit, which is enough to get the
    // faulty-unit view opened.
    HookSearch(nullptr);
    CString name;
    Station()->GetName(name);
    const std::pair<const char*, void (*)(CBaseObject*)> entries[] = {
        {"CDisplayInfoView", &CDisplayInfoOperation::Operate},
        {"CDisplayTEI_View", &CDisplayTEI_Operation::Operate},
        {"CDisplayTNOM_View", &CDisplayTNOM_Operation::Operate},
        {"CDisplayFaultyRU_View", &CDisplayFaultyRU_Operation::Operate},
        {"CDisplayHubPosition_View", &CDisplayHubPostion_Operation::Operate},
    };
    for (const auto& [viewClass, operate] : entries)
    {
        // The views of the earlier passes stay open, so the one belonging to this entry is the
        // newest.
        operate(Station());
        Pump();
        auto* const view = Newest<CRuledDisplayView>();
        ASSERT_NE(view, nullptr) << viewClass;
        EXPECT_STREQ(view->GetRuntimeClass()->m_lpszClassName, viewClass);
        CString caption = FindDisplayViewRule(viewClass)->frameCaption;
        // The row's caption is a pattern: %s stands for the object's name, and a caption without
        // it stays as it is.
        caption.Replace("%s", name);
        EXPECT_EQ(Title(view), caption.GetString());
        EXPECT_TRUE(view->IsReady());
    }
}

TEST_F(DisplayViewEngineTest, AnOpenViewComesForwardAgainAndOnlyTheFaultyUnitViewSearchesAnew)
{
    HookSearch(nullptr);
    CDisplayInfoOperation::Operate(Station());
    CDisplayFaultyRU_Operation::Operate(Station());
    // Taken after both views are open. Asking for the same two again must leave this number as it
    // is.
    const int open = COperationManager::GetNoOfViews();
    CDisplayInfoOperation::Operate(Station());
    CDisplayFaultyRU_Operation::Operate(Station());
    Pump();
    EXPECT_EQ(COperationManager::GetNoOfViews(), open);
    // One search when the view was opened and one when it was asked for again; the information
    // view adds none.
    EXPECT_EQ(searches, 2);
    // The information of another object is a view of its own.
    CDisplayInfoOperation::Operate(CObjectManager::Get()->GetVelk_Obj());
    EXPECT_EQ(COperationManager::GetNoOfViews(), open + 1);
}

TEST_F(DisplayViewEngineTest, TheEditKeepsAFivePixelMarginUnlessTheViewAlreadyFitsIt)
{
    CDisplayInfoOperation::Operate(Station());
    auto* const view = Newest<CDisplayInfoView>();
    ASSERT_NE(view, nullptr);
    velk::ui::CWnd* const edit = view->GetDlgItem(velk::resources::IDC_DISPLAY_TEXT);
    ASSERT_NE(edit, nullptr);
    // The window rectangle comes in screen coordinates, so it is turned into the view's own to be
    // compared with the margin.
    const auto placeOf = [&]
    {
        velk::ui::CRect field;
        edit->GetWindowRect(&field);
        view->ScreenToClient(&field);
        return field;
    };
    view->MoveWindow(0, 0, 300, 200);
    Pump();
    // 300 by 200 less 5 pixels on each side: the right edge is at 295 and the bottom edge at 195.
    EXPECT_EQ(placeOf(), velk::ui::CRect(5, 5, 295, 195));

    // Exactly the edit plus 10 both ways: the edit stays where it was put.
    edit->MoveWindow(2, 3, 250, 150);
    // The edit is 250 by 150, and 260 by 160 is just that plus 10 both ways. The layout takes this
    // as already fitting, so the odd corner at (2, 3) survives.
    view->MoveWindow(0, 0, 260, 160);
    Pump();
    EXPECT_EQ(placeOf(), velk::ui::CRect(2, 3, 252, 153));
    // The first two sizes miss the fit by one pixel in one direction only, so both width and
    // height must match for the edit to stay. At 261 by 160 it is laid out again and ends at (256,
    // 155).
    for (const auto& [width, height] : {std::pair{261, 160}, std::pair{260, 159}, std::pair{400, 90}})
    {
        view->MoveWindow(0, 0, width, height);
        Pump();
        EXPECT_EQ(placeOf(), velk::ui::CRect(5, 5, width - 5, height - 5)) << width << "x" << height;
    }
}

TEST_F(DisplayViewEngineTest, AViewNeverBoundKeepsTheFormsPlaceAndClosesWithItsAssertion)
{
    // Opens frame and view without binding an object, a step that the display operations normally
    // add.
    CDisplayFrameWindow* const frame = display_operation::OpenDisplayFrame(
        velk::resources::IDD_DISPLAY_FORM, RUNTIME_CLASS(CDisplaySfpInfoView));
    ASSERT_NE(frame, nullptr);
    auto* const view = dynamic_cast<CDisplaySfpInfoView*>(frame->GetView());
    ASSERT_NE(view, nullptr);
    // Form 6039's edit at (4, 1), 64 x 12 dialog units; not ready, so no resize moves it.
    velk::ui::CWnd* const edit = view->GetDlgItem(velk::resources::IDC_DISPLAY_TEXT);
    ASSERT_NE(edit, nullptr);
    view->MoveWindow(0, 0, 300, 200);
    Pump();
    velk::ui::CRect field;
    edit->GetWindowRect(&field);
    view->ScreenToClient(&field);
    // The numbers agree with dialog base units of 6 by 13 pixels: x is 4*6/4 = 6 and the width
    // 64*6/4 = 96, y is 1*13/8 rounded to 2 and the height 12*13/8 = 19.5 rounded to 20. That
    // gives the right edge 102 and the bottom edge 22.
    EXPECT_EQ(field, velk::ui::CRect(6, 2, 102, 22));
    frame->DestroyWindow();
    Pump();
    // The assertion does not stop the close: the view is gone from the manager's count all the
    // same.
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0);
    EXPECT_NE(ErrFile().find("m_object != NULL"), std::string::npos);
}

TEST_F(DisplayViewEngineTest, TheDialogShowsAfterTenSecondsAndEveryRoadGivesTheHoldBack)
{
    // The ways in which a search can end. With raise set, an error is stored during the search
    // although the link itself answers srOK.
    struct Road
    {
        const char* name;
        ServiceResult answer;
        bool raise;
    };
    const Road roads[] = {
        {"done", srOK, false}, {"cancelled", srCancel, false}, {"stored error", srOK, true}};
    for (const Road& road : roads)
    {
        SCOPED_TRACE(road.name);
        COperationManager::RemoveAllViews();
        AnswerBoxes({});
        // A failed ASSERT in the callback leaves just the callback, not the test. The flag is set
        // on its last line, so true means that the search ran and got past those checks.
        bool seenInside = false;
        HookSearch(
            [&]
            {
                // The operation is still waiting for the search here, so the view is already open
                // and the checks see the state during the wait.
                auto* const view = Newest<CDisplayFaultyRU_View>();
                ASSERT_NE(view, nullptr);
                // Three things are held during the wait: the busy cursor, the mouse capture and
                // the progress function. The checks after the operation look for the return of
                // each.
                EXPECT_EQ(journal.busy, 1);
                EXPECT_EQ(GetCapture(), view->GetSafeHwnd());
                EXPECT_EQ(CBaseObject::GetProgressFunc(), &CDisplayFaultyRU_View::ProgressReport);
                ASSERT_NE(CDisplayFaultyRU_View::GetProgressDialog(), nullptr);
                EXPECT_EQ(CProgressDialog::GetProgressDialog(), CDisplayFaultyRU_View::GetProgressDialog());
                // 9990 ms is just short of the ten seconds and the next 20 ms bring the clock to
                // 10010, so the dialog has to appear between the two checks.
                Advance(9990);
                EXPECT_FALSE(CProgressDialog::IsShown());
                Advance(20);
                EXPECT_TRUE(CProgressDialog::IsShown());
                CString caption;
                CProgressDialog::GetProgressDialog()->GetWindowText(caption);
                EXPECT_STREQ(caption.GetString(), "Display Faulty RUs");
                EXPECT_EQ(TextOf(view), "Searching for faulty RUs ...");
                if (road.raise)
                    VELK_DATA_ERROR("the station's reply is damaged");
                seenInside = true;
            },
            road.answer);
        CDisplayFaultyRU_Operation::Operate(Station());
        EXPECT_TRUE(seenInside);
        // The operation returns after the search has ended, so from here on nothing may be held,
        // whichever way it ended.
        EXPECT_EQ(journal.busy, 0);
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
        EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
        EXPECT_EQ(CDisplayFaultyRU_View::GetProgressDialog(), nullptr);
        // The stored error ends the call: the view keeps its searching text.
        auto* const view = Newest<CDisplayFaultyRU_View>();
        ASSERT_NE(view, nullptr);
        // Both sides are bools: the searching text must still be there after a cancel or a stored
        // error, and must have been replaced when the search was done.
        EXPECT_EQ(TextOf(view) == "Searching for faulty RUs ...", road.answer == srCancel || road.raise);
        velk::RecoverInternalError();
    }
}

TEST_F(DisplayViewEngineTest, CancelTellsTheUserTakesBothLinksDownAndRefreshesEverything)
{
    AnswerBoxes({});
    // The Quil link has to be up beforehand, or there would be nothing to take down.
    quil.quilState = dstConnected;
    // Cancel is pressed from within the search, and the search then answers srCancel.
    HookSearch(&PressProgressCancel, srCancel);
    CDisplayFaultyRU_Operation::Operate(Station());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Operation cancelled.\r\nThe Velk will be disconnected.");
    std::vector<std::string> disconnects;
    // rfind with position 0 can match at the start alone, so this is a test for the prefix.
    for (const std::string& call : quil.calls)
        if (call.rfind("Disconnect", 0) == 0)
            disconnects.push_back(call);
    EXPECT_FALSE(disconnects.empty()) << "the Quil link goes down after the station link";
    EXPECT_GE(journal.Count("update"), 1) << "the views are refreshed";
}

TEST_F(DisplayViewEngineTest, ASecondWaitWhileOneRunsIsRefusedAndTheFirstGoesOn)
{
    CDisplayFaultyRU_View* first = nullptr;
    HookSearch(
        [&]
        {
            // Should the second view reach the station after all, this stops it from opening a
            // third from inside its own search, and so on without end. The count of searches below
            // then reports the failure.
            if (searches > 1)
                return;
            first = Newest<CDisplayFaultyRU_View>();
            CProgressDialog* const dialog = CProgressDialog::GetProgressDialog();
            // A second faulty-unit view, of another object, asked for through the pump.
            CDisplayFaultyRU_View second;
            // The refusal is not reported as an error: the call returns 0, and the signs of it are
            // the unchanged search count and the unchanged dialog.
            EXPECT_EQ(second.SetObject(Station()), 0);
            EXPECT_EQ(searches, 1) << "the second never reached the station";
            EXPECT_EQ(CProgressDialog::GetProgressDialog(), dialog);
            EXPECT_EQ(CDisplayFaultyRU_View::GetProgressDialog(), dialog);
            EXPECT_EQ(CBaseObject::GetProgressFunc(), &CDisplayFaultyRU_View::ProgressReport);
            // The refused wait must not add a hold of its own, and must not release the one of the
            // first.
            EXPECT_EQ(journal.busy, 1);
        });
    CDisplayFaultyRU_Operation::Operate(Station());
    ASSERT_NE(first, nullptr);
    // The second view is destroyed before the first search returns. The first still gets its
    // result, so it lost nothing through the refusal or that destruction.
    EXPECT_EQ(TextOf(first), "No faults found");
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    EXPECT_EQ(journal.busy, 0);
}

TEST_F(DisplayViewEngineTest, AMonitorViewStopsOnceWithItsTextAndClosesWithoutOne)
{
    // A copy of the family's own rule with just the stop function exchanged, so the other settings
    // of the rule stay in effect.
    auto report = CMonitorDisplayView::kObjectMonitors;
    report.stop = &CMonitorViewDouble::Record;
    auto status = CMonitorDisplayView::kStatusMonitors;
    status.stop = &CMonitorViewDouble::Record;
    // The two counts are kept apart: stops recorded by the time the monitor is stopped, and
    // further stops recorded when the view closes.
    struct Case
    {
        const char* name;
        const char* row;
        CMonitorDisplayView::MonitorStop stop;
        bool bind;
        bool stopFirst;   // the stop callback runs (twice) before the view closes
        const char* text; // after the stops
        std::size_t stopsOfTheStop;
        std::size_t stopsOfTheClose;
        const char* assertion;
    };
    // The stop text is added after the last report and does not replace it.
    constexpr char kStopped[] = "O16: 3\r\n***********************\r\n      Status Monitor stopped. \r\n ";
    const char* const trxc = "CDisplayTRXC_HW_AllocationView";
    // The assertions last: the error file keeps them.
    const Case cases[] = {
        {"stopped, then closed", trxc, report, true, true, kStopped, 1, 0, nullptr},
        {"closed while it runs", trxc, report, true, false, "O16: 3", 0, 1, nullptr},
        {"status view stopped", "CDisplayStatusView", status, true, true, kStopped, 1, 0, nullptr},
        // No status monitor runs any more: closing has nothing to stop.
        {"status view closed while it runs", "CDisplayStatusView", status, true, false, "O16: 3", 0, 0,
         nullptr},
        {"never bound", trxc, report, false, true, "", 0, 0, "m_object != NULL"},
        {"status view never bound", "CDisplayStatusView", status, false, true, "", 0, 0, "m_obj != NULL"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The constructor of the view reads these two, so they are set before the frame creates
        // it.
        CMonitorViewDouble::row = c.row;
        CMonitorViewDouble::stop = c.stop;
        CMonitorViewDouble::stopped.clear();
        CDisplayFrameWindow* const frame = display_operation::OpenDisplayFrame(
            velk::resources::IDD_DISPLAY_FORM, RUNTIME_CLASS(CMonitorViewDouble));
        ASSERT_NE(frame, nullptr);
        auto* const view = dynamic_cast<CMonitorViewDouble*>(frame->GetView());
        ASSERT_NE(view, nullptr);
        if (c.bind)
        {
            ASSERT_EQ(view->BindObject(Station(), 0), 0);
        }
        if (c.stopFirst)
        {
            // The second call must change nothing: one stop is recorded and the text is added
            // once. For a view that was never bound, neither call records a stop or adds text.
            view->StopMonitor();
            view->StopMonitor();
            EXPECT_FALSE(view->IsMonitorStarted());
        }
        EXPECT_EQ(TextOf(view), c.text);
        EXPECT_EQ(CMonitorViewDouble::stopped.size(), c.stopsOfTheStop);
        frame->DestroyWindow();
        Pump();
        // A view closed while it runs gives 0 + 1 and one stopped before gives 1 + 0, so the
        // object is asked to stop once in both.
        EXPECT_EQ(CMonitorViewDouble::stopped.size(), c.stopsOfTheStop + c.stopsOfTheClose);
        for (const auto& [object, handle] : CMonitorViewDouble::stopped)
        {
            EXPECT_EQ(object, Station());
            // The window is destroyed by now, so the pointer is compared and not followed.
            EXPECT_EQ(handle, static_cast<void*>(view)) << "the view that started it";
        }
        if (c.assertion != nullptr)
        {
            EXPECT_NE(ErrFile().find(c.assertion), std::string::npos);
        }
        else
        {
            // This looks for the tail that both assertions share. It works because the cases that
            // expect an assertion come last in the table.
            EXPECT_EQ(ErrFile().find("!= NULL"), std::string::npos) << ErrFile();
        }
    }
}

} // namespace
