// The views of the station's named Quil monitors on a station in memory: how each start ends (the box,
// the running flag, the busy state, the cancel), the stop told once and the close that stops without
// a text, and what each view makes of its reports: the TRXC allocation lines, the combined-cell text
// as sent, the MCTR table against the IDB, the ALD log with its time stamps and its bound.
#include "views_fixture.h"

#include "velk/monitors/views/display_ald_status_view.h"
#include "velk/monitors/views/display_cc_configuration_view.h"
#include "velk/monitors/views/display_mctr_configuration_view.h"
#include "velk/monitors/views/display_trxc_hw_allocation_view.h"
#include "velk/objects/units/tru.h"
#include "velk/operation/display/station_monitor_display_operations.h"

#include "velk/operation/display/display_monitor_view.h"

#include "platform/ui/locale_date.h"
#include "platform/ui/ui_script.h"

#include <QLocale>

#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace
{

using views_test::ViewsTest;

// The two texts are spelled out here instead of being taken from the views, so a change of wording
// in the program fails the tests that compare them.
constexpr char kNotSupported[] = "The Kolm does not support this function.";
constexpr char kCancelled[] = "Operation cancelled.\r\nThe Velk will be disconnected.";

// Twelve values joined by commas, the rest "-".
std::string Row(std::vector<std::string> values)
{
    // Shorter lists are filled up and longer ones cut, so a row has twelve values whatever is
    // passed: {"0", "5"} gives "0,5" followed by ten times ",-".
    values.resize(12, "-");
    std::string row;
    for (size_t i = 0; i < values.size(); ++i)
        row += (i > 0 ? "," : "") + values[i];
    return row;
}

// An allocation report of the station: the TRX-to-MCTR mapping and the MCTR powers in 0.1 dBm.
std::string AllocationReport(const std::vector<std::string>& mapping,
                             const std::vector<std::string>& powers = {})
{
    // The labels are part of the format: the tests send text without them as the unreadable
    // report. The mwatt row is left at "-" throughout, so the powers a test sets are those in 0.1
    // dBm.
    return "TRX to MCTR Mapping: " + Row(mapping) + "\r\n*0.1dBm: " + Row(powers) + "\r\nmwatt: " + Row({}) +
           "\r\n";
}

// The text with each time stamp of now before a tab as "@".
std::string Unstamped(const std::string& text)
{
    // The stamp is read once per call, so what is replaced is exactly that text with its tab. The
    // search starts again from the front after each replacement and ends because "@\t" no longer
    // holds the stamp.
    std::string rest = text;
    const std::string stamp = std::string(velk::ui::CurrentDateTimeText().GetString()) + "\t";
    for (std::size_t at = rest.find(stamp); at != std::string::npos; at = rest.find(stamp))
        rest.replace(at, stamp.size(), "@\t");
    return rest;
}

// Gives each test a connected link whose monitors are scripted through `quil`, and a fixed locale.
// Reports do not arrive by themselves here: a test sends them with Report.
class QuilReportViewsTest : public ViewsTest
{
protected:
    void SetUp() override
    {
        ViewsTest::SetUp();
        // The ALD log stamps its lines in the default locale's short format, and both the stamp's
        // pattern and the pictures depend on it, so the locale must not come from the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        quil.scriptMonitors = true;
        quil.quilState = dstConnected;
    }
    void TearDown() override
    {
        // The views are closed while the fixture is still up, before the base class takes its part
        // down. The default locale is process-wide and would otherwise stay pinned for later
        // tests.
        COperationManager::RemoveAllViews();
        QLocale::setDefault(QLocale::system());
        ViewsTest::TearDown();
    }
    // Runs the menu operation as the program does, lets the pending messages run, and takes the
    // newest view. Callers check the result for null before using it.
    template <class View> View* Open(void (*operate)(CBaseObject*))
    {
        operate(Station());
        Pump();
        return Newest<View>();
    }
    // The station's report of `name` to the view, through the view's record on the station object.
    static void Report(void* view, const char* name, const std::string& text)
    {
        // The view pointer and the monitor name together address the record, so a report reaches a
        // view only under the name that view started.
        Station()->UpdateQuil_Mon(view, name, text.c_str());
    }
};

// What one view does with each way its start ends.
struct ViewRow
{
    // The name serves the trace alone; the expectations are in the other members.
    const char* view;
    void (*operate)(CBaseObject*);
    const char* monitor;     // the one its start asks for
    // Expected as the single box when the link answers the start with srError; a timeout is
    // expected to show none.
    const char* unavailable; // the box of result 25
    // Without the monitor: whether it counts as started, and the box.
    bool notOfferedStarted;
    // Null means that no box is expected, as for the CC and ALD views, which tell the missing
    // monitor in their text only.
    const char* notOfferedBox;
};

// Views are indexed in the order they were opened, so the last index is the newest. Null stands
// both for no open view and for a view of another kind.
CRuledDisplayView* NewestReportView()
{
    const int count = COperationManager::GetNoOfViews();
    return count > 0 ? dynamic_cast<CRuledDisplayView*>(COperationManager::GetView(count - 1)) : nullptr;
}

// Accepts null: the cast of a null pointer stays null, so a missing view and a view that runs no
// monitor both give false.
bool Started(CRuledDisplayView* view)
{
    auto* const monitor = dynamic_cast<CMonitorDisplayView*>(view);
    return monitor != nullptr && monitor->IsMonitorStarted();
}

// Runs the four views through six ways a start can end. The scripted link is shared by the 24
// rounds, so each round sets up all the state it depends on before it opens its view.
TEST_F(QuilReportViewsTest, EveryStartEndsItsBusyStateAndTellsWhatTheResultMeans)
{
    const ViewRow views[] = {
        {"TRXC", &CDisplayTRXC_HW_AllocationOperation::Operate, "O16", "Could not start monitor.", false,
         "Could not start monitor."},
        {"CC", &CDisplayCC_ConfigurationOperation::Operate, "O19", "Could not start monitor.", true, nullptr},
        {"MCTR", &CDisplayMCTR_ConfigurationOperation::Operate, "O18",
         "There are no status monitors available", false, "There are no status monitors available"},
        {"ALD", &CDisplayALD_StatusOperation::Operate, "R79", "Could not start monitor.", true, nullptr},
    };
    // The trace prints the position in this list, not in the loop: "start 4" is kNotOffered,
    // though that one runs first.
    enum class Start
    {
        kStarted,
        kReportInside,
        kError,
        kTimeout,
        kNotOffered,
        kCancelled,
    };
    for (const ViewRow& row : views)
        // The station object keeps the last list that named anything: the starts without the name first.
        for (const Start start : {Start::kNotOffered, Start::kCancelled, Start::kStarted,
                                  Start::kReportInside, Start::kError, Start::kTimeout})
        {
            SCOPED_TRACE(std::string(row.view) + " start " + std::to_string(int(start)));
            // Every script field is put back here, because a hook or result left from the previous
            // round would decide this one. A cancel left in listResult, for instance, would stop
            // the following kStarted round.
            quil.offered.clear();
            quil.startResults.clear();
            quil.listResult = srOK;
            quil.insideList = nullptr;
            quil.insideStart = nullptr;
            quil.calls.clear();
            quil.quilState = dstConnected;
            if (start != Start::kNotOffered)
                quil.offered[""] = {row.monitor};
            // The list still names the monitor in the error and timeout rounds, so the failure
            // comes from the start itself and not from the query before it.
            if (start == Start::kError)
                quil.startResults[row.monitor] = srError;
            if (start == Start::kTimeout)
                quil.startResults[row.monitor] = srTimeout;
            if (start == Start::kCancelled)
            {
                // The cancel has two halves: the progress box's button is pressed while the list
                // query runs, and the query then returns srCancel.
                quil.listResult = srCancel;
                quil.insideList = &PressProgressCancel;
            }
            // Stays empty unless the hook below runs. The comparison with 0 further down therefore
            // fails both when the start was never reached and when the busy state was still held.
            std::optional<int> busyInside;
            if (start == Start::kReportInside)
                quil.insideStart = [&]
                {
                    // The record is made before the link's start runs.
                    Report(NewestReportView(), row.monitor, "first");
                    // Read inside the start, directly after the report. After the start has
                    // returned, the count would be 0 anyway and would not show who released it.
                    busyInside = journal.busy;
                };
            // Boxes and frame titles pile up over the rounds; without the clearing, the exact
            // comparisons below would also see those of earlier starts.
            boxes.clear();
            AnswerBoxes({});
            frame.titles.clear();
            row.operate(Station());
            Pump();
            CRuledDisplayView* const view = NewestReportView();
            ASSERT_NE(view, nullptr) << NewErrors();
            // The view must exist with its proper caption even when the start fails, since a
            // failed start leaves the window open.
            EXPECT_EQ(Title(view), view->Rule().frameCaption);

            // The defaults are no box and not started. The timeout case changes neither, so it
            // demands a silent end.
            std::vector<std::string> expectedBoxes;
            bool started = false;
            switch (start)
            {
            case Start::kStarted:
            case Start::kReportInside:
                started = true;
                break;
            case Start::kError:
                expectedBoxes = {row.unavailable};
                break;
            case Start::kTimeout:
                break;
            case Start::kNotOffered:
                // CC and ALD count as started here although nothing runs on the link, while TRXC
                // and MCTR do not. All four show the notice in their text.
                started = row.notOfferedStarted;
                if (row.notOfferedBox != nullptr)
                    expectedBoxes = {row.notOfferedBox};
                EXPECT_NE(TextOf(view).find(kNotSupported), std::string::npos);
                break;
            case Start::kCancelled:
                expectedBoxes = {kCancelled};
                // The one empty title is the trace the cancel leaves on the frame; the other
                // starts are not checked for it.
                EXPECT_EQ(frame.titles, std::vector<std::string>{""}) << "the cancel sequence ran";
                break;
            }
            EXPECT_EQ(boxes, expectedBoxes);
            EXPECT_EQ(Started(view), started);
            // A monitor that starts and never reports holds nothing busy.
            EXPECT_EQ(journal.busy, 0);
            if (start == Start::kReportInside)
            {
                EXPECT_EQ(busyInside, std::optional<int>(0))
                    << "the first report ends the busy state at once";
            }

            // Closed: a monitor running on the link is stopped there.
            quil.calls.clear();
            // The calls were cleared just before, so a StopMonitor counted here comes from the
            // close. A CC view without its monitor is started as far as the flag goes, yet must
            // send no stop.
            COperationManager::RemoveAllViews();
            EXPECT_EQ(CountCalls("StopMonitor") > 0, started && start != Start::kNotOffered);
            // The close must also remove the view's record from the station object, whatever way
            // the start ended.
            EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
        }
}

// Uses the ordinary start of each view, then lets the station side end the monitor and checks that
// the later close has nothing left to do on the link.
TEST_F(QuilReportViewsTest, AStopByTheStationIsToldOnceAndTheCloseStopsNothingMore)
{
    // The box texts are null because this test lets every start succeed and does not read them.
    const ViewRow views[] = {
        {"TRXC", &CDisplayTRXC_HW_AllocationOperation::Operate, "O16", nullptr, false, nullptr},
        {"CC", &CDisplayCC_ConfigurationOperation::Operate, "O19", nullptr, true, nullptr},
        {"MCTR", &CDisplayMCTR_ConfigurationOperation::Operate, "O18", nullptr, false, nullptr},
        {"ALD", &CDisplayALD_StatusOperation::Operate, "R79", nullptr, true, nullptr},
    };
    for (const ViewRow& row : views)
    {
        SCOPED_TRACE(row.view);
        quil.offered[""] = {row.monitor};
        row.operate(Station());
        Pump();
        CRuledDisplayView* const view = NewestReportView();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(Started(view));
        // The text before the stop differs per view, for example the waiting line of the ALD view,
        // so the stop text is checked as an addition to it.
        const std::string before = TextOf(view);
        // Called twice on purpose: the first call ends the monitor and adds the text, and the
        // second must find nothing running. A view that did not drop its started flag would show
        // the text twice.
        Station()->StopAllMonitors(true, true, false);
        Station()->StopAllMonitors(true, true, false);
        EXPECT_EQ(TextOf(view), before + CMonitorDisplayView::kStopText);
        EXPECT_FALSE(Started(view));
        // Cleared after the stop by the station, so the count below covers the close alone.
        quil.calls.clear();
        COperationManager::RemoveAllViews();
        EXPECT_EQ(CountCalls("StopMonitor"), 0);
    }
}

// Maps each TRXC through its MCTR to the unit carrying that MCTR's function, and expects a line
// only where both steps succeed.
TEST_F(QuilReportViewsTest, TheAllocationLinesNameTheUnitOfEachAllocatedTRXC)
{
    // MCTR 0 and 1 run on the TRU of a cabinet of the older family; MCTR 5 on none.
    SetCabinetType(12);
    CTRU_Obj* const tru = CObjectManager::Get()->GetTRU_Obj(0);
    ASSERT_NE(tru, nullptr);
    tru->AddFuncId(ftMCTR, 0);
    tru->AddFuncId(ftMCTR, 1);
    CString unit;
    // The expected lines use the name the unit gives itself, so they hold for whatever name this
    // cabinet type leads to.
    tru->GetName(unit);
    quil.offered[""] = {"O16"};
    auto* const view = Open<CDisplayTRXC_HW_AllocationView>(&CDisplayTRXC_HW_AllocationOperation::Operate);
    ASSERT_NE(view, nullptr);

    struct Case
    {
        const char* what;
        std::string report;
        std::string text;
    };
    const std::string one = unit.GetString();
    // The cases share one view and run in order, so each also shows that a report replaces the
    // text of the one before: the error line must vanish when a readable report follows.
    const Case cases[] = {
        {"nothing allocated", AllocationReport({}), ""},
        {"unreadable", "MCTR report without its labels",
         "The Velk was unable to read the monitor report.\r\n"},
        {"readable again: five allocated, one on no unit",
         AllocationReport({"0", "5", "1", "-", "0", "-", "-", "-", "-", "-", "-", "1"}),
         "TRXC 0 executing on " + one + "\r\nTRXC 2 executing on " + one + "\r\nTRXC 4 executing on " + one +
             "\r\nTRXC 11 executing on " + one + "\r\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Report(view, "O16", c.report);
        // The position in the mapping is the TRXC and the value its MCTR. In the last case
        // position 1 holds MCTR 5, which no unit carries, so five allocated TRXCs give four lines:
        // 0, 2, 4 and 11.
        EXPECT_EQ(TextOf(view), c.text);
    }
    EXPECT_TRUE(view->IsReportReceived());
    // Taken after the last case, so the picture shows its four lines.
    ExpectPicture(view);
}

// Unlike the allocation view, this one appends, and it puts no separator or line break of its own
// between reports.
TEST_F(QuilReportViewsTest, CombinedCellReportsRunTogetherAsTheStationSendsThem)
{
    quil.offered[""] = {"O19"};
    auto* const view = Open<CDisplayCC_ConfigurationView>(&CDisplayCC_ConfigurationOperation::Operate);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view), "");
    // The first report has no line end and the second begins with a blank, so any break, blank or
    // trimming added by the view would show in the joined text.
    Report(view, "O19", "Sector 0: MCTR 0,1");
    Report(view, "O19", " Sector 1: MCTR 2\r\n");
    Report(view, "O19", "Sector 2: none\r\n");
    EXPECT_EQ(TextOf(view), "Sector 0: MCTR 0,1 Sector 1: MCTR 2\r\nSector 2: none\r\n");
    ExpectPicture(view);
}

// Follows the log from the waiting line through the first reports to a run long enough to push the
// oldest lines out.
TEST_F(QuilReportViewsTest, TheAldLogStampsEachLineAndStaysUnderTheBound)
{
    quil.offered[""] = {"R79"};
    std::string waiting;
    // Reads the text while the link's start is still running: the waiting line has to be there
    // before the start returns, not only afterwards.
    quil.insideStart = [&] { waiting = TextOf(NewestReportView()); };
    auto* const view = Open<CDisplayALD_StatusView>(&CDisplayALD_StatusOperation::Operate);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(waiting, "Fetching ALD status ...");
    EXPECT_EQ(TextOf(view), "Fetching ALD status ...");
    const std::string stamp = velk::ui::CurrentDateTimeText().GetString();
    EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(\d{1,2}/\d{1,2}/\d{2} \d{1,2}:\d{2} [AP]M)")))
        << stamp << ": the pinned locale's short date and time";
    // The first report replaces the waiting line, which is gone from the text compared below.
    Report(view, "R79", "ALD 0: OK");
    Report(view, "R79", "ALD 1: fault\r\nline two");
    // The stamp goes before a report, not before each line in it: "line two" belongs to the second
    // report and has none. The view adds the line end the reports lack.
    EXPECT_EQ(Unstamped(TextOf(view)), "@\tALD 0: OK\r\n@\tALD 1: fault\r\nline two\r\n");
    ExpectPicture(view);
    auto* const edit = dynamic_cast<velk::ui::CEdit*>(view->GetDlgItem(velk::resources::IDC_DISPLAY_TEXT));
    ASSERT_NE(edit, nullptr);
    // Made low enough that the following thirty lines cannot all fit, otherwise the first visible
    // line would stay 0 even with scrolling.
    view->MoveWindow(0, 0, 360, 120);
    Pump();
    for (int n = 0; n < 30; ++n)
        Report(view, "R79", "ALD " + std::to_string(n));
    EXPECT_GT(edit->GetFirstVisibleLine(), 0) << "the last line in view";

    // A long run: the oldest lines go, the newest stays last.
    const std::string report(200, 'x');
    // Each report has more than 200 characters, so the thousand add up to over 200000 before
    // stamps and line ends.
    for (int n = 0; n < 1000; ++n)
        Report(view, "R79", report + std::to_string(n));
    const std::string text = TextOf(view);
    EXPECT_LT(text.size(), size_t(CDisplayMonitorView::kTextLimit));
    // The newest report must be complete down to its line end, so the cut is made at the old end
    // of the log.
    EXPECT_TRUE(text.ends_with(report + "999\r\n"));
    EXPECT_EQ(text.find("ALD 0: OK"), std::string::npos);
}

// Both notices are written by the view itself but go through the log, so they carry a stamp and a
// line end like a report.
TEST_F(QuilReportViewsTest, TheAldNoticesOfTheStartAreLinesOfTheLog)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> offered;
        ServiceResult start;
        const char* line;
    };
    // In the first case the list is answered but names another monitor; in the second the monitor
    // is listed and its start times out.
    const Case cases[] = {
        {"not offered", {"O16"}, srOK, kNotSupported},
        {"refused", {"R79"}, srTimeout, "Could not start the ALD Status Monitor."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        quil.offered[""] = c.offered;
        quil.startResult = c.start;
        auto* const view = Open<CDisplayALD_StatusView>(&CDisplayALD_StatusOperation::Operate);
        ASSERT_NE(view, nullptr);
        // Compares the whole text, so the waiting line must be gone and the notice must stand
        // there once.
        EXPECT_EQ(Unstamped(TextOf(view)), std::string("@\t") + c.line + "\r\n");
        // An open view would be brought forward by the next request instead of starting again, so
        // the second case needs it closed.
        COperationManager::RemoveAllViews();
    }
}

} // namespace

namespace
{

// Looks in the table's own entries only and gives the mask of the first one with this command, or
// -1 if there is none.
int EntryMask(UINT nameID)
{
    COperationTable& table = CKolm_Obj::OperTable();
    for (int i = 0; i < table.OwnCount(); ++i)
        if (table.Own(i).nameID == nameID)
            return static_cast<int>(table.Own(i).enabledMask);
    return -1;
}

// Whether an entry is made depends on the IDB at the time of this call, so it has to be repeated
// after the IDB changes.
void RegisterAll()
{
    CDisplayTRXC_HW_AllocationOperation::InitOperations();
    CDisplayCC_ConfigurationOperation::InitOperations();
    CDisplayMCTR_ConfigurationOperation::InitOperations();
    CDisplayALD_StatusOperation::InitOperations();
}

// Checks the menu entries before and after the IDB gains the units they depend on, and with
// different numbers of ALD entries.
TEST_F(QuilReportViewsTest, TheEntriesFollowTheRadioUnitsAndTheAldEntriesOfTheIdb)
{
    const UINT radioEntries[] = {velk::resources::ID_DISPLAY_TRXC_HW_ALLOCATION,
                                 velk::resources::ID_DISPLAY_COMBINED_CELL_CONFIGURATION,
                                 velk::resources::ID_DISPLAY_MCTR_CONFIGURATION};
    RegisterAll();
    for (const UINT id : radioEntries)
        EXPECT_EQ(EntryMask(id), -1) << id << ": no radio unit in the IDB";

    BuildStation({{0, 0, 'E'}, {7, 0, 'E'}, {151, 0, 'E'}}, 5);
    struct Case
    {
        DWORD aldEntries;
        bool offered;
    };
    // Without ALD entries the ALD command must be missing while the three radio commands are
    // present; one entry is enough to bring it, and fifty change nothing more.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{50, true}})
    {
        SCOPED_TRACE(c.aldEntries);
        Kolm_ALD_DependencyWay way;
        way.noOfDevices = c.aldEntries;
        ASSERT_EQ(CObjectManager::GetApp()->SetKolm_ALD_DependencyWay(way), srOK) << NewErrors();
        RegisterAll();
        // Registered anew, never twice.
        RegisterAll();
        for (const UINT id : radioEntries)
            EXPECT_EQ(EntryMask(id), 16) << id;
        EXPECT_EQ(EntryMask(velk::resources::ID_DISPLAY_ALD_STATUS), c.offered ? 16 : -1);
        // Counts one command's rows, since the mask lookup stops at the first match and would not
        // notice a double. By the last case RegisterAll has run seven times, and there must still
        // be one row.
        int rows = 0;
        for (int i = 0; i < CKolm_Obj::OperTable().OwnCount(); ++i)
            rows += CKolm_Obj::OperTable().Own(i).nameID == velk::resources::ID_DISPLAY_MCTR_CONFIGURATION
                        ? 1
                        : 0;
        EXPECT_EQ(rows, 1);
    }
}

// The second request must neither open another window nor start the monitor again.
TEST_F(QuilReportViewsTest, ASecondRequestBringsTheOpenViewForward)
{
    struct Case
    {
        void (*operate)(CBaseObject*);
        const char* monitor;
        const char* caption;
    };
    const Case cases[] = {
        {&CDisplayTRXC_HW_AllocationOperation::Operate, "O16", "TRXC HW Allocation"},
        {&CDisplayCC_ConfigurationOperation::Operate, "O19", "Combined Cell Configuration"},
        {&CDisplayMCTR_ConfigurationOperation::Operate, "O18", "MCTR Configuration"},
        {&CDisplayALD_StatusOperation::Operate, "R79", "ALD Status"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.caption);
        quil.offered[""] = {c.monitor};
        // Cleared before the first request, so the one StartMonitor expected below covers both
        // requests together.
        quil.calls.clear();
        c.operate(Station());
        Pump();
        c.operate(Station());
        Pump();
        EXPECT_EQ(COperationManager::GetNoOfViews(), 1);
        EXPECT_EQ(CountCalls("StartMonitor"), 1);
        ASSERT_NE(NewestReportView(), nullptr);
        EXPECT_EQ(Title(NewestReportView()), c.caption);
        // Closed so that the next case counts its own view alone.
        COperationManager::RemoveAllViews();
    }
}

} // namespace

namespace
{

// Six TRX on MCTR 0 (a TRX list of 12 characters), one on MCTR 1, none on MCTR 2.
const std::string kMctrReport = AllocationReport({"0", "0", "0", "0", "0", "0", "1"}, {"430", "400"});

// Sends the same report before and after the IDB has taken over the station's values, so the
// golden files differ only through what the IDB holds.
TEST_F(QuilReportViewsTest, TheMctrTableMarksEveryRowThatDiffersFromTheIdb)
{
    // MCTR 1 is both expected and prepared: two rows.
    BuildStation({{0, 0, 'E'}, {7, 0, 'E'}, {153, 0, 'E'}, {153, 1, 'E'}, {153, 2, 'E'}, {153, 1, 'P'}}, 5);
    struct Case
    {
        const char* what;
        std::vector<std::string> offered;
        const char* started; // the monitor the view starts
        bool o18;
        const char* golden;
    };
    // The view prefers O18 when the station offers it and falls back to O16. The second case lists
    // both, to show that the choice does not depend on O16 being absent.
    const Case cases[] = {
        {"station side in table mode", {"O16"}, "O16", false, "mctr/o16_table.txt"},
        {"station side as reported", {"O16", "O18"}, "O18", true, "mctr/o18_reported.txt"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        quil.offered[""] = c.offered;
        quil.calls.clear();
        auto* const view =
            Open<CDisplayMCTR_ConfigurationView>(&CDisplayMCTR_ConfigurationOperation::Operate);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->IsO18Supported(), c.o18);
        // The count is for the full call with the monitor's name, so a start of the other monitor
        // does not satisfy it.
        EXPECT_EQ(CountCalls(std::string("StartMonitor(0,0,") + c.started + ")"), 1)
            << ::testing::PrintToString(quil.calls);
        Report(view, c.started, kMctrReport);
        EXPECT_GOLDEN(TextOf(view), c.golden);
        // The IDB takes the station's configuration: in table mode every row is then the same.
        Kolm_MCTR_Configuration stored;
        // The report has been stored in the station object; reading it back from there gives the
        // very values the table compares with the IDB.
        Station()->GetMCTR_Configuration(stored);
        Kolm_MCTR_Configuration previous = stored;
        // The IDB is written while it is the local one.
        SetState(2);
        ASSERT_EQ(CObjectManager::GetApp()->SetKolm_MCTR_Configuration(stored, previous), srOK)
            << NewErrors();
        SetState(5);
        Report(view, c.started, kMctrReport);
        // The last four characters, ".txt", are replaced: "mctr/o16_table.txt" becomes
        // "mctr/o16_table_idb.txt".
        EXPECT_GOLDEN(TextOf(view),
                      std::string(c.golden).replace(std::string(c.golden).size() - 4, 4, "_idb.txt"));
        // The label alone does not make a report readable. The error line replaces the whole
        // table, and the report sent next must bring it back in full.
        Report(view, c.started, "TRX to MCTR Mapping: without values");
        EXPECT_EQ(TextOf(view), "The Velk was unable to read the monitor report.\r\n");
        Report(view, c.started, kMctrReport);
        EXPECT_GOLDEN(TextOf(view),
                      std::string(c.golden).replace(std::string(c.golden).size() - 4, 4, "_idb.txt"))
            << "the next readable report restores the table";
        // One picture serves both cases, taken from the view with O18.
        if (c.o18)
        {
            // Wide enough for the table's rows on one line each.
            view->MoveWindow(0, 0, 720, 220);
            Pump();
            EXPECT_TRUE(velk_test::ImageMatchesGolden(view->Grab(), "view_CDisplayMCTR_ConfigurationView.png",
                                                      {{2, 2}, {717, 217}, {5, 110}, {700, 200}}));
        }
        COperationManager::RemoveAllViews();
        // Empties the IDB's configuration again, so the second case also begins with rows that
        // differ from the station.
        Kolm_MCTR_Configuration empty;
        SetState(2);
        ASSERT_EQ(CObjectManager::GetApp()->SetKolm_MCTR_Configuration(empty, empty), srOK);
        SetState(5);
    }
}

// The rows come from the IDB, not from the report: this one has values for MCTR 0 and 1, yet no
// row appears.
TEST_F(QuilReportViewsTest, AnIdbWithoutMctrsGivesTheHeaderAlone)
{
    quil.offered[""] = {"O18"};
    auto* const view = Open<CDisplayMCTR_ConfigurationView>(&CDisplayMCTR_ConfigurationOperation::Operate);
    ASSERT_NE(view, nullptr);
    Report(view, "O18", kMctrReport);
    EXPECT_EQ(TextOf(view), "Mod.\tMCTR\tPower level\t\tTRXs\t\tTRX power level\r\n");
}

TEST_F(QuilReportViewsTest, ACancelledAvailabilityQueryCountsAsNotOfferedAndAStoredErrorGivesUndefined)
{
    // The station's list is known from an earlier start; a cancelled query for "O18" then counts as
    // not offered, and the allocation monitor starts on its own query.
    quil.offered[""] = {"O16"};
    // Opened and closed only to make the station's list known before the cancelled query.
    ASSERT_NE(Open<CDisplayMCTR_ConfigurationView>(&CDisplayMCTR_ConfigurationOperation::Operate), nullptr);
    COperationManager::RemoveAllViews();
    // O18 is offered from here on, so the view's answer that it is not supported can come only
    // from the cancel.
    quil.offered[""] = {"O16", "O18"};
    quil.listResult = srCancel;
    // The cancel applies to a single query. The view's next one, for the allocation monitor, is
    // answered normally, and that monitor can start.
    quil.listResultTimes = 1;
    quil.calls.clear();
    // Opened without the menu operation, so that the test can call SetObject itself and check its
    // result.
    CDisplayFrameWindow* const frame = display_operation::OpenDisplayFrame(
        velk::resources::IDD_DISPLAY_FORM, RUNTIME_CLASS(CDisplayMCTR_ConfigurationView));
    ASSERT_NE(frame, nullptr);
    auto* const view = dynamic_cast<CDisplayMCTR_ConfigurationView*>(frame->GetView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SetObject(Station()), int(srOK));
    EXPECT_FALSE(view->IsO18Supported());
    EXPECT_EQ(CountCalls("StartMonitor(0,0,O16)"), 1);
    EXPECT_TRUE(view->IsMonitorStarted());

    // A start that leaves an error pending: undefined, and nothing left busy.
    COperationManager::RemoveAllViews();
    quil.listResult = srOK;
    quil.listResultTimes = -1;
    // Raises the error while the start runs. The start itself is not refused, so srUndefined comes
    // from the error found pending afterwards.
    quil.insideStart = [] { VELK_RAISE("m_state == dstConnected"); };
    CDisplayFrameWindow* const second = display_operation::OpenDisplayFrame(
        velk::resources::IDD_DISPLAY_FORM, RUNTIME_CLASS(CDisplayMCTR_ConfigurationView));
    ASSERT_NE(second, nullptr);
    auto* const failing = dynamic_cast<CDisplayMCTR_ConfigurationView*>(second->GetView());
    ASSERT_NE(failing, nullptr);
    EXPECT_EQ(failing->SetObject(Station()), int(srUndefined));
    EXPECT_EQ(journal.busy, 0);
    EXPECT_NE(NewErrors().find("m_state == dstConnected"), std::string::npos);
}

} // namespace
