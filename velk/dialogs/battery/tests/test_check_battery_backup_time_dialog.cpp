// The check of the batteries' backup time: the entry by revision, BFU, battery and family, the
// automation value's rule and the windowless run that stores nothing; and, against the station
// simulator with its check held until the test ends it, the whole test inside one station request on
// the virtual clock: the elapsed time, the BFU's reports and their log, Stop Test and the station's end.
#include "check_battery_fixture.h"

#include "velk/resources/velk_resources.h"

#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include "platform/core/messages.h"
#include "platform/ui/file_dialog.h"

#include <map>

namespace
{

using namespace velk::resources;
using check_battery_test::CheckBatteryTest;
using check_battery_test::Dialog;
using check_battery_test::kBfuMonitor;
using velk::ui::COleDateTime;

constexpr const char* kNotCapable =
    "The Kolm is not capable of setting battery backup time test parameters\r\n"
    "in connected state.\r\n";
constexpr const char* kRefused =
    "Supplied automation parameters were not correct ! \r\n\r\nThe dialog will be "
    "opened with default values from IDB.\r\n\r\nThe following parameters were "
    "not correct:\r\nExpected backup time for Cabinet 0 is out of range.\r\n";

// Steps run one after another on the installed clock, each `delayMs` after the one before, while
// the dialog's request waits.
class DuringWait
{
public:
    struct Step
    {
        UINT delayMs;
        std::function<void()> run;
    };
    explicit DuringWait(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        m_self = this;
        Next();
    }
    ~DuringWait()
    {
        if (m_timer != 0)
            ::KillTimer(nullptr, m_timer);
        m_self = nullptr;
    }
    bool Done() const { return m_at == m_steps.size(); }

private:
    void Next()
    {
        if (m_timer != 0)
            ::KillTimer(nullptr, m_timer);
        m_timer = 0;
        if (m_at < m_steps.size())
            m_timer = ::SetTimer(nullptr, 0, m_steps[m_at].delayMs, &Fire);
    }
    static void Fire(HWND, UINT, UINT_PTR, DWORD)
    {
        DuringWait* const self = m_self;
        if (self == nullptr || self->m_at >= self->m_steps.size())
            return;
        const std::function<void()> run = self->m_steps[self->m_at++].run;
        self->Next();
        run();
    }
    std::vector<Step> m_steps;
    std::size_t m_at = 0;
    UINT_PTR m_timer = 0;
    static inline DuringWait* m_self = nullptr;
};

// ---- Without a link ----

TEST_F(CheckBatteryTest, TheEntryNeedsRevision94AnExpectedBfuABatteryAndTheOlderFamily)
{
    struct
    {
        OMS_kolm_struct_rev_type rev;
        char bfu;
        bool battery;
        int cabinetType;
        const char* entry;
    } rows[] = {
        {oms_kolm_struct_rev_12_0, 'E', true, ctFuvo, "D0"},
        {oms_kolm_struct_rev_11_9, 'E', true, ctFuvo, "-"},
        {oms_kolm_struct_rev_12_0, 'P', true, ctFuvo, "-"},
        {oms_kolm_struct_rev_12_0, 'E', false, ctFuvo, "-"},
        {oms_kolm_struct_rev_12_0, 'E', true, ctKevo, "-"},
    };
    for (const auto& r : rows)
    {
        delete COperationManager::Get();
        Station(r.rev, r.bfu, r.battery, r.cabinetType);
        const bool headerBefore = CKolm_Obj::FindPopupHeader(ID_DEFINE_POPUP);
        Offer();
        for (int update = 0; update < 3; ++update)
            COperationManager::Get()->Update();
        EXPECT_EQ(EntryOf(kolm, ID_CHECK_BATTERY), r.entry)
            << r.rev << " " << r.bfu << r.battery << r.cabinetType;
        int entries = 0;
        int headers = 0;
        for (int i = 0; i < kolm->GetNoOfOperations(); ++i)
        {
            entries += kolm->GetOperationNameID(i) == ID_CHECK_BATTERY;
            if (kolm->GetOperationNameID(i) == ID_DEFINE_POPUP)
            {
                ++headers;
                if (!headerBefore)
                {
                    EXPECT_EQ(kolm->GetPopupType(i), 0) << "the header it brings";
                }
            }
        }
        EXPECT_EQ(entries, std::string(r.entry) == "-" ? 0 : 1);
        EXPECT_EQ(headers, std::string(r.entry) == "-" && !headerBefore ? 0 : 1);
        operation::BindRegistrant(Dialog::kClassName, nullptr);
    }
}

TEST_F(CheckBatteryTest, TheAutomationValueIsFourDigitsOfAValidTime)
{
    Station();
    struct
    {
        const char* text;
        WORD expected;
        bool valid;
    } rows[] = {{"0130", 0x011E, true},   {"2359", 0x173B, true},  {"130", 0xFFFF, false},
                {"01:30", 0xFFFF, false}, {"2460", 0x183C, false}, {"0060", 0x003C, false}};
    for (const auto& r : rows)
    {
        boxes.clear();
        velk::ui::NoteMessageBoxes(boxes, 1);
        Dialog dialog;
        dialog.SetMacroParameters({r.text});
        EXPECT_EQ(dialog.MacroExpectedTime(), r.expected) << r.text;
        EXPECT_EQ(dialog.CheckMacroData(), r.valid) << r.text;
        EXPECT_EQ(boxes, r.valid ? std::vector<std::string>{} : std::vector<std::string>{kRefused}) << r.text;
        velk::ui::ClearScripts();
    }
}

TEST_F(CheckBatteryTest, WithoutAWindowNothingIsStoredAndTheCallFails)
{
    Connect();
    Offer();
    const std::map<int, station_sim::Bytes> elements = station.Elements();
    BatteryBackupTimeTestParameters before;
    ASSERT_EQ(kolm->GetBatteryBackupTimeTestParameters(before), srOK);
    NewErrors();
    EXPECT_EQ(Request(ID_CHECK_BATTERY, kolm, "", 0, VelkCheckBatteryBackupTime_Run{"0130"}), E_FAIL)
        << "the valid value is not carried out";
    BatteryBackupTimeTestParameters after;
    ASSERT_EQ(kolm->GetBatteryBackupTimeTestParameters(after), srOK);
    EXPECT_EQ(after.expectedBackupTime[0], before.expectedBackupTime[0]);
    EXPECT_EQ(station.Elements(), elements) << "nothing written to the station";
    EXPECT_TRUE(Taken(kolm::Signal::startBatteryBackupTimeCheck).empty()) << "no test runs";
    const std::string logged = NewErrors();
    EXPECT_NE(logged.find("CCheckBatteryBackupTimeDialog: automation not carried out"), std::string::npos)
        << logged;

    // A refused value in run style 0: its text goes to the error file, no window.
    Request(ID_CHECK_BATTERY, kolm, "", 0, VelkCheckBatteryBackupTime_Run{"2460"});
    EXPECT_NE(NewErrors().find("Expected backup time for Cabinet 0 is out of range."), std::string::npos);
    EXPECT_EQ(velk::ui::PendingScripts(), 0);
}

// ---- Connected to the station simulator ----

TEST_F(CheckBatteryTest, WithoutCapability17NoDialogAndWithout41TheDialogEnds)
{
    Connect({});
    Offer();
    velk::ui::ScriptDialog([](velk::ui::CDialog& d) { d.ClickDlgButton(IDCANCEL); });
    velk::ui::NoteMessageBoxes(boxes, 2);
    Dialog::Operate(kolm);
    Request(ID_CHECK_BATTERY, kolm, "", 2, VelkCheckBatteryBackupTime_Run{"0130"});
    EXPECT_EQ(velk::ui::PendingScripts(), 1) << "no dialog made";
    velk::ui::ClearScripts();
    EXPECT_EQ(boxes, (std::vector<std::string>{kNotCapable, kNotCapable}));
    DisconnectStation();
    delete COperationManager::Get();

    boxes.clear();
    Connect({kcBackupTimeTest});
    velk::ui::NoteMessageBoxes(boxes, 1);
    velk::ui::ScriptDialog([](velk::ui::CDialog& d) { d.EndDialog(IDCANCEL); });
    Dialog::Operate(kolm);
    EXPECT_EQ(velk::ui::PendingScripts(), 1) << "the dialog ended before it showed";
    velk::ui::ClearScripts();
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "The Kolm is not capable of checking Battery Backup Time in connected state."}));
}

TEST_F(CheckBatteryTest, TheTestRunsInsideOneRequestOnTheVirtualClock)
{
    Connect();
    // An existing log is appended to; the name as typed is not the log's.
    const std::filesystem::path log = folder / "check.LOG";
    std::ofstream(log, std::ios::binary) << "typed";
    std::ofstream(log.string() + ".log", std::ios::binary) << "before";
    std::vector<std::string> seen;
    bool stackHeld = true;
    CString stamp;
    Run(
        [&](Dialog& d)
        {
            EXPECT_EQ(d.GetDlgItemText(IDC_CB_PREVIOUS_DATE), "2024-03-01");
            EXPECT_EQ(d.GetDlgItemText(IDC_CB_PREVIOUS_RESULT), "Failed");
            EXPECT_EQ(d.GetDlgItemText(IDC_CB_PREVIOUS_DURATION), "05:07");
            SetExpected(d, 1, 30);
            d.ClickDlgButton(IDC_CB_LOG_TO_FILE);
            d.SetDlgItemText(IDC_CB_LOG_PATH, log.string().c_str());
            const auto elapsed = [&d, &seen]
            { seen.push_back(d.GetDlgItemText(IDC_CB_ELAPSED).GetString()); };
            DuringWait during({
                {30000,
                 [&]
                 {
                     stackHeld = stackHeld && d.IsTestRunning();
                     // Only the dialog's ticks are awaited now: time jumps at once.
                     clock->SetDescriptorGraceMs(2);
                     elapsed();
                     EXPECT_EQ(Taken(kolm::Signal::startBatteryBackupTimeCheck),
                               (std::vector<station_sim::Bytes>{{1, 30}}));
                     EXPECT_TRUE(d.IsMonitorRunning());
                     SYSTEMTIME now{};
                     ::GetLocalTime(&now);
                     stamp.Format("Time: %.2d/%.2d %.2d:%.2d\n", now.wMonth, now.wDay, now.wHour,
                                  now.wMinute);
                     Report(d, "Ubat=26.5[V] I=3");
                     EXPECT_EQ(d.GetDlgItemText(IDC_CB_VOLTAGE), "26.5");
                     Report(d, "no voltage here=1[");
                     EXPECT_EQ(d.GetDlgItemText(IDC_CB_VOLTAGE), "26.5") << "a report without U";
                     // Another timer's tick changes nothing.
                     d.SendMessage(WM_TIMER, 7, 0);
                     elapsed();
                 }},
                {60000, elapsed},
                {59 * 60000, elapsed},
                {(23 * 60 - 1) * 60000, elapsed},
                {60000,
                 [&]
                 {
                     elapsed();
                     stackHeld = stackHeld && d.IsTestRunning();
                     // Esc and a second Start change nothing while the request waits.
                     d.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                     d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                     EXPECT_FALSE(d.HasEnded());
                     EXPECT_EQ(Taken(kolm::Signal::startBatteryBackupTimeCheck).size(), 1u) << "one start";
                     clock->SetDescriptorGraceMs(200);
                     EXPECT_TRUE(station.EndBackupTimeCheck(0));
                 }},
            });
            d.ClickDlgButton(IDC_CB_START);
            EXPECT_TRUE(during.Done());
            EXPECT_FALSE(d.IsTestRunning());
            EXPECT_FALSE(d.IsMonitorRunning());
            EXPECT_FALSE(d.IsLogOpen());
            EXPECT_EQ(d.ElapsedTimer(), 0u);
            EXPECT_TRUE(d.GetDlgItem(IDC_CB_START)->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(IDC_CB_STOP)->IsWindowEnabled());
        });
    EXPECT_TRUE(stackHeld) << "OnOK stayed on the stack";
    EXPECT_EQ(seen, (std::vector<std::string>{"00:00", "00:00", "00:01", "01:00", "23:59", "00:00"}));
    EXPECT_EQ(boxes, std::vector<std::string>{"Check Battery Backup Time Completed"});
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
    EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
    // The time lines are the local time when each report came.
    const std::string time = stamp.GetString();
    EXPECT_EQ(time.rfind("Time: 01/01 ", 0), 0u) << time;
    const std::string expected =
        "before\r\n" + time + "Ubat=26.5[V] I=3\r\n" + time + "no voltage here=1[\r\n";
    EXPECT_EQ(Read(log.string() + ".log"), expected) << "x.LOG becomes x.LOG.log";
    EXPECT_EQ(Read(log), "typed") << "the named file untouched";
}

TEST_F(CheckBatteryTest, TheStationsEndPicksTheMessageAndStopTestAborts)
{
    // The station's code 12 is the facade's error (25).
    constexpr int kStationError = 12;
    struct
    {
        int end; // -1: Stop Test
        const char* message;
    } rows[] = {{0, "Check Battery Backup Time Completed"},
                {kStationError, "Check Battery Backup Time Test Failed"},
                {3, "Check Battery Backup Time Test Cancelled"},
                {-1, "Check Battery Backup Time Test Cancelled"}};
    for (const auto& r : rows)
    {
        Connect();
        boxes.clear();
        std::string previousAfter;
        Run(
            [&](Dialog& d)
            {
                DuringWait during({{1000, [&]
                                    {
                                        // The previous test changes while this one runs.
                                        station_sim::StationData data = station.Data();
                                        data.parameters = {
                                            station_sim::PackedParameter(ftECU, 0, "EE0028", {0})};
                                        station.SetData(data);
                                        if (r.end >= 0)
                                            EXPECT_TRUE(station.EndBackupTimeCheck(std::uint8_t(r.end)));
                                        else
                                            d.ClickDlgButton(IDC_CB_STOP);
                                    }}});
                d.ClickDlgButton(IDC_CB_START);
                previousAfter = d.GetDlgItemText(IDC_CB_PREVIOUS_RESULT).GetString();
                EXPECT_FALSE(d.IsTestRunning());
            });
        EXPECT_EQ(boxes, std::vector<std::string>{r.message}) << r.end;
        EXPECT_EQ(previousAfter, "Passed") << "read again";
        EXPECT_EQ(Taken(kolm::Signal::abortBatteryBackupTimeCheck).size(), r.end < 0 ? 1u : 0u);
        EXPECT_FALSE(station.BackupTimeCheckRunning());
        EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
        EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
        DisconnectStation();
        delete COperationManager::Get();
    }
}

TEST_F(CheckBatteryTest, AMonitorThatCannotStartOrALinkDroppedAtTheAbortLeavesNothingRunning)
{
    struct
    {
        const char* name;
        std::function<void()> arrange;
        std::function<void(Dialog&)> during;
        const char* message;
    } rows[] = {
        {"monitor refused", [&] { quil.startResults[kBfuMonitor] = srError; },
         [&](Dialog& d)
         {
             EXPECT_FALSE(d.IsMonitorRunning());
             EXPECT_TRUE(station.EndBackupTimeCheck(0));
         },
         "Check Battery Backup Time Completed"},
        {"link dropped by the abort",
         [&]
         {
             station.AddFault(*station_sim::ParseFault(
                 "release@" + std::to_string(int(kolm::Signal::abortBatteryBackupTimeCheck))));
         },
         [&](Dialog& d) { d.ClickDlgButton(IDC_CB_STOP); }, "Check Battery Backup Time Test Cancelled"},
    };
    for (const auto& r : rows)
    {
        Connect();
        r.arrange();
        const std::filesystem::path log = folder / "roads.log";
        std::filesystem::remove(log);
        boxes.clear();
        Run(
            [&](Dialog& d)
            {
                d.ClickDlgButton(IDC_CB_LOG_TO_FILE);
                d.SetDlgItemText(IDC_CB_LOG_PATH, log.string().c_str());
                DuringWait during({{1000, [&] { r.during(d); }}});
                d.ClickDlgButton(IDC_CB_START);
                EXPECT_TRUE(during.Done()) << r.name;
                EXPECT_FALSE(d.IsTestRunning()) << r.name;
                EXPECT_FALSE(d.IsLogOpen()) << r.name;
                EXPECT_EQ(d.ElapsedTimer(), 0u) << r.name;
                EXPECT_EQ(d.GetDlgItemText(IDC_CB_VOLTAGE), "") << r.name;
            });
        EXPECT_EQ(boxes, std::vector<std::string>{r.message}) << r.name;
        EXPECT_EQ(Read(log), "\r\n") << r.name << ": a start's failure is no report";
        EXPECT_EQ(CBaseObject::NoOfMonitors(), 0) << r.name;
        EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr) << r.name;
        EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr) << r.name;
        EXPECT_EQ(::GetCapture(), nullptr) << r.name;
        ClearErrorStatus();
        station.ClearFaults();
        quil.startResults.clear();
        DisconnectStation();
        delete COperationManager::Get();
    }
}

TEST_F(CheckBatteryTest, FailedStartsEndIdleWithNothingLeft)
{
    Connect();
    const std::filesystem::path folderAsLog = folder / "logs.log";
    std::filesystem::create_directories(folderAsLog);
    // A log path that cannot be opened starts nothing; a refused start and a zero time end idle.
    struct
    {
        std::function<void(Dialog&)> arrange;
        const char* message;
        std::size_t starts;
    } rows[] = {
        {[&](Dialog& d)
         {
             d.ClickDlgButton(IDC_CB_LOG_TO_FILE);
             d.SetDlgItemText(IDC_CB_LOG_PATH, folderAsLog.string().c_str());
         },
         nullptr, 0},
        {[&](Dialog& d) { SetExpected(d, 0, 0); }, "Expected backup time must be > 00:00 h", 0},
        {[&](Dialog&) { station.SetResult(int(kolm::Signal::startBatteryBackupTimeCheck), 12); },
         "Check Battery Backup Time Test Failed", 1},
    };
    std::size_t startsBefore = 0;
    for (const auto& r : rows)
    {
        boxes.clear();
        Run(
            [&](Dialog& d)
            {
                r.arrange(d);
                d.ClickDlgButton(IDC_CB_START);
                EXPECT_FALSE(d.IsTestRunning());
                EXPECT_FALSE(d.IsLogOpen());
                EXPECT_EQ(d.ElapsedTimer(), 0u);
                EXPECT_EQ(::GetCapture(), nullptr);
                EXPECT_TRUE(d.GetDlgItem(IDC_CB_START)->IsWindowEnabled());
                EXPECT_FALSE(d.GetDlgItem(IDC_CB_STOP)->IsWindowEnabled());
            });
        ASSERT_EQ(boxes.size(), 1u);
        if (r.message != nullptr)
            EXPECT_EQ(boxes[0], r.message);
        else
            EXPECT_NE(boxes[0].find(folderAsLog.string()), std::string::npos) << boxes[0];
        EXPECT_EQ(Taken(kolm::Signal::startBatteryBackupTimeCheck).size() - startsBefore, r.starts);
        startsBefore = Taken(kolm::Signal::startBatteryBackupTimeCheck).size();
        EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
        EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
        ClearErrorStatus();
    }
}

TEST_F(CheckBatteryTest, TheFormIdleWithTheLogSwitchOffAndOnAndRunning)
{
    // Empty parts of the groups, whose look does not rest on the font.
    const std::vector<QPoint> kSamples = velk::ui::test::SamplesOf({{195, 22, 40, 6}, {195, 60, 40, 30}});
    Connect();
    std::string table;
    Run(
        [&](Dialog& d)
        {
            table += "# idle\n" + velk_test::DialogControlTable(d);
            EXPECT_IMAGE_GOLDEN(d.Grab(), "check_battery_6080_idle.png", kSamples);
            d.ClickDlgButton(IDC_CB_LOG_TO_FILE);
            table += "# idle, log on\n" + velk_test::DialogControlTable(d);
            d.ClickDlgButton(IDC_CB_LOG_TO_FILE);
            DuringWait during(
                {{30000, [&]
                  {
                      Report(d, "U=26.5[V]");
                      table += "# running\n" + velk_test::DialogControlTable(d);
                      // Stopping: the monitor's stop comes under the progress dialog.
                      quil.insideStop = [&]
                      {
                          CProgressDialog* const progress = CProgressDialog::GetProgressDialog();
                          table += "# stopping, progress \"" +
                                   std::string(progress != nullptr ? progress->GetWindowText().GetString()
                                                                   : "none") +
                                   "\"\n" + velk_test::DialogControlTable(d);
                      };
                      EXPECT_IMAGE_GOLDEN(d.Grab(), "check_battery_6080_running.png", kSamples);
                      d.ClickDlgButton(IDC_CB_STOP);
                      quil.insideStop = nullptr;
                  }}});
            d.ClickDlgButton(IDC_CB_START);
        });
    EXPECT_GOLDEN(table, "check_battery_6080.txt");
}

TEST_F(CheckBatteryTest, BrowseOnAFileThatIsThereAsksBeforeTheSwitchGoesOn)
{
    Station();
    const std::string there = (folder / "there.log").string();
    std::ofstream(there) << "";
    struct
    {
        int answer;
        const char* path;
        int logSwitch;
    } rows[] = {{IDCANCEL, "", BST_UNCHECKED}, {IDOK, "there.log", BST_CHECKED}};
    for (const auto& r : rows)
    {
        boxes.clear();
        std::string path;
        int logSwitch = -1;
        bool editEnabled = false;
        Run(
            [&](Dialog& d)
            {
                velk::ui::NoteMessageBoxes(boxes, 1, {r.answer});
                velk::ui::ScriptDialog(
                    [&](velk::ui::CDialog& files)
                    {
                        files.SetDlgItemText(cmb13, there.c_str());
                        files.ClickDlgButton(IDOK);
                    });
                // Browse as its handler takes it, the switch still off.
                d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CB_BROWSE, BN_CLICKED), 0);
                path =
                    std::filesystem::path(d.GetDlgItemText(IDC_CB_LOG_PATH).GetString()).filename().string();
                logSwitch = int(d.IsDlgButtonChecked(IDC_CB_LOG_TO_FILE));
                editEnabled = d.GetDlgItem(IDC_CB_LOG_PATH)->IsWindowEnabled();
            },
            0);
        EXPECT_EQ(boxes, std::vector<std::string>{OperationText(IDS_MONITOR_LOG_FILE_EXISTS).GetString()});
        EXPECT_EQ(path, r.path) << r.answer;
        EXPECT_EQ(logSwitch, r.logSwitch) << r.answer;
        EXPECT_EQ(editEnabled, r.logSwitch == BST_CHECKED) << r.answer;
    }
}

TEST_F(CheckBatteryTest, HelpByControlAndF1)
{
    Station();
    const std::vector<std::string> opened =
        HelpOpened({"137073.html", "72524.html"},
                   [&] {
                       Run(
                           [&](Dialog& d) {
                               AskHelp(d, {IDC_CB_EXPECTED_LABEL, IDC_CB_EXPECTED_TIME, IDC_CB_LOG_PATH});
                           });
                   });
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_NE(opened[0].find("72524"), std::string::npos);
    EXPECT_NE(opened[1].find("72524"), std::string::npos);
    EXPECT_NE(opened[2].find("137073"), std::string::npos);
}

} // namespace
