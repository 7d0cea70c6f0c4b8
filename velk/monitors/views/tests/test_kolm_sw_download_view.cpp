// The station software download view on a station in memory: what each report shows, the start with
// and without the station's monitor, the stop by the button, by the station and by the close, and the
// form's controls where its template puts them.
#include "views_fixture.h"

#include "velk/monitors/views/display_kolm_sw_download_view.h"
#include "velk/operation/display/display_kolm_sw_download_operation.h"
#include "velk/resources/result_view_resources.h"

#include "test_support/dialog_table.h"

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using views_test::ViewsTest;

// Drives the download view over the fixture's scripted link: Open starts the operation and returns
// the newest view, reports are then pushed through the station object, and Shown reads the
// controls back as strings. The link records the calls it gets, so starts and stops are counted
// there and not inferred from the display. Clearing quil.calls before a stop makes the next count
// begin at zero. The tests remove their views between rounds, and the teardown removes what is
// left while the base fixture still stands.
constexpr char kMonitor[] = "MPSR/CSM/LOADIND";

class SwDownloadViewTest : public ViewsTest
{
protected:
    void SetUp() override
    {
        ViewsTest::SetUp();
        quil.scriptMonitors = true;
        quil.quilState = dstConnected;
        // Without short monitor names the station lists the monitor under its group.
        quil.offered["MPSR/CSM"] = {kMonitor};
    }
    void TearDown() override
    {
        COperationManager::RemoveAllViews();
        ViewsTest::TearDown();
    }
    // The operation returns no view, so the newest one is looked up once the queued messages have
    // run. The result can be null, which is why the callers assert on it before they use it.
    CDisplayKolm_SW_DownloadView* Open()
    {
        CDisplayKolm_SW_DownloadOperation::OperateOnKolm(Station());
        Pump();
        return Newest<CDisplayKolm_SW_DownloadView>();
    }
    // What the controls show: file name, progress, status, downloaded files.
    static std::vector<std::string> Shown(CDisplayKolm_SW_DownloadView* view)
    {
        // A control that is missing or of another kind gives null here and reads as "none" below,
        // so the comparison fails with a readable value.
        auto* const progress =
            dynamic_cast<velk::ui::CProgressCtrl*>(view->GetDlgItem(IDC_SW_DOWNLOAD_PROGRESS));
        std::vector<std::string> shown;
        for (const int id : {IDC_SW_DOWNLOAD_FILE_NAME, IDC_SW_DOWNLOAD_STATUS, IDC_SW_DOWNLOAD_FILES})
        {
            CString text;
            view->GetDlgItem(id)->GetWindowText(text);
            shown.emplace_back(text.GetString());
        }
        // The loop gathers name, status and files; putting the progress at index 1 gives name,
        // progress, status, files. The tests that look only at Shown(view)[2] therefore read the
        // status.
        shown.insert(shown.begin() + 1, progress != nullptr ? std::to_string(progress->GetPos()) : "none");
        return shown;
    }
};

TEST_F(SwDownloadViewTest, EachReportShowsWhatItCarries)
{
    CDisplayKolm_SW_DownloadView* const view = Open();
    ASSERT_NE(view, nullptr) << NewErrors();
    struct Row
    {
        const char* report;
        std::vector<std::string> shown; // file name, progress, status, downloaded files
    };
    // Each after a report that set everything, so that what a report leaves is seen.
    const char* const before = "f0.bin;10;1; old.bin,0,0;";
    const std::string old = "old.bin: Succeeded\r\n";
    // The fields are file name, progress and state, then the downloaded files as name, result and
    // a number that is not shown. In the first row state 1 reads "In progress", result 0
    // "Succeeded" and result 1 "Failed"; a code such as 9 reads "Unknown" in either place. A file
    // entry with one comma is shown as its bare name without a line end. With fewer than three
    // fields, as in "f4.bin;60", just the name is taken: progress stays at 10, the old files stay
    // and the status quotes the report. Text without a semicolon replaces the status alone.
    const Row rows[] = {
        {"f3.bin;45;1; f1.bin,0,0;f2.bin,1,4;",
         {"f3.bin", "45", "In progress", "f1.bin: Succeeded\r\nf2.bin: Failed\r\n"}},
        // Without the station's blank the first name keeps its first letter.
        {"f3.bin;45;1;f1.bin,0,0;", {"f3.bin", "45", "In progress", "f1.bin: Succeeded\r\n"}},
        {"f3.bin;100;2; ", {"f3.bin", "100", "Completed", ""}},
        {"f3.bin;45;9;", {"f3.bin", "45", "Unknown", ""}},
        {"f3.bin;45;3; f1.bin,9,0;", {"f3.bin", "45", "Failed", "f1.bin: Unknown\r\n"}},
        {"f3.bin;45;1; f1.bin,1,2", {"f3.bin", "45", "In progress", "f1.bin: Failed\r\n"}},
        {"f3.bin;45;1; f1.bin,1", {"f3.bin", "45", "In progress", "f1.bin"}},
        {"f3.bin;x;0; ", {"f3.bin", "0", "Not started", ""}},
        {"f4.bin;60", {"f4.bin", "10", "Incorrect monitor report: f4.bin;60", old}},
        {"f4.bin;", {"f4.bin", "10", "Incorrect monitor report: f4.bin;", old}},
        {"Kolm software download monitor not found in Kolm",
         {"f0.bin", "10", "Kolm software download monitor not found in Kolm", old}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.report);
        view->UpdateWindow(before);
        // Asserted, not expected: without this known start, a value left over from the row before
        // could pass for one the report left alone.
        ASSERT_EQ(Shown(view), (std::vector<std::string>{"f0.bin", "10", "In progress", old}));
        // The baseline is set on the view directly, while the report under test goes in through
        // the station object, so its forwarding to the view is covered too.
        Station()->UpdateQuil_Mon(view, kMonitor, row.report);
        EXPECT_EQ(Shown(view), row.shown);
    }
}

TEST_F(SwDownloadViewTest, TheViewStandsInItsRowAndStopsItsMonitorEveryWay)
{
    CDisplayKolm_SW_DownloadView* const view = Open();
    ASSERT_NE(view, nullptr) << NewErrors();
    EXPECT_EQ(CountCalls(std::string("StartMonitor(0,0,") + kMonitor + ")"), 1);
    velk::ui::CRect frame;
    view->GetParentFrame()->GetWindowRect(&frame);
    // GetWindowRect answers in screen coordinates; the expected place is relative to the frame's
    // parent.
    view->GetParentFrame()->GetParent()->ScreenToClient(&frame);
    EXPECT_EQ(frame.left, 0);
    // The placement is read after the opening, so the view's own row is one less than the current
    // value: a placement of 3 means a top of 40.
    EXPECT_EQ(frame.top, 20 * (CDisplayFrameWindow::GetVerticalPlacement() - 1));
    EXPECT_EQ(frame.Width(), 255);
    EXPECT_EQ(frame.Height(), 400);
    EXPECT_EQ(journal.busy, 0);

    auto* const stop = view->GetDlgItem(IDC_SW_DOWNLOAD_STOP);
    ASSERT_NE(stop, nullptr);
    EXPECT_TRUE(stop->IsWindowEnabled());
    // Name, progress and files are filled first, to show that the stop replaces the status and
    // nothing else.
    Station()->UpdateQuil_Mon(view, kMonitor, "f3.bin;45;1; f1.bin,0,0;");
    quil.calls.clear();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SW_DOWNLOAD_STOP, BN_CLICKED), 0);
    EXPECT_EQ(Shown(view),
              (std::vector<std::string>{"f3.bin", "45", "Monitor stopped", "f1.bin: Succeeded\r\n"}));
    EXPECT_FALSE(stop->IsWindowEnabled());
    EXPECT_EQ(CountCalls("StopMonitor"), 1);
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
    // Closed after the stop: the station object has nothing left to stop.
    COperationManager::RemoveAllViews();
    // The calls were not cleared since the click, so a second stop sent by the close would make
    // this 2.
    EXPECT_EQ(CountCalls("StopMonitor"), 1);

    // Stopped by the station, then closed.
    CDisplayKolm_SW_DownloadView* const second = Open();
    ASSERT_NE(second, nullptr);
    quil.calls.clear();
    // The view stays open here and has to learn of the stop from the station object, since its own
    // button was not pressed.
    Station()->StopAllMonitors(true, true, false);
    EXPECT_EQ(Shown(second)[2], "Monitor stopped");
    EXPECT_FALSE(second->GetDlgItem(IDC_SW_DOWNLOAD_STOP)->IsWindowEnabled());
    COperationManager::RemoveAllViews();
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);

    // Closed while running: stopped on the link.
    ASSERT_NE(Open(), nullptr);
    quil.calls.clear();
    COperationManager::RemoveAllViews();
    EXPECT_EQ(CountCalls("StopMonitor"), 1);
}

TEST_F(SwDownloadViewTest, AStationWithoutTheMonitorSaysSoAndACancelDisconnects)
{
    quil.offered.clear();
    CDisplayKolm_SW_DownloadView* const view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Shown(view)[2], "Kolm software download monitor not found in Kolm");
    // The button stays enabled although no start was sent; a stop disables it, a monitor that was
    // not found does not.
    EXPECT_TRUE(view->GetDlgItem(IDC_SW_DOWNLOAD_STOP)->IsWindowEnabled());
    EXPECT_EQ(CountCalls("StartMonitor"), 0);
    COperationManager::RemoveAllViews();

    // The monitor is listed again so that the opening gets past the search and fails at the start
    // itself.
    quil.offered["MPSR/CSM"] = {kMonitor};
    quil.startResult = srTimeout;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Shown(Newest<CDisplayKolm_SW_DownloadView>())[2],
              "Could not start Kolm software download monitor");
    COperationManager::RemoveAllViews();

    quil.startResult = srOK;
    quil.listResult = srCancel;
    quil.insideList = &PressProgressCancel;
    AnswerBoxes({});
    // Cleared so that the one empty title expected below can only come from this cancelled
    // opening.
    frame.titles.clear();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(boxes, std::vector<std::string>{"Operation cancelled.\r\nThe Velk will be disconnected."});
    EXPECT_EQ(frame.titles, std::vector<std::string>{""});
    EXPECT_EQ(journal.busy, 0);
}

TEST_F(SwDownloadViewTest, TheFormsControlsStandWhereItsTemplatePutsThem)
{
    CDisplayKolm_SW_DownloadView* const view = Open();
    ASSERT_NE(view, nullptr);
    Station()->UpdateQuil_Mon(view, kMonitor, "f3.bin;45;1; f1.bin,0,0;f2.bin,1,4;");
    Pump();
    EXPECT_GOLDEN(velk_test::DialogControlTable(*view), "sw_download_controls.txt");
    ASSERT_NE(view->GetTemplate(), nullptr);
    velk_test::ExpectControlGeometry(*view, *view->GetTemplate());
    EXPECT_TRUE(velk_test::ImageMatchesGolden(view->Grab(), "view_CDisplayKolm_SW_DownloadView.png",
                                              {{20, 50}, {30, 150}, {100, 320}, {120, 330}}));
}

} // namespace
