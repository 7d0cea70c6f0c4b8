// The backup-time test parameters dialog on a station held in memory (an IDB open, no link): the
// automation values' rules, the pages' checks when a tab is left and at OK, the 0.3 V margin over the
// batteries' disconnect level, the record written to the IDB, the previous-test decoder, the entry by
// revision and units, the automation entry by run style, and help.
#include "../../tests/define_fixture.h"

#include "velk/dialogs/battery/battery_parameter_rules.h"
#include "velk/dialogs/battery/define_battery_backup_time_test_dialog.h"
#include "velk/dialogs/battery/previous_next_test.h"
#include "velk/dialogs/battery/start_stop_battery_backup_time_test.h"
#include "velk/objects/units/battery.h"
#include "velk/resources/backup_time_test_resources.h"
#include "velk/resources/velk_resources.h"
#include "velk/operation/progress_dialog.h"

#include "kolm/dbh/elements/element_numbers.h"
#include "kolm/protocol/signal_catalogue.h"
#include "tools/station_sim/station_model.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include "platform/core/clock.h"
#include "platform/ui/date_time_ctrl.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_script.h"
#include "tools/station_sim/station_replies.h"

#include <QMessageBox>
#include <QTimer>

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using velk::ui::COleDateTime;
using Dialog = CDefineBatteryBackupTimeTestDialog;

// Opening text shared by the boxes of the automation test; the lines of the rules that failed
// follow it directly, so it ends with a line break of its own.
constexpr const char* kValuesWrong =
    "Supplied automation parameters were not correct ! \r\n\r\nThe dialog will be "
    "opened with default values from IDB.\r\n\r\nThe following parameters were "
    "not correct:\r\n";

// Fixture for the dialog: Station builds the IDB and the objects and stores the known record, Run
// opens the dialog with a script inside it, and Stored and Text read the record back for
// comparison. A test calls Station before Run, because Run hands `kolm` to the dialog and Station
// is what sets it.
class BackupTimeTest : public define_test::DefineTest
{
protected:
    // Clears scripts that a test left unused and takes the entry's registration away before the
    // base fixture comes down, so neither reaches the next test.
    void TearDown() override
    {
        velk::ui::ClearScripts();
        operation::BindRegistrant(Dialog::kClassName, nullptr);
        DefineTest::TearDown();
    }
    // The entry on the station and the automation entry, as the program's start-up binds them.
    static void Offer()
    {
        // ASSERT leaves only this function, not the test that called it. The registration comes
        // before Update, because Update is what runs the registered entries and puts them on the
        // station.
        ASSERT_TRUE(operation::BindRegistrant(Dialog::kClassName, &Dialog::InitOperations));
        COperationManager::Get()->Update();
    }
    // A station of the cabinet type with a BFU, an expected battery of
    // disconnect level main `main` (tenths) and a spare battery of a higher level that is not expected,
    // in `cabinets` cabinets.
    void Station(int cabinets = 1, WORD main = 223, OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0,
                 int bfuFuncType = ftBFU, int cabinetType = ctFuvo)
    {
        // The third member marks a unit as expected with 'E'; the second battery's 'P' is the mark
        // for one that is present but not expected.
        std::vector<std::tuple<int, int, char>> units = {{ftDX, 0, 'E'},
                                                         {bfuFuncType, 0, 'E'},
                                                         {ftBATTERY, 0, 'E'},
                                                         {ftBATTERY, 1, 'P'},
                                                         {ftCABINET, 0, 'E'}};
        if (cabinets > 1)
            units.push_back({ftCABINET, 1, 'E'});
        // A cabinet whose energy control unit answers for itself holds one, a unit of its own.
        const bool ownEcu = cabinetType == ctBemi;
        if (ownEcu)
            units.push_back({ftECU, 0, 'E'});
        // The parameter set of one battery. EX0002 holds the disconnect level main in tenths of a
        // volt, high byte first: 223 (22.3 V) becomes 0x00, 0xDF and 300 (30.0 V) becomes 0x01,
        // 0x2C. The read-back through GetBatteryParameters further down proves that the level
        // arrives as given.
        const auto battery = [](WORD level) -> idb_builder::ParameterValues
        {
            return {{"EX0001", {0x01, 0xE1}}, {"EX0002", {BYTE(level >> 8), BYTE(level)}},
                    {"EX0003", {0x01, 0xE0}}, {"EX0004", {0, 45}},
                    {"EX0005", {0, 5}},       {"EX0006", {0}},
                    {"EX0007", {0}},          {"EX0008", {0, 0}},
                    {"EX0009", {0, 30}},      {"EX0010", {4}},
                    {"EX0011", {6}},          {"EX0012", {16, 3, 9}}};
        };
        HoldStation(cabinetType, 0, rev, UnitsOf(units), nullptr,
                    {{{ftBATTERY, 0}, battery(main)}, {{ftBATTERY, 1}, battery(300)}});
        // Opens up the inherited SetType under a public name: a using-declaration in a derived
        // class makes a protected member callable from here without changing IdbTest.
        struct Namer : IdbTest
        {
            using IdbTest::SetType;
        };
        for (const idb_builder::Unit& unit : UnitsOf(units))
            if (unit.funcType == ftECU)
                Namer::SetType(*global_IDB, unit.kind, unit.number, "ECU", 3);
        // Comes after the unit's type has been set in the IDB. The check after it holds both ways:
        // an ECU object must exist for a cabinet with its own unit and must be absent for the
        // others.
        manager->CreateObjects();
        ASSERT_EQ(manager->GetECU_Obj(0) != nullptr, ownEcu);
        // Each call makes a new operation manager, so a test that calls Station again deletes the
        // earlier manager first.
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
        BatteryParams params;
        ASSERT_NE(manager->GetBatteryObj(0), nullptr);
        ASSERT_EQ(manager->GetBatteryObj(0)->GetBatteryParameters(params), srOK);
        // Guards the margin tests: if the level were packed wrongly, a refusal at 22.5 V would say
        // nothing about the 0.3 V rule.
        ASSERT_EQ(params.field2, main);
        kolm = manager->GetKolmObj();
        ASSERT_NE(kolm, nullptr);
        // The record comes with 12:0.
        if (rev >= oms_kolm_struct_rev_12_0)
        {
            // Puts `stored` in the IDB, so a test that wants other starting values changes
            // `stored` before it calls Station or stores it again afterwards. At revision 11.9
            // this step is left out and the IDB holds no such record.
            ASSERT_EQ(kolm->SetBatteryBackupTimeTestParameters(stored), srOK);
        }
    }
    // Reads the record afresh from the IDB. EXPECT is used because ASSERT cannot return from a
    // function with a result; after a failed read the comparison goes on with whatever the record
    // holds.
    BatteryBackupTimeTestParameters Stored() const
    {
        BatteryBackupTimeTestParameters record;
        EXPECT_EQ(kolm->GetBatteryBackupTimeTestParameters(record), srOK);
        return record;
    }
    // One line of text for comparing records: enable, date, time, interval, millivolts and the
    // first two expected times. The times are printed as decimal numbers of hours * 256 + minutes,
    // so 0x0130, which is 1 h 48 min, reads 304. The last four times are not part of it.
    static std::string Text(const BatteryBackupTimeTestParameters& r)
    {
        return std::to_string(r.testEnabled) + " " + r.startDate.GetString() + " " + r.startTime.GetString() +
               " " + std::to_string(r.intervalDays) + " " + std::to_string(r.stopVoltage) + " " +
               std::to_string(r.expectedBackupTime[0]) + " " + std::to_string(r.expectedBackupTime[1]);
    }
    // The cast to a reference throws if a script was given some other dialog, so a wrong window
    // fails at once instead of being read as this one.
    static Dialog& Shown(velk::ui::CDialog& d) { return dynamic_cast<Dialog&>(d); }
    static velk::ui::CDialog& Page(velk::ui::CDialog& d, int index) { return *Shown(d).Tabs().Page(index); }
    // Clicks the middle of the tab's rectangle, so the change goes the way a user's click does,
    // with the checks made when a page is left.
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
        auto* picker = dynamic_cast<velk::ui::CDateTimeCtrl*>(page.GetDlgItem(id));
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->SetTime(value));
    }
    // The dialog from the menu with `drive` run inside it, then closed if still open; the boxes
    // shown meanwhile are noted.
    void Run(const std::function<void(velk::ui::CDialog&)>& drive, int boxCount = 4)
    {
        // Queues up to `boxCount` answers for message boxes; each box shown takes one and adds its
        // text to `boxes`. Those not needed are dropped by ClearScripts below.
        velk::ui::NoteMessageBoxes(boxes, boxCount);
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                drive(d);
                // An ASSERT inside `drive` leaves only `drive`, so this line is still reached and
                // closes the dialog. Without it Operate would go on waiting for a window nobody
                // ends.
                if (!Shown(d).HasEnded())
                    d.ClickDlgButton(IDCANCEL);
            });
        // Runs the dialog to its end, with the script above called inside it, so what `drive`
        // noted is complete when this returns.
        Dialog::Operate(kolm);
        velk::ui::ClearScripts();
    }

    // The known starting record: enabled, 1 March 2024, 02:30, 90 days, 23.0 V. The expected times
    // hold hours in the high byte and minutes in the low byte, both binary, so 0x0130 is 01:48 and
    // 0x0215 is 02:21. The values 7 to 10 are marks for cabinets the pages do not show, so a save
    // that touches them is noticed.
    BatteryBackupTimeTestParameters stored{1, "240301", "0230", 90, 23000, {0x0130, 0x0215, 7, 8, 9, 10}};
    CKolm_Obj* kolm = nullptr;
    std::vector<std::string> boxes;
};

// ---- Rules without a window ----

TEST(BackupTimeRules, MillivoltsOfEveryTenthTypedOrThroughTheAutomationsDecimal)
{
    // Covers each tenth from 22.5 to 23.5 V. Most tenths have no exact binary form, so cutting
    // volts * 1000 without care can land one millivolt low, at 22599 instead of 22600 for example.
    for (int tenths = 225; tenths <= 235; ++tenths)
    {
        CString typed;
        typed.Format("%d.%d", tenths / 10, tenths % 10);
        EXPECT_EQ(MillivoltsFromVolts(std::atof(typed.GetString())), tenths * 100) << typed.GetString();
        CString rounded;
        // The automation's value is a float and reaches the conversion through one printed
        // decimal. With 0.04 taken off, 22.5 becomes 22.46, which prints as "22.5" and must give
        // 22500 again.
        rounded.Format("%.1f", static_cast<double>(static_cast<float>(tenths / 10.0f - 0.04f)));
        EXPECT_EQ(MillivoltsFromVolts(std::atof(rounded.GetString())), tenths * 100) << rounded.GetString();
    }
    EXPECT_EQ(MillivoltsFromVolts(22.5999), 22599) << "digits past the millivolt are cut";
    // The result is held to the range of a WORD: below zero gives 0, and 70.0 V, which would be
    // 70000 mV, gives 65535 instead of wrapping round to 4464.
    EXPECT_EQ(MillivoltsFromVolts(-1.0), 0);
    EXPECT_EQ(MillivoltsFromVolts(70.0), 65535);
}

TEST(BackupTimeRules, AutomationTimesAndDates)
{
    // Each text is tried as a time (hhmm) and as a date (yymmdd), and none is valid as both. Year
    // 00 counts as a leap year, so "000229" is a day, while "010229" is not.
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
        // GetTime only packs: "2359" gives 0x173B, 23 in the high byte and 59 in the low one, and
        // "2400" still gives 0x1800 although there is no such hour. A text of another length or
        // with a letter gives 0xFFFF. The range is ValidDateTime's to check, so a caller needs
        // both.
        EXPECT_EQ(Dialog::GetTime(r.text), r.time) << r.text;
        EXPECT_EQ(Dialog::ValidDateTime(r.text, false), r.validTime) << r.text;
        EXPECT_EQ(Dialog::ValidDateTime(r.text, true), r.validDate) << r.text;
    }
}

TEST(BackupTimeRules, NextTestCountsThePreviousDay)
{
    // The day of the previous test is day one, so the next date is the previous one plus interval
    // - 1 days. From 1 January with 60 days that is day 60 of the year: 1 March in 2023 and 29
    // February in 2024. The other rows cross a year's end and a leap day.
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
    const auto test = [](const std::vector<station_sim::DynamicParameter>& items)
    { return DecodePreviousBackupTest(RecordOf(items)); };
    // An item of another id between them, with a length of its own, moves the values on by that length.
    const PreviousBackupTest whole = test(
        {PackedParameter(ftDX, 0, "EE0026", {24, 3, 1}), PackedParameter(ftDX, 0, "EE0030", {9, 9, 9, 9, 9}),
         PackedParameter(ftDX, 0, "EE0027", {5, 7}), PackedParameter(ftDX, 0, "EE0028", {3})});
    // An ASSERT, since reading an empty optional below would be undefined.
    ASSERT_TRUE(whole.date && whole.duration && whole.outcome);
    EXPECT_EQ(*whole.date, (std::array<BYTE, 3>{24, 3, 1}));
    EXPECT_EQ(*whole.duration, (std::array<BYTE, 2>{5, 7}));
    EXPECT_EQ(*whole.outcome, 3);

    // A record that ends early keeps what came before it; an item too short for its id is none.
    SpecificDynamic_EC_Parameters record =
        RecordOf({PackedParameter(ftDX, 0, "EE0028", {1}), PackedParameter(ftDX, 0, "EE0026", {24}),
                  PackedParameter(ftDX, 0, "EE0027", {5, 7})});
    // Shortens the data byte by byte from 4 to 0. The outcome needs the first byte and the
    // duration needs all four; at 3 only half of the duration is left, and it must come out as
    // absent and not be read past the end.
    for (INT_PTR cut = record.data.GetSize(); cut >= 0; --cut)
    {
        SpecificDynamic_EC_Parameters shorter = record;
        shorter.data.SetSize(cut);
        const PreviousBackupTest part = DecodePreviousBackupTest(shorter);
        EXPECT_EQ(part.outcome.has_value(), cut >= 1) << cut;
        EXPECT_FALSE(part.date.has_value()) << cut;
        EXPECT_EQ(part.duration.has_value(), cut >= 4) << cut;
    }
    // The count says nine while three items are there. The decoder must stop at the items it
    // really has and still return their values.
    record.count = 9;
    EXPECT_TRUE(DecodePreviousBackupTest(record).duration.has_value()) << "a count past the items";
}

// ---- The dialog ----

TEST_F(BackupTimeTest, TheEntryNeedsRevision94ABatteryABfuOrBdmAndTheOlderFamily)
{
    // The second row is the plain case, and each other row changes one thing in it: the revision,
    // the BFU to a BDM, the BFU to a PSU, or the cabinet type. A "-" means that the station has no
    // such entry.
    struct
    {
        OMS_kolm_struct_rev_type rev;
        int bfu;
        int cabinetType;
        const char* entry;
    } rows[] = {
        {oms_kolm_struct_rev_11_9, ftBFU, ctFuvo, "-"},  {oms_kolm_struct_rev_12_0, ftBFU, ctFuvo, "E2"},
        {oms_kolm_struct_rev_12_0, ftBDM, ctFuvo, "E2"}, {oms_kolm_struct_rev_12_0, ftPSU, ctFuvo, "-"},
        {oms_kolm_struct_rev_12_0, ftBFU, ctKevo, "-"},
    };
    for (const auto& r : rows)
    {
        // The previous round's manager has to go before Station creates the next one.
        delete COperationManager::Get();
        Station(1, 223, r.rev, r.bfu, r.cabinetType);
        Offer();
        // Offer has already updated once. Two further updates must not add the entry or its popup
        // header a second time, which the counts below check.
        for (int update = 0; update < 2; ++update)
            COperationManager::Get()->Update();
        EXPECT_EQ(EntryOf(kolm, ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS), r.entry)
            << r.rev << " " << r.bfu;
        int entries = 0;
        int headers = 0;
        for (int i = 0; i < kolm->GetNoOfOperations(); ++i)
        {
            // The comparison adds 1 for a match and 0 otherwise.
            entries += kolm->GetOperationNameID(i) == ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS;
            headers += kolm->GetOperationNameID(i) == ID_DEFINE_POPUP;
        }
        EXPECT_EQ(entries, std::string(r.entry) == "-" ? 0 : 1);
        EXPECT_LE(headers, 1);
        // Takes the registration away so that the next row starts without it and Offer can bind it
        // again.
        operation::BindRegistrant(Dialog::kClassName, nullptr);
    }
}

TEST_F(BackupTimeTest, PagesShowTheStoredRecord)
{
    // Two cabinets, so that the time field of cabinet 1 is enabled and shows its stored value.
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
            // 23000 mV is shown without a trailing ".0"; a whole number of volts has no decimal.
            EXPECT_EQ(start.GetDlgItemText(IDC_BT_STOP_VOLTAGE), "23");
            EXPECT_EQ(start.GetDlgItem(IDC_BT_TEST_TIME)->GetWindowText(), "02:30");
            COleDateTime first;
            dynamic_cast<velk::ui::CDateTimeCtrl*>(start.GetDlgItem(IDC_BT_FIRST_DATE))->GetTime(first);
            EXPECT_EQ(first.Format("%Y-%m-%d"), "2024-03-01");
            velk::ui::CDialog& expected = Page(d, 2);
            // Proves that the low byte is binary minutes and not two decimal digits: 0x0130 shows
            // 48 minutes, not 30.
            EXPECT_EQ(expected.GetDlgItem(IDC_BT_CABINET0_TIME)->GetWindowText(), "01:48");
            EXPECT_EQ(expected.GetDlgItem(IDC_BT_CABINET1_TIME)->GetWindowText(), "02:21");
            EXPECT_TRUE(expected.GetDlgItem(IDC_BT_CABINET1_TIME)->IsWindowEnabled());
            EXPECT_EQ(Page(d, 3).GetDlgItemText(IDC_BT_PREVIOUS_DATE), "") << "no link: nothing asked";
            EXPECT_TRUE(Page(d, 0).IsWindowVisible());
            EXPECT_FALSE(Page(d, 1).IsWindowVisible());
        });
    EXPECT_EQ(shown, (std::vector<std::string>{"Enable/Disable", "Start/Stop", "Expected Backup Time",
                                               "Previous Test"}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BackupTimeTest, LeavingStartStopKeepsTheTabUntilItsFieldsHold)
{
    Station();
    // The interval must lie in 60 to 365 and the voltage in 22.5 to 23.5, both limits included.
    // ".5", "22..5" and "22,5" fail as numbers before any range is looked at. The last row leaves
    // the tab with 22.5 V although the battery's 22.3 V + 0.3 V asks for 22.6 V: that margin is
    // checked at OK and not here.
    struct
    {
        const char* interval;
        const char* stop;
        const char* message; // null: the tab changes
        int field;
    } rows[] = {
        {"59", "23", "Please enter an integer between 60 and 365.", IDC_BT_INTERVAL},
        {"90", ".5", "Please enter a valid number.", IDC_BT_STOP_VOLTAGE},
        {"90", "22..5", "Please enter a valid number.", IDC_BT_STOP_VOLTAGE},
        {"90", "22,5", "Please enter a valid number.", IDC_BT_STOP_VOLTAGE},
        {"90", "24", "Please enter a number between 22.5 and 23.5.", IDC_BT_STOP_VOLTAGE},
        {"90", "22.5", nullptr, 0},
    };
    for (const auto& r : rows)
    {
        boxes.clear();
        Run(
            [&](velk::ui::CDialog& d)
            {
                // The dialog opens on the first page, so the page with the fields must be entered
                // before it can be left.
                ClickTab(d, 1);
                ASSERT_EQ(Shown(d).Tabs().GetCurrentPage(), 1);
                velk::ui::CDialog& page = Page(d, 1);
                page.SetDlgItemText(IDC_BT_INTERVAL, r.interval);
                page.SetDlgItemText(IDC_BT_STOP_VOLTAGE, r.stop);
                ClickTab(d, 2);
                const int expected = r.message ? 1 : 2;
                // The page shown and the tab control's own selection are two states. After a
                // refusal both must be back at 1, or the highlighted tab would not belong to the
                // visible page.
                EXPECT_EQ(Shown(d).Tabs().GetCurrentPage(), expected) << r.stop;
                EXPECT_EQ(Shown(d).Tabs().GetCurSel(), expected) << r.stop;
                EXPECT_EQ(Page(d, 1).IsWindowVisible(), r.message != nullptr);
                if (r.message)
                {
                    velk::ui::CWnd* const field = page.GetDlgItem(r.field);
                    EXPECT_EQ(d.GetWidget()->window()->focusWidget(), field->GetWidget()) << r.stop;
                    // Start and end begin equal, so if GetSel set nothing the difference would be
                    // 0 and the check would fail. The whole text has to be selected, so that
                    // typing replaces the wrong value.
                    int start = -1;
                    int end = -1;
                    dynamic_cast<velk::ui::CEdit*>(field)->GetSel(start, end);
                    EXPECT_EQ(end - start, field->GetWindowTextLength()) << r.stop;
                }
            });
        EXPECT_EQ(boxes, r.message ? std::vector<std::string>{r.message} : std::vector<std::string>{})
            << r.stop;
    }
    EXPECT_EQ(Text(Stored()), Text(stored)) << "Cancel stores nothing";
}

TEST_F(BackupTimeTest, OkKeepsThreeTenthsAboveTheExpectedBatteriesDisconnectLevel)
{
    // 223 is 22.3 V, which makes 22.6 V the lowest voltage that OK accepts. If the spare battery's
    // 30.0 V were counted, no value in the range could pass.
    Station(1, 223);
    // 22.5 V is below 22.3 V + 0.3 V; the spare battery's 30.0 V is not expected and does not count.
    const auto ok = [&](const char* stop)
    {
        // Noted inside the script, because Run closes a dialog that is still open and its state
        // could not be told apart afterwards.
        bool open = false;
        Run(
            [&](velk::ui::CDialog& d)
            {
                Page(d, 1).SetDlgItemText(IDC_BT_STOP_VOLTAGE, stop);
                d.ClickDlgButton(IDOK);
                open = !Shown(d).HasEnded();
            });
        return open;
    };
    EXPECT_TRUE(ok("22.5"));
    EXPECT_EQ(boxes, (std::vector<std::string>{"Stop at system voltage must be at least 0.3 V\r\nhigher than "
                                               "disconnect level main."}));
    EXPECT_EQ(Stored().stopVoltage, 23000);
    boxes.clear();
    // Exactly at the limit: 22.3 + 0.3 = 22.6 is enough, so the comparison must not fail on
    // equality or on a rounding of the tenths.
    EXPECT_FALSE(ok("22.6"));
    EXPECT_TRUE(boxes.empty());
    // Cabinet 1 of a single-cabinet station is kept at 01:00.
    EXPECT_EQ(Text(Stored()), "1 240301 0230 90 22600 304 256");
    EXPECT_EQ(Stored().expectedBackupTime[5], 10) << "the times the pages do not show stay";
}

TEST_F(BackupTimeTest, TypedVoltsAreStoredAsTheirMillivolts)
{
    // The highest expected level 0 leaves every voltage of the range to be stored.
    Station(1, 0);
    // The same tenths as in the conversion rule, here taken the whole way from the edit field
    // through OK to the IDB. Both ends, 22.5 and 23.5, must be accepted.
    for (int tenths = 225; tenths <= 235; ++tenths)
    {
        CString typed;
        typed.Format("%d.%d", tenths / 10, tenths % 10);
        Run(
            [&](velk::ui::CDialog& d)
            {
                Page(d, 1).SetDlgItemText(IDC_BT_STOP_VOLTAGE, typed);
                d.ClickDlgButton(IDOK);
            });
        EXPECT_EQ(Stored().stopVoltage, tenths * 100) << typed.GetString();
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BackupTimeTest, SaveRunsThePagesInOrderAndShowsTheFirstThatRefuses)
{
    Station(2);
    Run(
        [&](velk::ui::CDialog& d)
        {
            // Both buttons of the pair are set, so that the page is left with exactly one of them
            // checked.
            Page(d, 0).CheckDlgButton(IDC_BT_ENABLE_YES, BST_UNCHECKED);
            Page(d, 0).CheckDlgButton(IDC_BT_ENABLE_NO, BST_CHECKED);
            // Midnight stands for an expected time of 00:00, which the third page refuses. The
            // date part of the value plays no role; the record keeps hours and minutes.
            SetPicker(Page(d, 2), IDC_BT_CABINET1_TIME, COleDateTime(9999, 1, 1, 0, 0, 0));
            d.ClickDlgButton(IDOK);
            EXPECT_FALSE(Shown(d).HasEnded());
            EXPECT_EQ(Shown(d).Tabs().GetCurrentPage(), 2);
            EXPECT_EQ(Shown(d).Tabs().GetCurSel(), 2);
            EXPECT_TRUE(Page(d, 2).IsWindowVisible());
            // The pages write into the dialog's record one after another, so a refusal on page 2
            // leaves the changes of the earlier pages there. The IDB is not written until all
            // pages have agreed.
            EXPECT_EQ(Shown(d).Record().testEnabled, 0) << "the pages before it have written";
            SetPicker(Page(d, 2), IDC_BT_CABINET1_TIME, COleDateTime(9999, 1, 1, 3, 15, 0));
            // The first date in the next century: the note, and the year without it.
            SetPicker(Page(d, 1), IDC_BT_FIRST_DATE, COleDateTime(2100, 3, 5, 0, 0, 0));
            SetPicker(Page(d, 1), IDC_BT_TEST_TIME, COleDateTime(2100, 3, 5, 23, 59, 0));
            d.ClickDlgButton(IDOK);
            EXPECT_TRUE(Shown(d).HasEnded());
        });
    // The first OK gives the refusal alone. The note about the century belongs to the second OK,
    // since the first still had the stored date of 2024.
    EXPECT_EQ(boxes, (std::vector<std::string>{"Expected backup time must be > 00:00 h",
                                               "Note:\r\n  The century is not included in the date when it "
                                               "is saved."}));
    // The year 2100 is kept as "00", and 03:15 becomes 3 * 256 + 15 = 783.
    EXPECT_EQ(Text(Stored()), "0 000305 2359 90 23000 304 783");
}

TEST_F(BackupTimeTest, ResetShowsTheRecordAgain)
{
    Station(1);
    // A stored month 00 shows January; year 99 is taken in this century.
    stored.startDate = "990031";
    ASSERT_EQ(kolm->SetBatteryBackupTimeTestParameters(stored), srOK);
    Run(
        [&](velk::ui::CDialog& d)
        {
            velk::ui::CDialog& start = Page(d, 1);
            COleDateTime first;
            auto* picker = dynamic_cast<velk::ui::CDateTimeCtrl*>(start.GetDlgItem(IDC_BT_FIRST_DATE));
            picker->GetTime(first);
            // Rounds the current year down to its century, so the test does not depend on the year
            // it runs in: 2025 gives 2000, and the stored 99 must show as 2099.
            const int century = COleDateTime::GetCurrentTime().GetYear() / 100 * 100;
            EXPECT_EQ(first.Format("%m-%d"), "01-31");
            EXPECT_EQ(first.GetYear(), century + 99);
            // The time fields belong to the third page; asking another page for one gives null.
            // With a single cabinet, the second one's field and label are there but disabled, and
            // the field shows 01:00 instead of the stored 02:21.
            EXPECT_EQ(start.GetDlgItem(IDC_BT_CABINET1_TIME), nullptr);
            EXPECT_EQ(Page(d, 2).GetDlgItem(IDC_BT_CABINET1_TIME)->GetWindowText(), "01:00");
            EXPECT_FALSE(Page(d, 2).GetDlgItem(IDC_BT_CABINET1_TIME)->IsWindowEnabled());
            EXPECT_FALSE(Page(d, 2).GetDlgItem(IDC_BT_CABINET1_LABEL)->IsWindowEnabled());
            start.SetDlgItemText(IDC_BT_INTERVAL, "120");
            SetPicker(start, IDC_BT_FIRST_DATE, COleDateTime(2030, 6, 7, 0, 0, 0));
            // Here Reset is pressed on the page, and it must bring back both the edit field and
            // the date picker. The test for run style 1 sends the command to the dialog itself.
            start.ClickDlgButton(IDC_DEFINE_RESET);
            EXPECT_EQ(start.GetDlgItemText(IDC_BT_INTERVAL), "90");
            picker->GetTime(first);
            EXPECT_EQ(first.Format("%m-%d"), "01-31");
        });
}

using Block = VelkDefineBatteryBackupTimeTestParameters_Run;

TEST_F(BackupTimeTest, AutomationByRunStyleStoresOpensOrRefusesWithItsLinesInOrder)
{
    Station(2, 223);
    Offer();
    // Passes all rules: 22.66 V is rounded to 22.7 V and stored as 22700, which is above the 22.6
    // V the battery asks for.
    const Block valid{0, 120, 22.66f, "250615", "0405", "0130", "2359"};
    // Every rule broken in one block, each line in its order; 30 February is no day.
    const Block invalid{1, 59, 24.0f, "990230", "2460", "12", "2460"};
    // The order of the lines is that of the checks and not that of the block: the voltage comes
    // before the interval. There is no line for the enable value, because 1 is allowed.
    const std::string lines =
        std::string(kValuesWrong) +
        "Stop at system voltage parameter is out of range.\r\nTest interval parameter is out of range.\r\n"
        "Start at parameter (date) is out of range.\r\nStart at parameter (time) is out of range.\r\n"
        "Expected backup time for Cabinet 0 is out of range.\r\nExpected backup time for Cabinet 1 is out of "
        "range.\r\n";
    // For 22.5 V, which is within the range but under the 0.3 V margin. The sentence breaks at
    // another place than in the box shown at OK, so the two texts cannot be shared.
    const std::string tooLow = std::string(kValuesWrong) +
                               "Stop at system voltage must be at least \r\n0.3 V higher than disconnect "
                               "level main.\r\n";
    // What each style does with a block. Style 0 works without a window: a valid block is stored
    // and a wrong one is refused. Style 2 stores a valid block silently and opens the dialog for a
    // wrong one. Style 1 opens the dialog; with a wrong block it tells the reasons first and shows
    // the IDB's values.
    struct
    {
        int style;
        Block block;
        bool window;
        std::string box;
        std::string stored; // empty: the stored record stays
    } rows[] = {
        {0, valid, false, "", "0 250615 0405 120 22700 286 5947"},
        {2, valid, false, "", "0 250615 0405 120 22700 286 5947"},
        {0, invalid, false, "", ""},
        {2, invalid, true, lines, ""},
        {1, invalid, true, lines, ""},
        {2, Block{0, 120, 22.5f, "250615", "0405", "0130", "0100"}, true, tooLow, ""},
    };
    for (const auto& r : rows)
    {
        // The valid rows overwrite the record, so it is put back before each row.
        ASSERT_EQ(kolm->SetBatteryBackupTimeTestParameters(stored), srOK);
        std::vector<std::string> texts;
        std::vector<unsigned> flags;
        // Replaces the presenter to see the icon flags as well as the texts. It refers to
        // variables of this loop round, so it has to be taken out again before they go out of
        // scope.
        velk::SetMessageBoxPresenter(
            [&](const char* text, const char*, unsigned type, unsigned)
            {
                texts.push_back(text);
                flags.push_back(type);
                return IDOK;
            });
        int windows = 0;
        std::string interval;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                ++windows;
                interval = Page(d, 1).GetDlgItemText(IDC_BT_INTERVAL).GetString();
                d.ClickDlgButton(IDCANCEL);
            });
        // Called for its side effect: it drops the messages logged so far, so the second call
        // returns those of this request alone.
        NewErrors();
        Request(ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS, kolm, "", r.style, r.block);
        const std::string errors = NewErrors();
        velk::SetMessageBoxPresenter(velk::ui::PresentMessageBox);
        // In a row that opens no window the dialog script is still waiting, and the next row would
        // find it.
        velk::ui::ClearScripts();
        EXPECT_EQ(windows, r.window ? 1 : 0) << r.style << " " << r.box;
        if (r.window)
        {
            EXPECT_EQ(interval, "90") << "the IDB's values";
        }
        if (!r.box.empty())
        {
            EXPECT_EQ(texts, std::vector<std::string>{r.box}) << r.style;
            EXPECT_EQ(flags, std::vector<unsigned>{MB_ICONINFORMATION}) << r.style;
        }
        // Picks out the silent row with the wrong block by its interval of 59. No window or box
        // tells the reason at style 0, so it must be found in the error log.
        if (r.style == 0 && r.block.performTestEveryDay == invalid.performTestEveryDay)
        {
            EXPECT_NE(errors.find("Test interval parameter is out of range."), std::string::npos) << "logged";
        }
        EXPECT_EQ(Text(Stored()), r.stored.empty() ? Text(stored) : r.stored) << r.style;
    }
}

TEST_F(BackupTimeTest, RunStyleOneOpensWithTheAutomationValuesAndResetKeepsThem)
{
    // Level 0 keeps the 0.3 V margin out of the way, so the rounded 22.5 V can be stored.
    Station(1, 0);
    Offer();
    std::vector<std::string> seen;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            velk::ui::CDialog& start = Page(d, 1);
            seen.push_back(std::string(start.GetDlgItemText(IDC_BT_INTERVAL).GetString()) + " " +
                           start.GetDlgItemText(IDC_BT_STOP_VOLTAGE).GetString() + " " +
                           Page(d, 2).GetDlgItem(IDC_BT_CABINET0_TIME)->GetWindowText().GetString());
            start.SetDlgItemText(IDC_BT_INTERVAL, "300");
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DEFINE_RESET, BN_CLICKED), 0);
            // Reset goes back to what the dialog was opened with, 200 from the automation, and not
            // to the 90 in the IDB.
            seen.push_back(start.GetDlgItemText(IDC_BT_INTERVAL).GetString());
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(Request(ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS, kolm, "", 1,
                      Block{1, 200, 22.46f, "250615", "0405", "0130", "2359"}),
              S_OK);
    EXPECT_EQ(seen, (std::vector<std::string>{"200 22.5 01:30", "200"}));
    // 22.46 V is stored as 22500. The block's "2359" for cabinet 1 is replaced by 01:00 (256),
    // since the station has one cabinet.
    EXPECT_EQ(Text(Stored()), "1 250615 0405 200 22500 286 256");
}

TEST_F(BackupTimeTest, HelpByControlAndF1)
{
    Station(2);
    // The first list names the help pages involved; the result lists those opened, in the order in
    // which they were asked for.
    std::vector<std::string> opened = HelpOpened(
        {"137073.html", "72524.html", "72193.html", "72194.html", "72277.html", "72437.html", "72278.html"},
        [&]
        {
            Run(
                [&](velk::ui::CDialog& d)
                {
                    AskHelp(d, {IDC_BT_CABINET1_TIME, IDC_BT_CABINET0_LABEL, IDC_BT_FIRST_DATE_HELP,
                                IDC_BT_TEST_TIME, IDC_BT_ENABLE_NO, IDC_BT_STOP_VOLTAGE_HELP,
                                IDC_BT_INTERVAL_HELP, IDOK});
                    // A page's control asks through its page.
                    HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, IDC_BT_ENABLE_LABEL, nullptr, 0, {}};
                    Page(d, 0).SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
                    // F1 inside the interval field opens the dialog's own page, 137073, the same
                    // as for OK, and not 72278, which the interval's help button opens. That makes
                    // it the tenth and last entry below.
                    velk::ui::SimulateKey(*Page(d, 1).GetDlgItem(IDC_BT_INTERVAL), VK_F1);
                });
        });
    EXPECT_EQ(opened, (std::vector<std::string>{"72524.html", "72524.html", "72193.html", "72194.html",
                                                "72277.html", "72437.html", "72278.html", "137073.html",
                                                "72277.html", "137073.html"}));
}

TEST_F(BackupTimeTest, WithoutTheCapabilityAConnectedStationGetsTheMessageAndNoDialog)
{
    Station(1);
    Offer();
    // Sets the connected state by hand, without a simulator behind it and without granting the
    // capability, which is all the refusal depends on.
    SetState(oms_kolm_velk_state_connected);
    ASSERT_TRUE(define_dialog::StationConnected());
    velk::ui::ScriptDialog([](velk::ui::CDialog& d) { d.ClickDlgButton(IDCANCEL); });
    velk::ui::NoteMessageBoxes(boxes, 2);
    // Both ways in are tried, the menu and the automation, and each must show the same message.
    // The automation's block is a valid one, so its values are not the reason.
    Dialog::Operate(kolm);
    Request(ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS, kolm, "", 2,
            Block{0, 120, 22.66f, "250615", "0405", "0130", "2359"});
    // One dialog script and two box answers were queued. The two boxes took their answers, so the
    // one left must be the dialog's.
    EXPECT_EQ(velk::ui::PendingScripts(), 1) << "no dialog made";
    velk::ui::ClearScripts();
    const std::string text = "The Kolm is not capable of setting battery backup time test parameters\r\n"
                             "in connected state.\r\n";
    EXPECT_EQ(boxes, (std::vector<std::string>{text, text}));
    SetState(2);
    EXPECT_EQ(Text(Stored()), Text(stored));
}

// ---- Connected to the station simulator ----

class BackupTimeConnectedTest : public BackupTimeTest
{
protected:
    // The station of the cabinet type held by the simulator with the capabilities and the previous
    // test's parameters given, connected; the managers made again over what was read.
    void Connect(std::vector<std::uint8_t> capabilities,
                 std::vector<station_sim::DynamicParameter> previous = {}, int cabinetType = ctFuvo,
                 WORD main = 223)
    {
        Station(1, main, oms_kolm_struct_rev_55_0, ftBFU, cabinetType);
        station.SetCapabilities(std::move(capabilities));
        // Works on a copy of the simulator's data and hands it back, so the previous test's
        // parameters change and the rest of the station stays as built.
        station_sim::StationData data = station.Data();
        data.parameters = std::move(previous);
        station.SetData(data);
        // A failed ASSERT inside the call would leave only that function; the wrapper ends Connect
        // as well.
        ASSERT_NO_FATAL_FAILURE(ConnectAndRemakeManagers());
        // The managers were made again, so the pointer that Station stored no longer belongs to
        // the current ones and must be fetched anew.
        kolm = manager->GetKolmObj();
        ASSERT_NE(kolm, nullptr);
    }
    // Builds the bytes expected on the station for a record: enable (1), the date as three binary
    // numbers (3), the time as its four characters (4), the interval (2), six expected times (12)
    // and the stop voltage (2), 24 in all. "240301" becomes 24, 3, 1, while "0230" stays text. The
    // voltage comes last here, although the record holds it before the times.
    static station_sim::Bytes Element14(const BatteryBackupTimeTestParameters& r)
    {
        station_sim::Bytes out = {r.testEnabled};
        for (int i = 0; i < 6; i += 2)
            out.push_back(static_cast<std::uint8_t>(std::atoi(r.startDate.Mid(i, 2).GetString())));
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(r.startTime[i]));
        station_sim::PutBigEndian16(out, r.intervalDays);
        for (WORD time : r.expectedBackupTime)
            station_sim::PutBigEndian16(out, time);
        station_sim::PutBigEndian16(out, r.stopVoltage);
        return out;
    }
    static constexpr int kElement = dbh_element::BatteryTimeTest.Station();
};

TEST_F(BackupTimeConnectedTest, ThePreviousTestAsTheMainUnitOrTheEnergyControlUnitReportsIt)
{
    using station_sim::PackedParameter;
    // The main unit asks for its energy control function's items; a cabinet with an energy control
    // unit of its own asks that unit.
    struct
    {
        int cabinetType;
        std::array<std::uint8_t, 3> date;
        std::uint8_t outcome;
        const char* texts; // date, result, duration, next date, next time
    } rows[] = {
        {ctFuvo, {23, 3, 1}, 0, "01/03/2023|Passed|05:07|29/04/2023|02:30"},
        {ctFuvo, {24, 13, 1}, 1, "01/01/2000|Failed|05:07|29/02/2000|02:30"},
        {ctFuvo, {24, 1, 1}, 3, "01/01/2024|Not complete|05:07|29/02/2024|02:30"},
        {ctFuvo, {23, 1, 1}, 7, "01/01/2023|Undefined|05:07|01/03/2023|02:30"},
        {ctBemi, {23, 3, 1}, 0, "01/03/2023|Passed|05:07|29/04/2023|02:30"},
        {ctBemi, {24, 13, 1}, 1, "01/01/2000|Failed|05:07|29/02/2000|02:30"},
        {ctBemi, {24, 1, 1}, 3, "01/01/2024|Not complete|05:07|29/02/2024|02:30"},
        {ctBemi, {23, 1, 1}, 7, "01/01/2023|Undefined|05:07|01/03/2023|02:30"},
    };
    // Set before Connect, which stores the record. The next date rests on this interval; the next
    // time is the record's own 02:30.
    stored.intervalDays = 60;
    for (const auto& r : rows)
    {
        // The outcome is placed before the date and the duration on purpose of the check: the
        // items must be found by their id and not by their position.
        Connect({kcBackupTimeTest},
                {PackedParameter(ftECU, 0, "EE0028", {r.outcome}),
                 PackedParameter(ftECU, 0, "EE0026", {r.date[0], r.date[1], r.date[2]}),
                 PackedParameter(ftECU, 0, "EE0027", {5, 7})},
                r.cabinetType);
        std::string texts;
        Run(
            [&](velk::ui::CDialog& d)
            {
                for (const int id : {IDC_BT_PREVIOUS_DATE, IDC_BT_PREVIOUS_RESULT, IDC_BT_PREVIOUS_DURATION,
                                     IDC_BT_NEXT_DATE, IDC_BT_NEXT_TIME})
                    texts +=
                        std::string(texts.empty() ? "" : "|") + Page(d, 3).GetDlgItemText(id).GetString();
            });
        EXPECT_EQ(texts, r.texts) << r.cabinetType;
        DisconnectStation();
        // The next round's Connect builds the station again and creates its own manager.
        delete COperationManager::Get();
    }
}

TEST_F(BackupTimeConnectedTest, WithCapability41TheStationsStopVoltageIsNotEditedButStillCompared)
{
    // 0.1 V under the limit of 22.6 V, so OK must refuse it although the user cannot see or change
    // the value.
    stored.stopVoltage = 22500;
    Connect({kcBackupTimeTest, kcBackupTimeCheckConnected});
    // A copy of what the station holds, compared at the end to show that a refused OK has sent
    // nothing that changed it.
    const std::map<int, station_sim::Bytes> before = station.Elements();
    Run(
        [&](velk::ui::CDialog& d)
        {
            velk::ui::CDialog& start = Page(d, 1);
            EXPECT_EQ(start.GetDlgItemText(IDC_BT_STOP_VOLTAGE), "-");
            EXPECT_FALSE(start.GetDlgItem(IDC_BT_STOP_VOLTAGE)->IsWindowEnabled());
            EXPECT_FALSE(start.GetDlgItem(IDC_BT_STOP_VOLTAGE_LABEL)->IsWindowEnabled());
            // Enters the page and leaves it again, which runs its checks. As a typed value "-"
            // would be refused as no number, so the check must pass over the disabled field.
            ClickTab(d, 1);
            ClickTab(d, 2);
            EXPECT_EQ(Shown(d).Tabs().GetCurrentPage(), 2) << "the \"-\" is not checked";
            d.ClickDlgButton(IDOK);
            EXPECT_FALSE(Shown(d).HasEnded());
        });
    EXPECT_EQ(boxes, (std::vector<std::string>{"Stop at system voltage must be at least 0.3 V\r\nhigher than "
                                               "disconnect level main."}));
    EXPECT_EQ(station.Elements(), before);
}

TEST_F(BackupTimeConnectedTest, OkWritesTheRecordToTheStationAndTellsAFailedWrite)
{
    Connect({kcBackupTimeTest});
    Run(
        [&](velk::ui::CDialog& d)
        {
            Page(d, 1).SetDlgItemText(IDC_BT_STOP_VOLTAGE, "23.4");
            d.ClickDlgButton(IDOK);
            EXPECT_TRUE(Shown(d).HasEnded());
        });
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
    BatteryBackupTimeTestParameters written = stored;
    written.stopVoltage = 23400;
    // One cabinet, so the stored 02:21 of cabinet 1 goes out as 01:00.
    written.expectedBackupTime[1] = 0x0100;
    ASSERT_EQ(station.Elements().count(kElement), 1u);
    const station_sim::Bytes element = station.Elements().at(kElement);
    // Makes sure that the 24 bytes are there before counting back from the end; the record is
    // compared with the element's tail, so bytes in front of it do not matter.
    ASSERT_GE(element.size(), 24u);
    EXPECT_EQ(station_sim::Bytes(element.end() - 24, element.end()), Element14(written));
    EXPECT_EQ(Text(Stored()), Text(written)) << "and the IDB";

    // The station refuses the value: its result is told after the line.
    station.SetResult(int(kolm::Signal::writeElement), int(srIllegalValue));
    Run(
        [&](velk::ui::CDialog& d)
        {
            d.ClickDlgButton(IDOK);
            EXPECT_FALSE(Shown(d).HasEnded());
        });
    ClearErrorStatus();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Unable to set Battery Backup Time Test Parameters\r\n Illegal value");
    EXPECT_EQ(Text(Stored()), Text(written)) << "the IDB kept";
}

TEST_F(BackupTimeConnectedTest, CancelInTheProgressDialogClosesAndTakesBothLinksDown)
{
    Connect({kcBackupTimeTest});
    // Delays the answer to the write of this one element, so the progress dialog stands long
    // enough to be cancelled.
    station.AddFault(*station_sim::ParseFault("late:1500@" + std::to_string(int(kolm::Signal::writeElement)) +
                                              "/" + std::to_string(kElement)));
    std::string shown;
    // Watches for the progress dialog while OK is still waiting for the station. The callback
    // notes the title and returns true to have the dialog cancelled.
    define_test::ProgressCanceller poll(
        [&](CProgressDialog& progress)
        {
            shown = progress.GetWindowText().GetString();
            return true;
        });
    bool ended = false;
    // The second link up too: its disconnect answering clears the title.
    quil.quilState = dstConnected;
    frame.titles.clear();
    Run(
        [&](velk::ui::CDialog& d)
        {
            // Started just before OK, because the click does not return until the write has ended
            // or been cancelled.
            poll.Start();
            d.ClickDlgButton(IDOK);
            ended = Shown(d).HasEnded();
        });
    poll.Stop();
    ClearErrorStatus();
    EXPECT_TRUE(ended);
    EXPECT_EQ(shown, "Define Battery Time Test parameters");
    // An ASSERT, because back() on an empty list would be undefined; the same holds for the titles
    // below.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), OperationText(IDS_CANCELLED_DATA_SENT).GetString());
    EXPECT_LT(manager->GetVelk_State(), 3) << "both links down";
    EXPECT_EQ(quil.quilState, dstDisconnected);
    ASSERT_FALSE(frame.titles.empty());
    EXPECT_EQ(frame.titles.back(), "") << "the title reset";
}

TEST_F(BackupTimeConnectedTest, EachFormAsItStandsWithoutALinkAndConnected)
{
    // The dialog's own form comes first and the pages follow in the order of their tabs, so page i
    // is found at i + 1. A new page needs its form here at the same place, or the index would run
    // past the end.
    constexpr UINT kForms[] = {IDD_DEFINE_BATTERY_BACKUP_TIME_TEST, IDD_ENABLE_DISABLE_BACKUP_TIME_TEST,
                               IDD_START_STOP_BACKUP_TIME_TEST, IDD_EXPECTED_BACKUP_TIME,
                               IDD_PREVIOUS_NEXT_TEST};
    // Collects the control tables by form. The three states are added one after another under a
    // "#" heading, and each form is compared once at the end with a single golden text.
    std::map<UINT, std::string> tables;
    const auto note = [&](const std::string& state, bool pictures)
    {
        Run(
            [&](velk::ui::CDialog& d)
            {
                tables[kForms[0]] += "# " + state + "\n" + velk_test::DialogControlTable(d);
                const velk::ui::CRect area = Shown(d).Tabs().DisplayAreaIn(d);
                for (int i = 0; i < CBackupTimeTestTabCtrl::kPages; ++i)
                {
                    Shown(d).Tabs().SelectPage(i);
                    velk::ui::CDialog& page = Page(d, i);
                    tables[kForms[i + 1]] += "# " + state + "\n" + velk_test::DialogControlTable(page);
                    // The window's rectangle comes in screen coordinates and has to be turned into
                    // the dialog's own before it can be compared with the tab's display area.
                    velk::ui::CRect placed;
                    page.GetWindowRect(&placed);
                    d.ScreenToClient(&placed);
                    EXPECT_EQ(placed, area) << "page " << i << " lies on the tab's display area";
                    // Pictures are taken in the first state alone; the other states are compared
                    // by their control tables.
                    if (pictures)
                    {
                        EXPECT_IMAGE_GOLDEN(
                            page.Grab(), "backup_time_" + std::to_string(kForms[i + 1]) + ".png",
                            velk::ui::test::SamplesOf({{183, 106, 50, 14}, {10, 90, 60, 10}}));
                    }
                }
            });
    };
    Station(2);
    note("not connected, two cabinets", true);
    // Station creates a manager again, so the one from the state before is deleted first.
    delete COperationManager::Get();
    Station(1);
    note("not connected, one cabinet", false);
    delete COperationManager::Get();
    Connect({kcBackupTimeTest, kcBackupTimeCheckConnected},
            {station_sim::PackedParameter(ftECU, 0, "EE0026", {24, 3, 1}),
             station_sim::PackedParameter(ftECU, 0, "EE0027", {5, 7}),
             station_sim::PackedParameter(ftECU, 0, "EE0028", {0})});
    note("connected with capability 41, one cabinet", false);
    for (const UINT form : kForms)
        EXPECT_GOLDEN(tables[form], "backup_time_" + std::to_string(form) + ".txt");
    // Going through the pages and cancelling must not bring up a message in any of the three
    // states, including the connected one, where the stop voltage shows no number.
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
}

} // namespace
