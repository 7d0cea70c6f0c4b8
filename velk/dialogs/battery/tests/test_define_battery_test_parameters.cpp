// The newer family's battery test parameters dialog on a station held in memory (an IDB open, no
// link) and on the station simulator: the month lists and their moves, what the mode enables, OK's
// checks and the record it writes, the entry by station and node, the automation entry by run style
// with the rules a store without a window keeps, the forms as they stand, and help.
#include "battery_test_fixture.h"

#include "velk/dialogs/battery/define_battery_test_parameters.h"
#include "velk/resources/battery_test_resources.h"

#include "kolm/dbh/elements/element_numbers.h"
#include "kolm/protocol/signal_catalogue.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include "platform/ui/controls.h"
#include "platform/ui/date_time_ctrl.h"
#include "platform/ui/input.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_script.h"

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using velk::ui::COleDateTime;
using Dialog = CDefineBatteryTestParameters;
using Block = VelkDefineBatteryTestParameters_Run;

// Opening of the box shown when automation values fail their range checks. The tests append a line
// for each failed check, each ended by a line break, and compare with this opening alone when
// nothing but the time is wrong.
constexpr const char* kValuesWrong =
    "Supplied automation parameters were not correct ! \r\n\r\nThe dialog will be "
    "opened with default values from IDB.\r\n\r\nThe following parameters were "
    "not correct:\r\n";

// Runs the dialog through scripts: a test queues a function, opens the dialog, and the function
// works the controls while the dialog is up. The record last put into the station is kept in
// `stored`, so a refusal can be proved by comparing it with what Stored() reads back.
class BatteryTestParametersTest : public battery_test_test::BatteryTestFixture
{
protected:
    void TearDown() override
    {
        // Scripts, the box presenter and the registrant binding are not members of the fixture, so
        // they would outlive the test and act in the next one. They are put back before the base
        // class tears the station down.
        velk::ui::ClearScripts();
        velk::SetMessageBoxPresenter(velk::ui::PresentMessageBox);
        operation::BindRegistrant(Dialog::kClassName, nullptr);
        BatteryTestFixture::TearDown();
    }
    // Binds the dialog's registrant and updates the operation manager, which lets the registrant
    // add its entry. The assertion leaves this function alone on failure; the calling test goes
    // on.
    static void Offer()
    {
        ASSERT_TRUE(operation::BindRegistrant(Dialog::kClassName, &Dialog::InitOperations));
        COperationManager::Get()->Update();
    }
    // The cast is to a reference, so a script that meets a dialog of another class throws instead
    // of reading the wrong object.
    static Dialog& Shown(velk::ui::CDialog& d) { return dynamic_cast<Dialog&>(d); }
    static velk::ui::CListBox& List(velk::ui::CDialog& d, int id)
    {
        return *dynamic_cast<velk::ui::CListBox*>(d.GetDlgItem(id));
    }
    // Highlights the months of the box.
    static void Highlight(velk::ui::CDialog& d, int id, std::initializer_list<const char*> months)
    {
        // Old highlights are cleared first, so a following move takes the named months and no
        // others.
        velk::ui::CListBox& box = List(d, id);
        for (int i = 0; i < box.GetCount(); ++i)
            box.SetSel(i, FALSE);
        // The match has to be exact, since "1" is also the beginning of "10", "11" and "12". Each
        // named month must stand in the box at that moment, because the index found is used
        // unchecked.
        for (const char* month : months)
            box.SetSel(box.FindStringExact(-1, month), TRUE);
    }
    static void SelectMode(velk::ui::CDialog& d, const char* text)
    {
        // Setting the selection from code sends no change notification, so the one a user's choice
        // would cause is sent by hand. Without it the dialog would not enable or disable the
        // month, day and time controls.
        auto* mode = dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_BTP_MODE));
        mode->SetCurSel(mode->FindStringExact(-1, text));
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BTP_MODE, CBN_SELCHANGE), LPARAM(mode->GetSafeHwnd()));
    }
    static void SetTime(velk::ui::CDialog& d, int hours, int minutes)
    {
        auto* picker = dynamic_cast<velk::ui::CDateTimeCtrl*>(d.GetDlgItem(IDC_BTP_START_TIME));
        // The date is a filler the picker needs; the record keeps hours and minutes.
        ASSERT_TRUE(picker->SetTime(COleDateTime(9999, 1, 1, hours, minutes, 0)));
    }
    // The dialog from the menu with `drive` run inside it, then closed if still open; the boxes noted.
    void Run(const std::function<void(velk::ui::CDialog&)>& drive, int boxCount = 4)
    {
        // The note taking and the script have to be in place before Operate, which opens the
        // dialog and returns when it has closed.
        velk::ui::NoteMessageBoxes(boxes, boxCount);
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                drive(d);
                // A dialog that refused OK is still open here. Cancelling it lets Operate return,
                // and the check avoids a click on a dialog that has already ended.
                if (!Shown(d).HasEnded())
                    d.ClickDlgButton(IDCANCEL);
            });
        Dialog::Operate(kolm);
        // Drops a script no dialog has used, so it cannot run in a later one.
        velk::ui::ClearScripts();
    }

    // Texts of the message boxes in the order shown. A test that runs the dialog for many rows
    // empties it before each run.
    std::vector<std::string> boxes;
};

// ---- Rules without a window ----

TEST(BatteryTestParametersRules, TheDayMustBeInEveryChosenMonth)
{
    // One chosen month that lacks the day is enough for a refusal: 31 with {1, 11} fails on
    // November although January has it. February counts as 28 days, so 29 is refused there
    // whatever the year. An empty choice has its own text, even with a day as harmless as 1.
    struct
    {
        int day;
        std::vector<int> months;
        const char* refusal;
    } rows[] = {
        {31, {2}, "Selected Date is not correct"},
        {30, {2}, "Selected Date is not correct"},
        {29, {2}, "Selected Date is not correct"},
        {28, {2}, nullptr},
        {29, {4}, nullptr},
        {31, {4}, "Selected Date is not correct"},
        {31, {1, 3, 12}, nullptr},
        {31, {1, 11}, "Selected Date is not correct"},
        {30, {6, 9, 11}, nullptr},
        {1, {}, "No Battery test month is selected"},
    };
    for (const auto& r : rows)
    {
        // A null result means the day is accepted; it is compared as an empty text.
        const char* refusal = Dialog::DayRefusal(r.day, r.months);
        EXPECT_STREQ(refusal != nullptr ? refusal : "", r.refusal != nullptr ? r.refusal : "") << r.day;
    }
}

TEST(BatteryTestParametersRules, TheValidMonthEntriesNameTheMonthsOnceAscending)
{
    BatteryTestParameters record;
    // Of the twelve entries 0, 13, -1 and 99 are no months, and 3 and 12 come twice. That leaves
    // 1, 2, 3, 5, 7 and 12, sorted although the record holds them unsorted.
    const int entries[] = {12, 0, 3, 13, 3, -1, 1, 7, 12, 99, 2, 5};
    std::copy(std::begin(entries), std::end(entries), record.months);
    record.noOfMonths = 12;
    EXPECT_EQ(Dialog::SelectedMonths(record), (std::vector<int>{1, 2, 3, 5, 7, 12}));
    // The first three entries are 12, 0 and 3; the 0 falls out and the other two are sorted.
    record.noOfMonths = 3;
    EXPECT_EQ(Dialog::SelectedMonths(record), (std::vector<int>{3, 12})) << "only the counted entries";
    // The record has room for twelve entries, so a count of 40 must not lead the reading past the
    // array. The result is the same six months as with a count of 12.
    record.noOfMonths = 40;
    EXPECT_EQ(Dialog::SelectedMonths(record).size(), 6u) << "a count past the list reads the list";
}

// ---- The dialog ----

TEST_F(BatteryTestParametersTest, TheRecordsMonthsStandUnderSelectedAndMovesKeepBothListsAscending)
{
    // The fixture's record holds months 3 and 7, which is where the lists below start.
    Station();
    Run(
        [&](velk::ui::CDialog& d)
        {
            EXPECT_EQ(d.GetWindowText(), "Define Battery Test Parameters");
            EXPECT_EQ(Items(d, IDC_BTP_SELECTED), "3,7");
            EXPECT_EQ(Items(d, IDC_BTP_NOT_SELECTED), "1,2,4,5,6,8,9,10,11,12");
            // The months are highlighted out of order to show that the move sorts them by number.
            // Sorted as text, 10 and 12 would stand before 3.
            Highlight(d, IDC_BTP_NOT_SELECTED, {"12", "1", "10"});
            d.ClickDlgButton(IDC_BTP_TO_SELECTED);
            EXPECT_EQ(Items(d, IDC_BTP_SELECTED), "1,3,7,10,12");
            EXPECT_EQ(Items(d, IDC_BTP_NOT_SELECTED), "2,4,5,6,8,9,11");
            // Months moved back return to their places between the others, not to the end of the
            // list.
            Highlight(d, IDC_BTP_SELECTED, {"3", "12"});
            d.ClickDlgButton(IDC_BTP_TO_NOT_SELECTED);
            EXPECT_EQ(Items(d, IDC_BTP_SELECTED), "1,7,10");
            EXPECT_EQ(Items(d, IDC_BTP_NOT_SELECTED), "2,3,4,5,6,8,9,11,12");
            // A double-click moves every highlighted month of its box, not only the one clicked.
            Highlight(d, IDC_BTP_SELECTED, {"1", "10"});
            // The notification is sent as the list box would send it, with the highlights already
            // set, so the handler sees two highlighted months.
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BTP_SELECTED, LBN_DBLCLK),
                          LPARAM(List(d, IDC_BTP_SELECTED).GetSafeHwnd()));
            EXPECT_EQ(Items(d, IDC_BTP_SELECTED), "7");
            Highlight(d, IDC_BTP_NOT_SELECTED, {"2", "11"});
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BTP_NOT_SELECTED, LBN_DBLCLK),
                          LPARAM(List(d, IDC_BTP_NOT_SELECTED).GetSafeHwnd()));
            EXPECT_EQ(Items(d, IDC_BTP_SELECTED), "2,7,11");
            EXPECT_EQ(Items(d, IDC_BTP_NOT_SELECTED), "1,3,4,5,6,8,9,10,12");
            // Nothing has been stored up to here, so the record still names 3 and 7 and all the
            // moves above are dropped.
            d.ClickDlgButton(IDC_BTP_RESET);
            EXPECT_EQ(Items(d, IDC_BTP_SELECTED), "3,7") << "Reset reads the record again";
            EXPECT_EQ(Items(d, IDC_BTP_NOT_SELECTED), "1,2,4,5,6,8,9,10,11,12");
        });
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
}

TEST_F(BatteryTestParametersTest, OkChecksInEveryModeAndWritesTheRecord)
{
    // The rows stand on both sides of each limit: 10080 minutes and 100 percent pass while 10081
    // and 101 fail, 00:01 passes while 00:00 fails, and days 0 and 32 fall outside 1 to 31. Each
    // refused row expects exactly one box and a dialog that stays open.
    struct
    {
        std::vector<int> months; // the record's
        const char* day;
        int hours, minutes;
        const char* backup;
        const char* health;
        const char* refusal; // null: stored
    } rows[] = {
        {{2}, "31", 2, 30, "30", "80", "Selected Date is not correct"},
        {{2, 5}, "30", 2, 30, "30", "80", "Selected Date is not correct"},
        {{4}, "29", 2, 30, "30", "80", nullptr},
        {{4}, "31", 2, 30, "30", "80", "Selected Date is not correct"},
        {{}, "15", 2, 30, "30", "80", "No Battery test month is selected"},
        {{3}, "15", 0, 0, "30", "80", "Battery test time must be > 00:00 h"},
        {{3}, "15", 0, 1, "10080", "100", nullptr},
        {{3}, "15", 2, 30, "10081", "80", "Please enter an integer between 0 and 10080."},
        {{3}, "15", 2, 30, "0", "101", "Please enter an integer between 0 and 100."},
        {{3}, "0", 2, 30, "30", "80", "Please enter an integer between 1 and 31."},
        {{3}, "32", 2, 30, "30", "80", "Please enter an integer between 1 and 31."},
    };
    Station();
    // The month, day and time controls are disabled in two of the three modes, yet their checks
    // hold in all of them. The eleven rows therefore run three times with the same results, 33
    // runs in all.
    for (const char* mode : {"Automatic", "Configured", "Disabled"})
        for (const auto& r : rows)
        {
            SCOPED_TRACE(std::string(mode) + " " + r.day + " " + ::testing::PrintToString(r.months));
            // The starting record has day 1 and time 05:05, values no accepted row writes. An OK
            // that stored nothing would thus show up as a difference.
            stored = Record(1, 1, r.months, 5, 5);
            ASSERT_EQ(kolm->SetKolm_BatteryTestParameters(stored), srOK);
            boxes.clear();
            bool ended = false;
            Run(
                [&](velk::ui::CDialog& d)
                {
                    SelectMode(d, mode);
                    d.SetDlgItemText(IDC_BTP_BACKUP_TIME, r.backup);
                    d.SetDlgItemText(IDC_BTP_HEALTH, r.health);
                    d.SetDlgItemText(IDC_BTP_START_DAY, r.day);
                    SetTime(d, r.hours, r.minutes);
                    d.ClickDlgButton(IDOK);
                    // Read inside the script, because the dialog is gone once Run returns.
                    ended = Shown(d).HasEnded();
                });
            EXPECT_EQ(ended, r.refusal == nullptr);
            EXPECT_EQ(boxes, r.refusal ? std::vector<std::string>{r.refusal} : std::vector<std::string>{});
            // For a refused row the expected record stays this copy of the one put in before the
            // run.
            BatteryTestParameters written = stored;
            if (r.refusal == nullptr)
            {
                // The modes are stored by number: Automatic as 0, Configured as 1 and Disabled as
                // 2. The day, months and time are written in all three modes.
                written = Record(std::string(mode) == "Automatic"    ? 0
                                 : std::string(mode) == "Configured" ? 1
                                                                     : 2,
                                 std::atoi(r.day), r.months, r.hours, r.minutes);
                written.minimumBackupTime = std::atoi(r.backup);
                written.minimumStateOfHealth = std::atoi(r.health);
            }
            EXPECT_EQ(Text(Stored()), Text(written));
            // The time is one number with the hours in the upper byte: 02:30 becomes 2 x 256 + 30
            // = 542, and 00:01 becomes 1.
            EXPECT_EQ(Stored().testStartTime, written.testStartTime) << "hours x 256 + minutes";
        }
}

TEST_F(BatteryTestParametersTest, TheMonthsDayAndTimeAreEnabledOnlyForTheConfiguredMode)
{
    // The control tables of all three modes are gathered into one text and compared with one
    // golden file, so the order of the modes in the loop is part of the expected result.
    std::string tables;
    Station();
    Run(
        [&](velk::ui::CDialog& d)
        {
            for (const char* mode : {"Automatic", "Configured", "Disabled"})
            {
                SelectMode(d, mode);
                for (const int id :
                     {IDC_BTP_SELECTED, IDC_BTP_NOT_SELECTED, IDC_BTP_START_DAY, IDC_BTP_START_TIME})
                    EXPECT_EQ(d.GetDlgItem(id)->IsWindowEnabled(), std::string(mode) == "Configured")
                        << mode << " " << id;
                tables += std::string("# ") + mode + "\n" + velk_test::DialogControlTable(d) +
                          ItemLines(d, {IDC_BTP_MODE, IDC_BTP_SELECTED, IDC_BTP_NOT_SELECTED});
                // The picture is taken in the one mode where the lists, the day and the time are
                // all enabled.
                if (std::string(mode) == "Configured")
                {
                    EXPECT_IMAGE_GOLDEN(
                        d.Grab(), "battery_test_6107.png",
                        velk::ui::test::SamplesOf(
                            {{7, 126, 70, 66}, {135, 180, 70, 10}, {88, 138, 36, 14}, {77, 202, 58, 14}}));
                }
            }
            auto* mode = dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_BTP_MODE));
            ASSERT_EQ(mode->GetCount(), 3) << "\"Unknown\" is not offered";
        });
    EXPECT_GOLDEN(tables, "battery_test_6107.txt");
}

TEST_F(BatteryTestParametersTest, TheEntryByRevisionUnitsAndController)
{
    // The first row meets all conditions. From the third row on, each changes one of them, the
    // revision, the unit letter, the battery or the cabinet type, and loses the entry ("-"). The
    // second row has no controller: it keeps the entry, but it reads D2 where the first row has
    // E2.
    struct
    {
        OMS_kolm_struct_rev_type rev;
        char bfu;
        bool battery;
        int cabinetType;
        DWORD controller;
        const char* entry;
    } rows[] = {
        {oms_kolm_struct_rev_33_0, 'E', true, ctJokaRUS, 1, "E2"},
        {oms_kolm_struct_rev_33_0, 'E', true, ctJokaRUS, 0, "D2"},
        {oms_kolm_struct_rev_32_0, 'E', true, ctJokaRUS, 1, "-"},
        {oms_kolm_struct_rev_33_0, 'P', true, ctJokaRUS, 1, "-"},
        {oms_kolm_struct_rev_33_0, 0, true, ctJokaRUS, 1, "-"},
        {oms_kolm_struct_rev_33_0, 'E', false, ctJokaRUS, 1, "-"},
        {oms_kolm_struct_rev_33_0, 'E', true, ctFuvo, 1, "-"},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(::testing::Message() << r.rev << " " << r.bfu << r.battery << " " << r.cabinetType);
        // A fresh set of options for each row, so no setting is carried over from the row before.
        Options o;
        o.rev = r.rev;
        o.bfu = r.bfu;
        o.battery = r.battery;
        o.cabinetType = r.cabinetType;
        o.controller = r.controller;
        Station(o);
        Offer();
        // Offer has already updated once. This second update would leave a second entry or popup
        // header in the counts below if registering added to what is there.
        COperationManager::Get()->Update();
        EXPECT_EQ(EntryOf(kolm, ID_DEFINE_BATTERY_TEST_PARAMETERS), r.entry);
        int entries = 0;
        int headers = 0;
        for (int i = 0; i < kolm->GetNoOfOperations(); ++i)
        {
            entries += kolm->GetOperationNameID(i) == ID_DEFINE_BATTERY_TEST_PARAMETERS;
            headers += kolm->GetOperationNameID(i) == ID_DEFINE_POPUP;
        }
        EXPECT_EQ(entries, std::string(r.entry) == "-" ? 0 : 1);
        EXPECT_LE(headers, 1);
        // Unbound after each row, so the next row's station is built without this dialog's
        // registrant and Offer binds it anew.
        operation::BindRegistrant(Dialog::kClassName, nullptr);
    }
}

TEST_F(BatteryTestParametersTest, AutomationByRunStyleKeepsTheDialogsRulesWithoutAWindow)
{
    Station();
    Offer();
    // The values are backup time, state of health, mode, start day, months and start time. Of the
    // months 11, 0, 2, 14 and 2, the record keeps 2 and 11, and "0415" becomes 04:15.
    const Block valid{600, 90, 1, 20, {11, 0, 2, 14, 2, 0, 0, 0, 0, 0, 0, 0}, "0415"};
    // Every value check broken, each line in its order; 2460 fails without a line of its own.
    const Block invalid{10081, 101, 3, 32, {1}, "2460"};
    // Everything but the time is in range, so the box holds the opening text with no line under
    // it.
    const Block badTime{600, 90, 1, 20, {1}, "2460"};
    const std::string lines =
        std::string(kValuesWrong) +
        "Minimum backup time is out of range.\r\nMinimum state of health is out of range.\r\n"
        "Test mode is out of range.\r\nTest start day is out of range.\r\n";
    // What the window refuses is refused without one too.
    const auto refused = [](const char* line) { return std::string(kValuesWrong) + line + "\r\n"; };
    // Values out of range open the dialog in styles 1 and 2, but in style 0 they are refused
    // without a window. A day, month or time that fails the checks OK makes is refused with no
    // window in style 2 as well. Day 0 passes the range check and is then refused as a date, even
    // in mode 0.
    struct
    {
        int style;
        Block block;
        int windows;
        std::string box;    // empty: none
        std::string stored; // empty: the record stays
    } rows[] = {
        {0, valid, 0, "", "600 90 1 20 [2,11] 04:15"},
        {2, valid, 0, "", "600 90 1 20 [2,11] 04:15"},
        {0, invalid, 0, lines, ""},
        {1, invalid, 1, lines, ""},
        {2, invalid, 1, lines, ""},
        {2, badTime, 1, kValuesWrong, ""},
        {0, Block{600, 90, 0, 0, {3}, "0415"}, 0, refused("Selected Date is not correct"), ""},
        {2, Block{600, 90, 0, 31, {4, 5}, "0415"}, 0, refused("Selected Date is not correct"), ""},
        {2, Block{600, 90, 0, 10, {0, 13, -1}, "0415"}, 0, refused("No Battery test month is selected"), ""},
        {0, Block{600, 90, 2, 10, {5}, "0000"}, 0, refused("Battery test time must be > 00:00 h"), ""},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(::testing::Message() << "style " << r.style << " day " << r.block.testStartDay);
        // Each row starts from the same record, so a row that stores cannot make the next one look
        // stored too.
        stored = Record(1, 15, {3, 7});
        ASSERT_EQ(kolm->SetKolm_BatteryTestParameters(stored), srOK);
        std::vector<std::string> texts;
        std::vector<unsigned> flags;
        // This presenter keeps the box type as well as the text, because the icon is checked
        // below. It answers IDOK itself, so no box waits for a user.
        velk::SetMessageBoxPresenter(
            [&](const char* text, const char*, unsigned type, unsigned)
            {
                texts.push_back(text);
                flags.push_back(type);
                return IDOK;
            });
        int windows = 0;
        std::string selected;
        // Counts the windows and cancels at once, so whatever is stored comes from the automation
        // request and not from the window.
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                ++windows;
                selected = Items(d, IDC_BTP_SELECTED);
                d.ClickDlgButton(IDCANCEL);
            });
        // The result of this first call is thrown away, so the second call returns just what the
        // request logged.
        NewErrors();
        Request(ID_DEFINE_BATTERY_TEST_PARAMETERS, kolm, "", r.style, r.block);
        const std::string errors = NewErrors();
        // Restored inside the loop, since the presenter above refers to this row's local lists,
        // which end with the row.
        velk::SetMessageBoxPresenter(velk::ui::PresentMessageBox);
        velk::ui::ClearScripts();
        EXPECT_EQ(windows, r.windows);
        if (windows != 0)
        {
            // Both blocks that open a window name month 1, so finding 3 and 7 shows that the wrong
            // values were replaced by the record's.
            EXPECT_EQ(selected, "3,7") << "the IDB's values";
        }
        // With styles 1 and 2 the texts must match exactly, including no box at all for a valid
        // block. Style 0 is judged by the error log instead, and a box that does appear must carry
        // the information icon.
        if (r.style != 0)
        {
            EXPECT_EQ(texts, r.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{r.box});
        }
        if (!r.box.empty() && r.style == 0)
        {
            EXPECT_NE(errors.find("The following parameters were not correct:"), std::string::npos)
                << "logged";
            if (!flags.empty())
            {
                EXPECT_EQ(flags.front(), unsigned(MB_ICONINFORMATION));
            }
        }
        // An empty expectation means the record must still be the one put in at the top of the
        // loop.
        EXPECT_EQ(Text(Stored()), r.stored.empty() ? Text(stored) : r.stored);
    }
}

TEST_F(BatteryTestParametersTest, RunStyleOneOpensWithTheAutomationValuesAndItsOkRefusesDayZero)
{
    Station();
    Offer();
    std::vector<std::string> seen;
    velk::ui::NoteMessageBoxes(boxes, 4);
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            // Backup time, day, months and start time as the window shows them on opening. The day
            // 0 from the block is shown as it came, and months 12 and 1 appear sorted.
            seen.push_back(std::string(d.GetDlgItemText(IDC_BTP_BACKUP_TIME).GetString()) + " " +
                           d.GetDlgItemText(IDC_BTP_START_DAY).GetString() + " " +
                           Items(d, IDC_BTP_SELECTED) + " " +
                           d.GetDlgItem(IDC_BTP_START_TIME)->GetWindowText().GetString());
            // Automation accepts day 0, but the window's own range starts at 1, so the first OK is
            // refused and the dialog stays open until the day is 9.
            d.ClickDlgButton(IDOK);
            EXPECT_FALSE(Shown(d).HasEnded());
            d.SetDlgItemText(IDC_BTP_START_DAY, "9");
            d.ClickDlgButton(IDOK);
            EXPECT_TRUE(Shown(d).HasEnded());
        });
    EXPECT_EQ(Request(ID_DEFINE_BATTERY_TEST_PARAMETERS, kolm, "", 1,
                      Block{45, 70, 0, 0, {12, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "2359"}),
              S_OK);
    EXPECT_EQ(seen, (std::vector<std::string>{"45 0 1,12 23:59"}));
    EXPECT_EQ(boxes, (std::vector<std::string>{"Please enter an integer between 1 and 31."}));
    // The mode, health and time come from the block and were not touched in the window; the day is
    // the one typed there.
    EXPECT_EQ(Text(Stored()), "45 70 0 9 [1,12] 23:59");
}

TEST_F(BatteryTestParametersTest, HelpByControlAndF1)
{
    Station();
    std::vector<std::string> opened = HelpOpened(
        {"137179.html", "72712.html", "72409.html", "72410.html", "72713.html", "72714.html", "72129.html"},
        [&]
        {
            Run(
                [&](velk::ui::CDialog& d)
                {
                    // The order of the controls is the order of the pages expected below. Labels
                    // mostly share the page of their field, but the label over the selected months
                    // opens the dialog's own page, as OK does.
                    AskHelp(d, {IDC_BTP_BACKUP_TIME_LABEL, IDC_BTP_BACKUP_TIME, IDC_BTP_HEALTH,
                                IDC_BTP_HEALTH_LABEL, IDC_BTP_START_DAY, IDC_BTP_START_DAY_LABEL,
                                IDC_BTP_MODE_LABEL, IDC_BTP_MODE, IDC_BTP_START_TIME, -1,
                                IDC_BTP_NOT_SELECTED, IDC_BTP_MONTH_LABEL, IDC_BTP_TO_NOT_SELECTED,
                                IDC_BTP_TO_SELECTED, IDC_BTP_SELECTED, IDC_BTP_SELECTED_LABEL, IDOK});
                    // The health field has a page of its own, 72409, yet F1 pressed in it opens
                    // the dialog's page. This is the last entry of the expected list.
                    velk::ui::SimulateKey(*d.GetDlgItem(IDC_BTP_HEALTH), VK_F1);
                });
        });
    EXPECT_EQ(opened,
              (std::vector<std::string>{"72712.html", "72712.html", "72409.html", "72409.html", "72410.html",
                                        "72410.html", "72713.html", "72713.html", "72714.html", "72714.html",
                                        "72129.html", "72129.html", "72129.html", "72129.html", "72129.html",
                                        "137179.html", "137179.html", "137179.html"}));
}

TEST_F(BatteryTestParametersTest, WithoutCapability62AConnectedStationGetsTheMessageAndNoDialog)
{
    Station();
    Offer();
    // Connected after the entry was offered, so what is tested is the check made when the dialog
    // is asked for, not the one for the menu.
    SetState(oms_kolm_velk_state_connected);
    // This script is expected to stay unused; finding it still pending proves that none of the
    // three attempts made a dialog.
    velk::ui::ScriptDialog([](velk::ui::CDialog& d) { d.ClickDlgButton(IDCANCEL); });
    velk::ui::NoteMessageBoxes(boxes, 2);
    // Three attempts follow, from the menu, in style 0 and in style 2, and two boxes are expected
    // from them in all.
    Dialog::Operate(kolm);
    Request(ID_DEFINE_BATTERY_TEST_PARAMETERS, kolm, "", 0, Block{600, 90, 1, 20, {5}, "0415"});
    Request(ID_DEFINE_BATTERY_TEST_PARAMETERS, kolm, "", 2, Block{600, 90, 1, 20, {5}, "0415"});
    EXPECT_EQ(velk::ui::PendingScripts(), 1) << "no dialog made";
    velk::ui::ClearScripts();
    const std::string text =
        "The Kolm is not capable of setting battery test parameters\r\nin connected state.\r\n";
    EXPECT_EQ(boxes, (std::vector<std::string>{text, text}));
    SetState(2);
    EXPECT_EQ(Text(Stored()), Text(stored));
}

// ---- Connected to the station simulator ----

class BatteryTestParametersConnectedTest : public BatteryTestParametersTest
{
protected:
    void Connect(std::vector<std::uint8_t> capabilities)
    {
        // The station's data is built first and the capabilities are set before connecting.
        Station();
        station.SetCapabilities(std::move(capabilities));
        ConnectStationHoldingTheIdb();
        // A fatal failure in the helper above returns from the helper alone, so it is asked for
        // here before going on.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(manager->GetVelk_State(), oms_kolm_velk_state_connected);
        // The objects are made anew for the connected state. This ends the life of the object
        // `kolm` pointed to, so the pointer is fetched again below, before a test uses it.
        manager->DeleteObjects();
        manager->CreateObjects();
        // The operation manager is reached through one Get(), so the old one is deleted before a
        // new one is created for the new objects.
        delete COperationManager::Get();
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
        kolm = manager->GetKolmObj();
        ASSERT_NE(kolm, nullptr);
    }
    static constexpr int kElement = dbh_element::BatteryTestParameters.Station();
};

TEST_F(BatteryTestParametersConnectedTest, OkWritesElement35AndTheIdbAndAFailedStoreKeepsTheDialogOpen)
{
    // The capability that allows setting the parameters while connected; the next test connects
    // without it.
    Connect({kcBatteryVariants});
    Run(
        [&](velk::ui::CDialog& d)
        {
            d.SetDlgItemText(IDC_BTP_START_DAY, "28");
            d.ClickDlgButton(IDOK);
            EXPECT_TRUE(Shown(d).HasEnded());
        });
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
    // The element has to arrive at the simulator, and the record in the IDB has to change with it.
    // Only the day differs from the fixture's record.
    EXPECT_EQ(station.Elements().count(kElement), 1u);
    EXPECT_EQ(Text(Stored()), "30 80 1 28 [3,7] 02:30") << "and the IDB";

    // From here on the simulator answers each element write with an illegal value, which the box
    // shows as the reason.
    station.SetResult(int(kolm::Signal::writeElement), int(srIllegalValue));
    bool open = false;
    Run(
        [&](velk::ui::CDialog& d)
        {
            d.SetDlgItemText(IDC_BTP_START_DAY, "27");
            d.ClickDlgButton(IDOK);
            // Noted before Run cancels the dialog that is still open.
            open = !Shown(d).HasEnded();
        });
    ClearErrorStatus();
    EXPECT_TRUE(open) << "a failed store is no OK";
    EXPECT_EQ(boxes, (std::vector<std::string>{"Unable to set Battery Test Parameters\r\n Illegal value"}));
    DisconnectStation();
}

TEST_F(BatteryTestParametersConnectedTest, WithoutCapability62TheConnectedStationIsNotAsked)
{
    Connect({});
    // A copy of all the station's elements, so the comparison at the end would reveal a write to
    // any of them.
    const std::map<int, station_sim::Bytes> before = station.Elements();
    // Were a dialog to open, this script would press OK, and the write would show in the elements
    // and in the IDB.
    velk::ui::ScriptDialog([](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); });
    velk::ui::NoteMessageBoxes(boxes, 1);
    Dialog::Operate(kolm);
    EXPECT_EQ(velk::ui::PendingScripts(), 1) << "no dialog made";
    velk::ui::ClearScripts();
    EXPECT_EQ(boxes,
              (std::vector<std::string>{
                  "The Kolm is not capable of setting battery test parameters\r\nin connected state.\r\n"}));
    EXPECT_EQ(station.Elements(), before);
    EXPECT_EQ(Text(Stored()), Text(stored));
    DisconnectStation();
}

} // namespace
