// The fault-code description view: report lines in time order whatever the date form, the selected
// fault's description, action and related faults from a small description file, the messages of a
// station without time stamps and of a parser that cannot start, the stop, and the resize that shares
// the height over the four panes.
#include "operation_fixture.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/display_fault_code_description_view.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/display/display_operation.h"
#include "velk/operation/display/monitor_setup_info.h"
#include "velk/resources/result_view_resources.h"
#include "velk/resources/velk_resources.h"

#include "common/monitor_rpt_texts.h"
#include "platform/ui/controls.h"
#include "test_support/dialog_table.h"
#include "test_support/golden_image.h"
#include "platform/ui/win_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using operation_test::OperationTest;
using namespace velk::resources;
using velk::ui::CRect;
using View = CDisplayFaultCodeDescriptionView;

// Key of the time stamp capability in g_Kolm_HasCapabilities. SetUp stores true under it, so that
// a view opens without the message about the local PC time, and the message test switches it off
// for one row.
constexpr Kolm_CapabilitieType kTimeStamps = static_cast<Kolm_CapabilitieType>(33);

// A parser factory that yields nothing. Given to SetParserFactory, it plays the parser that cannot
// start, and the view must still open and list reports.
CFaultCodeParser* NoParser()
{
    return nullptr;
}

// Every test starts with a station, a readable description file and an open main window. The
// description file, the parser factory and the height remainder are static in the view class and
// the capabilities are global, so whatever one test leaves there would reach the next.
class FaultCodeViewTest : public OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_NE(MakeManagers(), nullptr);
        BuildStation({{0, 0, 'E'}, {7, 0, 'E'}}, 5);
        // A cabinet of the large family, whose descriptions the file holds.
        SetCabinetType(2);
        g_Kolm_HasCapabilities.SetAt(kTimeStamps, true);
        // Set before a view opens, since opening is when the view reports that descriptions cannot
        // be read.
        View::SetDescriptionFile(CString(VELK_TEST_DATA_DIR) + "/fault_descriptions.xml");
        // The pixels left over from one resize count in the next, so the remainder of an earlier
        // test would shift the heights measured here.
        View::ResetHeightRemainder();
        ASSERT_TRUE(window.Open(900, 800));
        mainFrame = window.frame;
        Pump();
    }
    void TearDown() override
    {
        // The views go first, while the main window that holds their frames still exists.
        COperationManager::RemoveAllViews();
        window.Close([] { Pump(); });
        View::SetDescriptionFile("");
        // Null puts the normal parser back in place of NoParser.
        View::SetParserFactory(nullptr);
        g_Kolm_HasCapabilities.RemoveAll();
        OperationTest::TearDown();
    }

    // A view as the monitor operation opens it, monitoring the station's fault maps.
    View* Open(const CString& monitorName = "MO fault maps", int logToFile = 0, const CString& logFile = "")
    {
        CDisplayFrameWindow* const frame = display_operation::OpenDisplayFrame(
            IDD_FAULT_CODE_FORM, RUNTIME_CLASS(CDisplayFaultCodeDescriptionView));
        if (frame == nullptr)
            return nullptr;
        // Null when the frame holds a view of another class. Callers check the result with
        // ASSERT_NE before using it.
        auto* const view = dynamic_cast<View*>(frame->GetView());
        if (view == nullptr)
            return nullptr;
        CArray<Quil_MonitoredObject*> objects;
        // Allocated here but never deleted here: SetObject takes the entries over and empties the
        // array, which the check after the call proves.
        auto* entry = new Quil_MonitoredObject;
        entry->object = CKolm_Obj::Get();
        // The first text is the monitor name, the second the display name. With an empty monitor
        // name, reports are matched by the display name.
        entry->monitors.Add(Quil_Monitor{monitorName, "MO fault maps"});
        objects.Add(entry);
        view->SetObject(objects, logToFile, logFile);
        EXPECT_EQ(objects.GetSize(), 0) << "the entries are the view's";
        Pump();
        return view;
    }
    static velk::ui::CListBox* List(View* view)
    {
        return dynamic_cast<velk::ui::CListBox*>(view->GetDlgItem(IDC_FAULT_REPORTS));
    }
    // Copies the list from top to bottom into plain strings, so a test can compare texts and order
    // in one expectation and a failure prints both lists.
    static std::vector<std::string> Lines(View* view)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < List(view)->GetCount(); ++i)
        {
            CString line;
            List(view)->GetText(i, line);
            lines.emplace_back(line.GetString());
        }
        return lines;
    }
    static CRect Rect(View* view, int id)
    {
        CRect rect;
        // GetWindowRect gives screen coordinates. Converting them to the view's client area makes
        // the result independent of where the window stands and comparable with the sizes passed
        // to OnSize.
        view->GetDlgItem(id)->GetWindowRect(&rect);
        view->ScreenToClient(&rect);
        return rect;
    }

    operation_test::MainWindow window;
    velk::ui::CMDIFrameWnd* mainFrame = nullptr;
};

TEST(FaultReportTimes, DateFormsAndTheTwelveOClockHours)
{
    struct Row
    {
        const char* line;
        const char* newLine;
        // The exact result: -1 when line is earlier than newLine, 0 for the same moment, 1 when it
        // is later.
        int order;
    };
    // The separator decides how the date is read. 11/09/2016 is 9 November and 08.11.2016 is 8
    // November, so that pair gives 1. The date outweighs the time: 10:00 on the 8th comes before
    // 09:00 on the 9th.
    const Row rows[] = {
        // One date in its three forms: month first with slashes, year first, day first with dots.
        {"11/08/2016 10:00:00 SO", "2016-11-08 10:00:00 SO", 0},
        {"2016-11-08 10:00:00 SO", "11/08/2016 10:00:00 SO", 0},
        {"08.11.2016 10:00:00 SO", "2016-11-08 10:00:00 SO", 0},
        {"11/09/2016 10:00:00 SO", "08.11.2016 10:00:00 SO", 1},
        {"2016-11-08 10:00:00 SO", "2016-11-09 09:00:00 SO", -1},
        {"2016-12-01 10:00:00 SO", "2016-11-30 10:00:00 SO", 1},
        {"2017-01-01 00:00:00 SO", "2016-12-31 23:59:59 SO", 1},
        {"09.11.2016 10:00:00 SO", "10.11.2016 10:00:00 SO", -1},
        // PM after noon; 12 PM stays 12 and 12 AM is midnight.
        {"11/08/2016 12:59:00 PM SO", "11/08/2016 1:05:00 PM SO", -1},
        {"11/08/2016 11:59:00 AM SO", "11/08/2016 12:30:00 PM SO", -1},
        {"11/08/2016 12:30:00 PM SO", "11/08/2016 1:00:00 PM SO", -1},
        {"11/08/2016 12:30:00 AM SO", "11/08/2016 1:00:00 AM SO", -1},
        {"11/08/2016 12:30:00 AM SO", "11/08/2016 0:30:00 SO", 0},
        {"2016-11-08 10:00:01 SO", "2016-11-08 10:00:00 SO", 1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(View::CompareReportTimes(row.line, row.newLine), row.order)
            << row.line << " / " << row.newLine;
}

// Checks the key itself rather than the order of two lines, so that each field of a badly formed
// line is pinned down.
TEST(FaultReportTimes, KeysOfLinesWithOddFields)
{
    struct Row
    {
        const char* line;
        // Year, month, day, hour, minute and second, the hour on the 24-hour clock: 10:00:05 PM
        // gives 22, 0, 5.
        View::ReportKey key;
    };
    // In 10::05 the doubled colon counts as one separator, so 05 is the minute and the second
    // stays 0. In 11/08 7 the slash form puts the month first and the missing year is 0, while 7
    // is the hour.
    const Row rows[] = {
        // Blanks before and between the fields, and separators doubled, are skipped.
        {"  2016-11-08   10:00:05 PM SO", {2016, 11, 8, 22, 0, 5}},
        {"2016--11-08 10::05 SO", {2016, 11, 8, 10, 5, 0}},
        // A short date or time leaves the rest zero; text where a number stands reads as zero.
        {"11/08 7 SO", {0, 11, 8, 7, 0, 0}},
        {"Monitor stopped", {0, 0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0, 0}},
        {"2016-11-08", {2016, 11, 8, 0, 0, 0}},
        // Numbers are read as far as their digits go.
        {"08.11.2016x 10h:30:00 SO", {2016, 11, 8, 10, 30, 0}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(View::KeyOf(row.line), row.key) << row.line;
}

TEST_F(FaultCodeViewTest, ReportsInTimeOrderAndTheSelectedFaultsTexts)
{
    View* const view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->HasParser());
    EXPECT_EQ(view->GetViewKind(), 15);
    EXPECT_TRUE(boxes.empty()) << "time stamps supported, descriptions read";
    // The items differ only in the fault id, so differing texts must come from looking that id up.
    // The last field, Reset, is the text the description starts with, whether or not the file
    // knows the fault.
    auto item = [](const char* id) {
        return new FaultMapItem{"SO TRXC", "Internal Fault Map Class 1A", id, "Reset"};
    };
    // Added out of order on purpose: the third report is the latest of its day, the fourth repeats
    // the stamp of the first, and the fifth is from the evening before and must move to the top.
    view->AddReport("2016-11-08 10:00:02 SO TRXC 0 I1A:0 RAISED", item("I1A:0"));
    view->AddReport("2016-11-08 10:00:00 SO TRXC 0 I1A:1 RAISED", item("I1A:1"));
    view->AddReport("2016-11-08 10:00:03 SO TRXC 0 I1A:2 RAISED", item("I1A:2"));
    view->AddReport("2016-11-08 10:00:02 SO TRXC 0 I1A:3 CEASED", item("I1A:3"));
    view->AddReport("2016-11-07 23:00:00 SO TRXC 0 I1A:4 RAISED", item("I1A:4"));
    EXPECT_EQ(Lines(view), (std::vector<std::string>{
                               "2016-11-07 23:00:00 SO TRXC 0 I1A:4 RAISED",
                               "2016-11-08 10:00:00 SO TRXC 0 I1A:1 RAISED",
                               "2016-11-08 10:00:02 SO TRXC 0 I1A:0 RAISED",
                               "2016-11-08 10:00:02 SO TRXC 0 I1A:3 CEASED",
                               "2016-11-08 10:00:03 SO TRXC 0 I1A:2 RAISED",
                           }))
        << "sorted, an equal stamp after the line before it";

    // The fault the file knows, and one it does not.
    List(view)->SetCurSel(2);
    // The descriptions are looked up for the cabinet type, so a wrong type is caught here and not
    // as a puzzling difference in the texts.
    ASSERT_EQ(CIDB_Obj::Get()->GetCurrentCabinetType(0), 2);
    // Called by hand after the selection is set in code. It fills the three texts from the item of
    // the selected line, here I1A:0.
    view->OnSelchangeMonitorReports();
    // The first line comes from the item, the second from the description file.
    EXPECT_STREQ(view->Description().GetString(), "Reset\r\nReset, automatic recovery.\r\n");
    EXPECT_STREQ(view->Action().GetString(), "Check the unit.\r\n");
    EXPECT_STREQ(view->RelatedFaults().GetString(), "SO TRXC RU:0\r\nAO TX I2A:12\r\n");
    CString shown;
    // The edit control is read as well as the accessor, since the text must also reach the screen.
    view->GetDlgItem(IDC_FAULT_ACTION)->GetWindowText(shown);
    EXPECT_STREQ(shown.GetString(), "Check the unit.\r\n");
    Pump();
    const CRect list = Rect(view, IDC_FAULT_REPORTS);
    const CRect action = Rect(view, IDC_FAULT_ACTION);
    // Inside the list, the action pane and the Stop button.
    EXPECT_IMAGE_GOLDEN(
        view->GetWidget()->grab().toImage(), "fault_code_view.png",
        {QPoint(list.CenterPoint().x, list.CenterPoint().y), QPoint(action.left + 40, action.bottom - 4)});
    List(view)->SetCurSel(1);
    view->OnSelchangeMonitorReports();
    EXPECT_STREQ(view->Description().GetString(), "Reset\r\n");
    EXPECT_TRUE(view->Action().IsEmpty());
    EXPECT_TRUE(view->RelatedFaults().IsEmpty());

    // Stopped: the last line says so, selecting it empties the texts, Stop is off.
    List(view)->SetCurSel(2);
    // Goes back to the fault with texts, so that finding them empty after the stop proves they
    // were cleared.
    view->OnSelchangeMonitorReports();
    // Sent as the command message of a button click, so the route from the button's id to its
    // handler is tested too.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FAULT_STOP_MONITOR, BN_CLICKED), 0);
    EXPECT_FALSE(view->IsMonitoring());
    // KeyOf reads this text as all zeros, earlier than any dated report, yet the line must stand
    // last and not be sorted to the top.
    EXPECT_EQ(Lines(view).back(), "Monitor stopped");
    // The five reports hold indexes 0 to 4, so 5 is the stop line, which the view has selected
    // itself.
    EXPECT_EQ(List(view)->GetCurSel(), 5);
    EXPECT_FALSE(view->GetDlgItem(IDC_FAULT_STOP_MONITOR)->IsWindowEnabled());
    // The stop line stands for no fault, so the handler has to leave the texts empty.
    view->OnSelchangeMonitorReports();
    EXPECT_TRUE(view->Description().IsEmpty());
    EXPECT_TRUE(view->Action().IsEmpty());
    view->GetDlgItem(IDC_FAULT_DESCRIPTION)->GetWindowText(shown);
    EXPECT_TRUE(shown.IsEmpty());
}

// Drives the static callback in place of AddReport: the view builds the lines and their items from
// a fault map and checks which monitor sent it.
TEST_F(FaultCodeViewTest, StationReportThroughTheMonitorCallback)
{
    View* const view = Open();
    ASSERT_NE(view, nullptr);
    // SO TRXC 3 with I1A fault 0 raised (no time stamps: the terminal's time).
    const unsigned char report[] = {1, 3, 0, 2, 7, 35, 0x80, 0, 0, 0, 0, 0};
    CFaultMap kept;
    // The length goes along with the pointer because the report contains zero bytes, at which a
    // string function would stop.
    kept.UpdateFaultMap(
        CFaultMap(reinterpret_cast<const char*>(report), sizeof report, OMS_kolm_mon_datatype_type(0)));
    View::FaultMapMonitorReport(view, CKolm_Obj::Get(), "another monitor", &kept);
    EXPECT_EQ(List(view)->GetCount(), 0) << "a monitor the view did not start";
    View::FaultMapMonitorReport(view, CKolm_Obj::Get(), "MO fault maps", &kept);
    ASSERT_GE(List(view)->GetCount(), 1);
    // The selection follows the newest line.
    EXPECT_EQ(List(view)->GetCurSel(), List(view)->GetCount() - 1);
    // The list stores the item as an untyped pointer. The cast relies on the view putting a
    // FaultMapItem behind every report line.
    const auto* const item = static_cast<const FaultMapItem*>(List(view)->GetItemDataPtr(0));
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->mapLabelAndNumber.GetString(), "I1A:7") << "the first bit is fault 7";
    // The object model's stop notice stops the view as the button does.
    View::StopMonitor(view);
    EXPECT_EQ(Lines(view).back(), "Monitor stopped");
}

// The station event parameters carry no monitor name: the display name is the one started and
// matched, and the third argument names the log file, not the view.
TEST_F(FaultCodeViewTest, AStationEventMonitorWithoutMonitorNameStartsAndLogsToTheNamedFile)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "velk-fault-code-log";
    // Clears what an aborted run may have left, as an old log would spoil the check of how the
    // file begins.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string log = (folder / "faults.log").string();
    View* const view = Open("", 1, log.c_str());
    ASSERT_NE(view, nullptr);
    CString viewName;
    view->GetViewName(viewName);
    EXPECT_STREQ(viewName.GetString(), "Kolm") << "the view is named after the station";
    const unsigned char report[] = {1, 3, 0, 2, 7, 35, 0x80, 0, 0, 0, 0, 0};
    CFaultMap kept;
    kept.UpdateFaultMap(
        CFaultMap(reinterpret_cast<const char*>(report), sizeof report, OMS_kolm_mon_datatype_type(0)));
    // Matched by the display name, since this monitor was started with an empty monitor name.
    View::FaultMapMonitorReport(view, CKolm_Obj::Get(), "MO fault maps", &kept);
    ASSERT_GE(List(view)->GetCount(), 1);
    CString first;
    List(view)->GetText(0, first);
    // Stopped before the file is read, so that no further report is added to it meanwhile.
    View::StopMonitor(view);
    // Binary mode keeps each \r\n pair as it was written.
    std::ifstream in(log, std::ios::binary);
    // The extra parentheses around the first iterator keep the compiler from taking this line for
    // a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // rfind with position 0 can match only at the very start, so the result is 0 or npos.
    EXPECT_EQ(text.rfind("\r\n", 0), 0u) << "a line break first";
    EXPECT_NE(text.find(std::string(first.GetString()) + "\r\n"), std::string::npos) << text;
    std::filesystem::remove_all(folder);
}

// Show Setup opens the "Setup" window once per view; Close deletes it and tells the view, and a view
// that closes first takes its window along (it reads the view's records).
TEST_F(FaultCodeViewTest, ShowSetupOpensOneSetupWindowThatCloseAndTheViewEnd)
{
    View* const view = Open();
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FAULT_SHOW_SETUP, BN_CLICKED), 0);
    CMonitorSetupInfo* const setup = view->SetupInfo();
    ASSERT_NE(setup, nullptr);
    Pump();
    EXPECT_EQ(setup->GetWindowText(), CString("Setup"));
    // Without a system menu there is no close box in the title bar, which leaves the Close button
    // as the way out.
    EXPECT_EQ(setup->GetStyle() & WS_SYSMENU, 0u);
    velk_test::ExpectTemplateGeometry(*setup);
    auto* const list = dynamic_cast<velk::ui::CListBox*>(setup->GetDlgItem(IDC_MONITOR_SETUP_LIST));
    ASSERT_NE(list, nullptr);
    std::vector<std::string> lines;
    for (int i = 0; i < list->GetCount(); ++i)
    {
        CString line;
        list->GetText(i, line);
        lines.emplace_back(line.GetString());
    }
    // The station's name with a colon, its monitors indented by two blanks, and an empty line that
    // ends the station's block.
    EXPECT_EQ(lines, (std::vector<std::string>{"Kolm:", "  MO fault maps", ""}));
    // One point on the bare dialog face, then two for each control: its centre and a spot just
    // inside its top left corner, so both its face and its edge are compared.
    std::vector<QPoint> samples{{3, 3}};
    for (velk::ui::CWnd* control : setup->Controls())
    {
        const QWidget* const widget = control->GetWidget();
        // The picture is of the whole dialog, so the control's corner is mapped into the dialog's
        // coordinates.
        const QRect inside(widget->mapTo(setup->GetWidget(), QPoint(0, 0)), widget->size());
        samples.push_back(inside.center());
        samples.push_back(inside.topLeft() + QPoint(4, 4));
    }
    EXPECT_TRUE(
        velk_test::ImageMatchesGolden(setup->GetWidget()->grab().toImage(), "monitor_setup.png", samples));

    // The main window is made active first. Otherwise the setup window could still be active from
    // its opening, and the focus check below would prove nothing.
    mainFrame->MainWindowWidget()->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), mainFrame->MainWindowWidget());
    view->OnShowSetup();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->SetupInfo(), setup) << "one window per view";
    EXPECT_EQ(velk::ui::CWnd::GetActiveWindow(), setup) << "the open window gets the focus";

    // From here on setup points to a deleted window and must not be used. The view's own pointer
    // is asked instead.
    ASSERT_TRUE(setup->ClickDlgButton(IDC_MONITOR_SETUP_CLOSE));
    EXPECT_EQ(view->SetupInfo(), nullptr) << "Close deleted the window, which told the view";
    Pump();

    // Since Close cleared the view's pointer, the same command opens a new window.
    view->OnShowSetup();
    ASSERT_NE(view->SetupInfo(), nullptr);
    view->GetParentFrame()->DestroyWindow();
    Pump();
    // Neither the view nor the setup window can be asked any more, so the visible top-level
    // widgets are searched by title.
    for (const QWidget* const widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible() && widget->windowTitle() == "Setup")
            << "the view took its window along";
}

TEST_F(FaultCodeViewTest, ASetupWindowWithoutListAssertsAndStaysEmpty)
{
    // Discards the errors logged so far, so the next call returns only what Create logs.
    NewErrors();
    // Never deleted by the test: closing the window deletes it.
    auto* const setup = new CMonitorSetupInfo(nullptr);
    ASSERT_TRUE(setup->Create(IDD_MONITOR_SETUP, nullptr));
    // The failed assertion is only logged, and the window is created all the same with an empty
    // list.
    EXPECT_NE(NewErrors().find("m_monitoredObjectList != NULL"), std::string::npos);
    EXPECT_EQ(dynamic_cast<velk::ui::CListBox*>(setup->GetDlgItem(IDC_MONITOR_SETUP_LIST))->GetCount(), 0);
    setup->OnClose();
    Pump();
}

TEST_F(FaultCodeViewTest, MessagesOfAStationWithoutStampsAndOfAParserThatCannotStart)
{
    struct Row
    {
        bool stamps;
        bool parserStarts;
        const char* file;
        // The exact messages expected while the view opens. The first one also names the row in a
        // failure.
        std::vector<std::string> boxes;
    };
    // The two hex bytes are the UTF-8 form of the acute accent. The second escape ends at the t,
    // which is no hex digit, so the literal need not be split there.
    const std::string noStamps =
        "Installed Kolm SW  doesn\xC2\xB4t support time stamps in fault map reports,\r\n"
        "hence the local PC time will be used and it may be inaccurate.";
    // Each row breaks one condition and leaves the others good, so exactly one message is
    // expected. A null file keeps the one SetUp chose.
    const Row rows[] = {
        {false, true, nullptr, {noStamps}},
        {true,
         false,
         nullptr,
         {"Fault code descriptions can not be viewed. (COM run-time was not initialized.)"}},
        {true,
         true,
         "/nonexistent/FCD.xml",
         {"Fault code descriptions can not be viewed.\r\n (Parser was not initialized with fault code "
          "description "
          "from FCD_internal.xml)."}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.boxes[0]);
        boxes.clear();
        // Prepared before Open, because the messages come up while the view opens.
        AnswerBoxes({}, 2);
        g_Kolm_HasCapabilities.SetAt(kTimeStamps, row.stamps);
        View::SetParserFactory(row.parserStarts ? nullptr : &NoParser);
        if (row.file != nullptr)
            View::SetDescriptionFile(row.file);
        View* const view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(boxes, row.boxes);
        // Only the first row lacks stamps, and it is also the only one whose parser starts and
        // reads its file. Comparing with stamps therefore picks out the row that has a parser.
        EXPECT_EQ(view->HasParser(), row.stamps == false);
        // The list fills all the same; the lookup is left out.
        view->AddReport("2016-11-08 10:00:00 SO TRXC 0 I1A:0 RAISED",
                        new FaultMapItem{"SO TRXC", "Internal Fault Map Class 1A", "I1A:0", "Reset"});
        List(view)->SetCurSel(0);
        view->OnSelchangeMonitorReports();
        EXPECT_EQ(List(view)->GetCount(), 1);
        // Empty in the two rows without a parser. The first row still finds the action text, as
        // missing stamps do not affect the lookup.
        EXPECT_EQ(view->Action().IsEmpty(), row.stamps);
        // Ends this row's view so that the next row opens a fresh one with its own settings.
        view->GetParentFrame()->DestroyWindow();
        Pump();
        // Undoes the unreadable path of the last row, whatever the order of the rows.
        View::SetDescriptionFile(CString(VELK_TEST_DATA_DIR) + "/fault_descriptions.xml");
    }
}

TEST_F(FaultCodeViewTest, ResizeSharesTheHeightOverFourPanesAndCarriesTheRest)
{
    View* const view = Open();
    ASSERT_NE(view, nullptr);
    // Gives a known starting size. The later expectations are differences from the heights
    // measured after it.
    view->OnSize(SIZE_RESTORED, 400, 500);
    const int listHeight = Rect(view, IDC_FAULT_REPORTS).Height();
    const CRect related = Rect(view, IDC_FAULT_RELATED);
    // The first layout may already have left pixels over, so the expectations below are written
    // relative to this value.
    const int remainder = View::HeightRemainder();

    // 5 pixels: one for each pane, one carried.
    view->OnSize(SIZE_RESTORED, 400, 505);
    EXPECT_EQ(Rect(view, IDC_FAULT_REPORTS).Height(), listHeight + 1);
    // Four panes stacked on each other have each grown by one pixel, so the bottom of the last one
    // moves down by 4. The fifth pixel shows nowhere yet.
    EXPECT_EQ(Rect(view, IDC_FAULT_RELATED).bottom, related.bottom + 4);
    // Starting from remainder 0, 5 pixels give 5 / 4 = 1 for each pane and 5 % 4 = 1 to carry.
    EXPECT_EQ(View::HeightRemainder(), (remainder + 1) % 4);
    // Three more: the carried pixel makes four.
    view->OnSize(SIZE_RESTORED, 400, 508);
    // Starting from remainder 0, the carried 1 and the new 3 make 4, so each pane gains one more
    // pixel and the list is 2 higher than at first.
    EXPECT_EQ(Rect(view, IDC_FAULT_REPORTS).Height(), listHeight + 1 + (remainder + 4) / 4);
    // Type 3 shares nothing out.
    const CRect before = Rect(view, IDC_FAULT_REPORTS);
    // The height passed is 92 more than before, which would add 23 to each pane if it were shared
    // out.
    view->OnSize(SIZE_MAXSHOW, 400, 600);
    EXPECT_EQ(Rect(view, IDC_FAULT_REPORTS).Height(), before.Height());

    // Every pane as high as the list, under its label; the buttons around the middle.
    const CRect list = Rect(view, IDC_FAULT_REPORTS);
    EXPECT_EQ(list.right, 400 - 12);
    const int panes[][2] = {{IDC_FAULT_DESCRIPTION_LABEL, IDC_FAULT_DESCRIPTION},
                            {IDC_FAULT_ACTION_LABEL, IDC_FAULT_ACTION},
                            {IDC_FAULT_RELATED_LABEL, IDC_FAULT_RELATED}};
    // Moves down the view with the loop: first the list, then each edit pane, so every pane is
    // measured from the one above it.
    CRect above = list;
    for (const auto& pane : panes)
    {
        // A gap of 8 and a label of 16 put the edit pane 24 below the previous pane.
        EXPECT_EQ(Rect(view, pane[0]).top, above.bottom + 8);
        EXPECT_EQ(Rect(view, pane[0]).Height(), 16);
        const CRect edit = Rect(view, pane[1]);
        EXPECT_EQ(edit.top, above.bottom + 24);
        EXPECT_EQ(edit.Height(), list.Height());
        EXPECT_EQ(edit.right, 400 - 12);
        above = edit;
    }
    const CRect stop = Rect(view, IDC_FAULT_STOP_MONITOR);
    const CRect setup = Rect(view, IDC_FAULT_SHOW_SETUP);
    // The middle of the 400 wide view is 200. Stop covers 115 to 190 and Show Setup 210 to 285:
    // both 75 wide, 10 from the middle and 23 high.
    EXPECT_EQ(stop, CRect(200 - 85, above.bottom + 25, 200 - 85 + 75, above.bottom + 48));
    EXPECT_EQ(setup, CRect(210, above.bottom + 25, 285, above.bottom + 48));
}

} // namespace
