// The backup-time test parameters dialog on a station held in memory (an IDB open, no link): the
// automation values' rules, the pages' checks when a tab is left and at OK, the 0.3 V margin over the
// batteries' disconnect level, the record written to the IDB, the previous-test decoder, the entry by
// revision and units, the automation entry by run style, and help.
#include "define_fixture.h"

#include "velk/dialogs/battery_parameter_rules.h"
#include "velk/dialogs/define_battery_backup_time_test_dialog.h"
#include "velk/dialogs/previous_next_test.h"
#include "velk/dialogs/start_stop_battery_backup_time_test.h"
#include "velk/objects/units/battery.h"
#include "velk/resources/backup_time_test_resources.h"

#include "platform/core/clock.h"
#include "platform/ui/date_time_ctrl.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_script.h"
#include "tools/station_sim/station_replies.h"

#include <QMessageBox>

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using velk::ui::COleDateTime;
using Dialog = CDefineBatteryBackupTimeTestDialog;

constexpr const char* kValuesWrong =
    "Supplied automation parameters were not correct ! \r\n\r\nThe dialog will be "
    "opened with default values from IDB.\r\n\r\nThe following parameters were "
    "not correct:\r\n";

// Station has to run before Run, Stored or a direct use of kolm, because it builds the objects and
// sets that pointer. The fixture never deletes kolm, it only keeps what the manager hands out.
class BackupTimeTest : public define_test::DefineTest
{
protected:
    void TearDown() override
    {
        // A script that no dialog consumed is dropped before the base fixture goes down, so it
        // can't answer a window of the next test.
        velk::ui::ClearScripts();
        DefineTest::TearDown();
    }
    // A station of cabinet type 9 with a BFU, an expected battery of disconnect level main `main`
    // (tenths) and a spare battery of a higher level that is not expected, in `cabinets` cabinets.
    void Station(int cabinets = 1, WORD main = 223, OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0,
                 int bfuFuncType = ftBFU)
    {
        // Each tuple is function type, function number and 'E' for expected or 'P' for prepared.
        // Battery 1 is the prepared one, so its higher level must not count as an expected
        // battery's.
        std::vector<std::tuple<int, int, char>> units = {{ftDX, 0, 'E'},
                                                         {bfuFuncType, 0, 'E'},
                                                         {ftBATTERY, 0, 'E'},
                                                         {ftBATTERY, 1, 'P'},
                                                         {ftCABINET, 0, 'E'}};
        if (cabinets > 1)
            units.push_back({ftCABINET, 1, 'E'});
        // The level goes in high byte first: 223 (0x00DF) becomes 0x00, 0xDF and 300 (0x012C)
        // becomes 0x01, 0x2C.
        const auto battery = [](WORD level) -> idb_builder::ParameterValues
        {
            return {{"EX0001", {0x01, 0xE1}}, {"EX0002", {BYTE(level >> 8), BYTE(level)}},
                    {"EX0003", {0x01, 0xE0}}, {"EX0004", {0, 45}},
                    {"EX0005", {0, 5}},       {"EX0006", {0}},
                    {"EX0007", {0}},          {"EX0008", {0, 0}},
                    {"EX0009", {0, 30}},      {"EX0010", {4}},
                    {"EX0011", {6}},          {"EX0012", {16, 3, 9}}};
        };
        // The parameter values are keyed by type and number, so battery 0 gets the caller's level
        // and battery 1 a fixed 300, which is above the default of 223.
        HoldStation(9, 0, rev, UnitsOf(units), nullptr,
                    {{{ftBATTERY, 0}, battery(main)}, {{ftBATTERY, 1}, battery(300)}});
        // The objects come from the IDB held just above, so this must follow HoldStation and
        // precede the lookups of the battery and the kolm object.
        manager->CreateObjects();
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
        // Reading the level back through the battery object proves that the image was built and
        // decoded as meant; otherwise a later failure could come from the set-up and not from the
        // dialog.
        BatteryParams params;
        ASSERT_NE(manager->GetBatteryObj(0), nullptr);
        ASSERT_EQ(manager->GetBatteryObj(0)->GetBatteryParameters(params), srOK);
        ASSERT_EQ(params.field2, main);
        kolm = manager->GetKolmObj();
        ASSERT_NE(kolm, nullptr);
        // The record comes with 12:0.
        if (rev >= oms_kolm_struct_rev_12_0)
        {
            ASSERT_EQ(kolm->SetBatteryBackupTimeTestParameters(stored), srOK);
        }
    }
    BatteryBackupTimeTestParameters Stored() const
    {
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning
        // void. If the read fails, the record is still returned and the test goes on.
        BatteryBackupTimeTestParameters record;
        EXPECT_EQ(kolm->GetBatteryBackupTimeTestParameters(record), srOK);
        return record;
    }
    static std::string Text(const BatteryBackupTimeTestParameters& r)
    {
        // One line for comparing a record at a glance. The record in `stored` gives "1 240301 0230
        // 90 23000 304 533", as 0x0130 is 304 and 0x0215 is 533. Only the first two expected times
        // are in it, so a change in the other four wouldn't show.
        return std::to_string(r.testEnabled) + " " + r.startDate.GetString() + " " + r.startTime.GetString() +
               " " + std::to_string(r.intervalDays) + " " + std::to_string(r.stopVoltage) + " " +
               std::to_string(r.expectedBackupTime[0]) + " " + std::to_string(r.expectedBackupTime[1]);
    }
    // The cast is to a reference, so a script that meets a dialog of another class throws
    // std::bad_cast instead of going on with a null pointer.
    static Dialog& Shown(velk::ui::CDialog& d) { return dynamic_cast<Dialog&>(d); }
    static velk::ui::CDialog& Page(velk::ui::CDialog& d, int index) { return *Shown(d).Tabs().Page(index); }
    // A real click in the middle of the tab, not a call that selects the page, so the check made
    // when a tab is left runs as it does for a user. A failed assertion here ends only this
    // helper, not the test that called it.
    static void ClickTab(velk::ui::CDialog& d, int tab)
    {
        CBackupTimeTestTabCtrl& tabs = Shown(d).Tabs();
        RECT place{};
        ASSERT_TRUE(tabs.GetItemRect(tab, &place));
        velk::ui::SimulateClick(
            tabs, velk::ui::CPoint((place.left + place.right) / 2, (place.top + place.bottom) / 2));
    }
    static void SetPicker(velk::ui::CDialog& page, int id, const COleDateTime& value)
    {
        // A missing control and one that isn't a date-time picker both give null here, and the
        // assertion catches either before it is used.
        auto* picker = dynamic_cast<velk::ui::CDateTimeCtrl*>(page.GetDlgItem(id));
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->SetTime(value));
    }
    // The dialog from the menu with `drive` run inside it, then closed if still open; the boxes
    // shown meanwhile are noted.
    void Run(const std::function<void(velk::ui::CDialog&)>& drive, int boxCount = 4)
    {
        // Both scripts must stand before Operate, which runs the dialog and comes back only when
        // it has ended.
        velk::ui::NoteMessageBoxes(boxes, boxCount);
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                drive(d);
                // `drive` may have closed the dialog itself with OK or Cancel; only one that is
                // still open is cancelled, so Operate returns in either case.
                if (!Shown(d).HasEnded())
                    d.ClickDlgButton(IDCANCEL);
            });
        Dialog::Operate(kolm);
        // Box answers are set up for `boxCount` boxes, and a run may show fewer, so the unused
        // ones are cleared before the next run.
        velk::ui::ClearScripts();
    }

    // Times hold the hour in the high byte and the minute in the low one, in binary: 0x0130 is
    // 01:48 and 0x0215 is 02:21. The stop voltage is in millivolts, 23000 for 23 V. The remaining
    // expected times all differ, so a mix-up of entries would be visible.
    BatteryBackupTimeTestParameters stored{1, "240301", "0230", 90, 23000, {0x0130, 0x0215, 7, 8, 9, 10}};
    CKolm_Obj* kolm = nullptr;
    std::vector<std::string> boxes;
};

// ---- Rules without a window ----

TEST(BackupTimeRules, MillivoltsOfEveryTenthTypedOrThroughTheAutomationsDecimal)
{
    // Most tenths have no exact binary form, so a product with 1000 can land just below the whole
    // millivolt. Plain cutting would then give one too few, and each tenth of the range is tried
    // for that.
    for (int tenths = 225; tenths <= 235; ++tenths)
    {
        CString typed;
        typed.Format("%d.%d", tenths / 10, tenths % 10);
        EXPECT_EQ(MillivoltsFromVolts(std::atof(typed.GetString())), tenths * 100) << typed.GetString();
        // An automation value a little under the tenth is first rounded to one decimal: 22.5 less
        // 0.04 is 22.46, prints as "22.5" and must give 22500.
        CString rounded;
        rounded.Format("%.1f", static_cast<double>(static_cast<float>(tenths / 10.0f - 0.04f)));
        EXPECT_EQ(MillivoltsFromVolts(std::atof(rounded.GetString())), tenths * 100) << rounded.GetString();
    }
    EXPECT_EQ(MillivoltsFromVolts(22.5999), 22599) << "digits past the millivolt are cut";
    // Results are held to the range of a WORD: a negative voltage gives 0, and 70 V, which would
    // be 70000, gives 65535 and doesn't wrap round.
    EXPECT_EQ(MillivoltsFromVolts(-1.0), 0);
    EXPECT_EQ(MillivoltsFromVolts(70.0), 65535);
}

// GetTime only needs four digits and puts them together without a range check: "2359" gives 0x17
// and 0x3B, while "2400" still gives 0x1800. Refusing hour 24 or minute 60 is left to
// ValidDateTime. Any text that isn't four digits gives 0xFFFF.
TEST(BackupTimeRules, AutomationTimesAndDates)
{
    // The date rows stand at the calendar's edges: 29 February passes for year 00 but not for 01,
    // and month 13, day 00 and texts of five or seven digits are refused.
    struct
    {
        const char* text;
        WORD time;
        bool validTime;
        bool validDate;
    } rows[] = {
        {"0000", 0x0000, true, false},    {"2359", 0x173B, true, false},    {"2400", 0x1800, false, false},
        {"2360", 0x173C, false, false},   {"123", 0xFFFF, false, false},    {"12a4", 0xFFFF, false, false},
        {"990231", 0xFFFF, false, false}, {"990230", 0xFFFF, false, false}, {"000229", 0xFFFF, false, true},
        {"010229", 0xFFFF, false, false}, {"991231", 0xFFFF, false, true},  {"991301", 0xFFFF, false, false},
        {"990100", 0xFFFF, false, false}, {"99123", 0xFFFF, false, false},  {"9912311", 0xFFFF, false, false},
    };
    for (const auto& r : rows)
    {
        EXPECT_EQ(Dialog::GetTime(r.text), r.time) << r.text;
        // The flag picks the reading, false for a time and true for a date. Each text goes through
        // both, so a good time must also fail as a date and the other way round.
        EXPECT_EQ(Dialog::ValidDateTime(r.text, false), r.validTime) << r.text;
        EXPECT_EQ(Dialog::ValidDateTime(r.text, true), r.validDate) << r.text;
    }
}

// The previous test's day is day one of the interval, so the next date is interval minus one days
// later: 60 days from 1 March 2023 is 59 days on, 29 April. The rows also cross a leap day and the
// end of a year.
TEST(BackupTimeRules, NextTestCountsThePreviousDay)
{
    struct
    {
        int year, month, day, interval;
        const char* next;
    } rows[] = {
        {2023, 3, 1, 60, "2023-04-29"},  {2023, 1, 1, 60, "2023-03-01"},   {2024, 1, 1, 60, "2024-02-29"},
        {2024, 12, 31, 2, "2025-01-01"}, {2024, 2, 28, 365, "2025-02-26"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(NextTestDate(r.year, r.month, r.day, r.interval).Format("%Y-%m-%d"), r.next) << r.next;
}

TEST(BackupTimeRules, ThePreviousTestIsReadItemByItemByItsOwnLength)
{
    using station_sim::PackedParameter;
    using station_sim::RecordOf;
    // The items are packed into one record as a station sends them, then decoded, so each row
    // tests the walk over the lengths and not just the values.
    const auto test = [](const std::vector<station_sim::DynamicParameter>& items)
    { return DecodePreviousBackupTest(RecordOf(items)); };
    // An item of another id between them, with a length of its own, moves the values on by that length.
    const PreviousBackupTest whole = test(
        {PackedParameter(ftDX, 0, "EE0026", {24, 3, 1}), PackedParameter(ftDX, 0, "EE0030", {9, 9, 9, 9, 9}),
         PackedParameter(ftDX, 0, "EE0027", {5, 7}), PackedParameter(ftDX, 0, "EE0028", {3})});
    ASSERT_TRUE(whole.date && whole.duration && whole.outcome);
    EXPECT_EQ(*whole.date, (std::array<BYTE, 3>{24, 3, 1}));
    EXPECT_EQ(*whole.duration, (std::array<BYTE, 2>{5, 7}));
    EXPECT_EQ(*whole.outcome, 3);

    // A record that ends early keeps what came before it; an item too short for its id is none.
    SpecificDynamic_EC_Parameters record =
        RecordOf({PackedParameter(ftDX, 0, "EE0028", {1}), PackedParameter(ftDX, 0, "EE0026", {24}),
                  PackedParameter(ftDX, 0, "EE0027", {5, 7})});
    // The values take 1, 1 and 2 bytes, four in all. The outcome is there from the first byte on
    // and the duration only with all four, while the one-byte date is refused at each cut. The
    // index is signed, so the loop ends after the empty record.
    for (INT_PTR cut = record.data.GetSize(); cut >= 0; --cut)
    {
        // A copy is cut each time, because the whole record is needed again below.
        SpecificDynamic_EC_Parameters shorter = record;
        shorter.data.SetSize(cut);
        const PreviousBackupTest part = DecodePreviousBackupTest(shorter);
        EXPECT_EQ(part.outcome.has_value(), cut >= 1) << cut;
        EXPECT_FALSE(part.date.has_value()) << cut;
        EXPECT_EQ(part.duration.has_value(), cut >= 4) << cut;
    }
    // The count claims nine items where the data holds three. The decoder must stop at the end of
    // the data and keep what it has read.
    record.count = 9;
    EXPECT_TRUE(DecodePreviousBackupTest(record).duration.has_value()) << "a count past the items";
}

// ---- The dialog ----

TEST_F(BackupTimeTest, TheEntryNeedsRevision94ABatteryAndABfuOrBdm)
{
    // The first two rows stand on either side of the revision limit, and the last two keep the
    // revision and change the unit. "-" means that no entry is found.
    struct
    {
        OMS_kolm_struct_rev_type rev;
        int bfu;
        const char* entry;
    } rows[] = {
        {oms_kolm_struct_rev_11_9, ftBFU, "-"},
        {oms_kolm_struct_rev_12_0, ftBFU, "E2"},
        {oms_kolm_struct_rev_12_0, ftBDM, "E2"},
        {oms_kolm_struct_rev_12_0, ftPSU, "-"},
    };
    for (const auto& r : rows)
    {
        // Station creates an operation manager for each row, so the one of the row before has to
        // go first.
        delete COperationManager::Get();
        Station(1, 223, r.rev, r.bfu);
        ASSERT_TRUE(operation::BindRegistrant(Dialog::kClassName, &Dialog::InitOperations));
        // Several updates on the same objects would show an entry or a "Define" header that is
        // added again each time instead of once.
        for (int update = 0; update < 3; ++update)
            COperationManager::Get()->Update();
        EXPECT_EQ(EntryOf(kolm, ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS), r.entry)
            << r.rev << " " << r.bfu;
        int entries = 0;
        int headers = 0;
        for (int i = 0; i < kolm->GetNoOfOperations(); ++i)
        {
            entries += kolm->GetOperationNameID(i) == ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS;
            headers += kolm->GetOperationNameID(i) == ID_DEFINE_POPUP;
        }
        EXPECT_EQ(entries, std::string(r.entry) == "-" ? 0 : 1);
        EXPECT_LE(headers, 1);
        // Taken off again, so the next row's manager starts without this registrant until the row
        // binds it itself.
        operation::BindRegistrant(Dialog::kClassName, nullptr);
    }
}

TEST_F(BackupTimeTest, PagesShowTheStoredRecord)
{
    // Two cabinets, because the second cabinet's time field is expected to be enabled.
    Station(2);
    std::vector<std::string> shown;
    Run(
        [&](velk::ui::CDialog& d)
        {
            EXPECT_EQ(d.GetWindowText(), "Define Battery Backup Time Test Parameters");
            CBackupTimeTestTabCtrl& tabs = Shown(d).Tabs();
            ASSERT_EQ(tabs.GetItemCount(), 4);
            for (int i = 0; i < 4; ++i)
                shown.push_back(tabs.GetItemText(i).GetString());
            EXPECT_EQ(Page(d, 0).IsDlgButtonChecked(IDC_BT_ENABLE_YES), BST_CHECKED);
            EXPECT_EQ(Page(d, 0).IsDlgButtonChecked(IDC_BT_ENABLE_NO), BST_UNCHECKED);
            velk::ui::CDialog& start = Page(d, 1);
            EXPECT_EQ(start.GetDlgItemText(IDC_BT_INTERVAL), "90");
            // 23000 mV is shown as "23", without a decimal that would say nothing.
            EXPECT_EQ(start.GetDlgItemText(IDC_BT_STOP_VOLTAGE), "23");
            EXPECT_EQ(start.GetDlgItem(IDC_BT_TEST_TIME)->GetWindowText(), "02:30");
            COleDateTime first;
            dynamic_cast<velk::ui::CDateTimeCtrl*>(start.GetDlgItem(IDC_BT_FIRST_DATE))->GetTime(first);
            EXPECT_EQ(first.Format("%Y-%m-%d"), "2024-03-01");
            velk::ui::CDialog& expected = Page(d, 2);
            EXPECT_EQ(expected.GetDlgItem(IDC_BT_CABINET0_TIME)->GetWindowText(), "01:48");
            EXPECT_EQ(expected.GetDlgItem(IDC_BT_CABINET1_TIME)->GetWindowText(), "02:21");
            EXPECT_TRUE(expected.GetDlgItem(IDC_BT_CABINET1_TIME)->IsWindowEnabled());
            EXPECT_EQ(Page(d, 3).GetDlgItemText(IDC_BT_PREVIOUS_DATE), "") << "no link: nothing asked";
            EXPECT_TRUE(Page(d, 0).IsWindowVisible());
            EXPECT_FALSE(Page(d, 1).IsWindowVisible());
        });
    // The tab texts are collected inside the script and compared outside it, so the test also
    // fails when the dialog never opened.
    EXPECT_EQ(shown, (std::vector<std::string>{"Enable/Disable", "Start/Stop", "Expected Backup Time",
                                               "Previous Test"}));
    // Opening the dialog on a valid record and cancelling it must not bring up a check's message.
    EXPECT_TRUE(boxes.empty());
}

} // namespace
