// The battery parameters dialog of the older family: its entry, the pages' controls by batteries,
// cabinets and revision, the tabs that keep a page refusing its values, the writes after OK to the
// batteries of each group's cabinet and to the cabinets, the automation entry and help.
#include "../../tests/define_fixture.h"

#include "velk/dialogs/battery/define_battery_parameters_dialog.h"
#include "velk/objects/units/battery.h"
#include "velk/objects/units/cabinet.h"
#include "velk/resources/battery_parameters_resources.h"
#include "velk/shell/common/cancel_dialog.h"

#include "kolm/protocol/signal_catalogue.h"

#include "general/user_info.h"
#include "platform/ui/input.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_script.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"

#include <QTimer>

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;

// One message box as the presenter saw it: its text and its type flags. The caption is dropped, so
// no test here can check it.
struct Box
{
    std::string text;
    unsigned flags;
};

// A test first builds its station with `Station`, may link it with `Connect`, then drives the
// dialog through `Open` or the fixture's `Request`. Afterwards it reads the result back from the
// unit objects with `Main` and `SystemVoltage`, and the messages with `TakeTexts`. `Station` can
// be called again within a test to start over with another layout.
class BatteryParametersTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        // The dialog's operations are bound by class name for this test and unbound with a null
        // function in `TearDown`, so the binding does not outlive the test.
        ASSERT_TRUE(operation::BindRegistrant(CDefineBatteryParametersDialog::kClassName,
                                              &CDefineBatteryParametersDialog::InitOperations));
        // Answers IDOK at once, so a message never waits for a user. The lambda holds `this`,
        // which is why `TearDown` must put the ordinary presenter back before the fixture is gone.
        velk::SetMessageBoxPresenter(
            [this](const char* text, const char*, unsigned type, unsigned)
            {
                shown.push_back({text, type});
                return IDOK;
            });
        // A second record beside `shown`: the class library's own prompts, such as the range
        // message for a number, end up in `prompts` and not with the presenter.
        velk::ui::NoteMessageBoxes(prompts, 20);
    }
    void TearDown() override
    {
        // Undone before the base class tears down: a script or presenter left behind would refer
        // to a test that has ended.
        velk::ui::ClearScripts();
        velk::SetMessageBoxPresenter(velk::ui::PresentMessageBox);
        operation::BindRegistrant(CDefineBatteryParametersDialog::kClassName, nullptr);
        DefineTest::TearDown();
    }

    // What `Station` builds. The defaults give four batteries in two cabinets with a BFU, and a
    // test changes just the members its case is about. `cabinetOf`, and `indexes` when it is
    // filled, need at least `batteries` entries, since they are read by position without a check.
    struct Layout
    {
        int batteries = 4; // 0 and 1 in cabinet 0, 2 and 3 in cabinet 1 (by `cabinetOf`)
        std::vector<int> cabinetOf = {0, 0, 1, 1};
        int cabinets = 2;
        bool bdm = false;
        bool bfu = true;
        int cabinetType = ctBolu;
        int powerSystem = pst230VACNoBackup_1;
        OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0;
        int chargingMode = 1;
        // The batteries' indexes, when not 0 to `batteries` - 1.
        std::vector<int> indexes;
        // The station's backup time test enabled, stopping at 23.5 V.
        bool backupTest = false;
    };
    // Valid values per battery: main 22.0 V plus a tenth per index.
    static idb_builder::ParameterValues BatteryValues(int index, int mode)
    {
        // Twelve parameters named EX0001 to EX0012, two zero bytes each until replaced below. The
        // eighth keeps its zeros.
        idb_builder::ParameterValues values;
        for (int n = 1; n <= 12; ++n)
            values.push_back({(n < 10 ? "EX000" : "EX00") + std::to_string(n), {0, 0}});
        // Two-byte levels are in tenths of a volt with the high byte first: {0, 216} is 21.6 V.
        values[0].second = {0, 216};
        // The main level tells the batteries apart: battery 0 reads 220 and battery 2 reads 222,
        // shown as 22.2. The sum must fit one byte, so the scheme holds up to index 35.
        values[1].second = {0, BYTE(220 + index)};
        values[2].second = {0, 250};
        values[3].second = {0, 57};
        values[4].second = {0, 5};
        // The charging mode from the layout, the same for every battery built. It is read back as
        // `field6` of `BatteryParams`.
        values[5].second = {BYTE(mode)};
        values[6].second = {0};
        values[8].second = {0, 30};
        values[9].second = {4};
        values[10].second = {6};
        values[11].second = {16, 3, 9};
        return values;
    }
    void Station(const Layout& layout)
    {
        // A test that loops over layouts comes here with the manager of the previous round still
        // standing. It goes first, before the station under it is replaced; in the first round
        // there may be nothing to delete.
        delete COperationManager::Get();
        std::vector<std::tuple<int, int, char>> units = {{ftDX, 0, 'E'}};
        if (layout.bfu)
            units.push_back({ftBFU, 0, 'E'});
        if (layout.bdm)
            units.push_back({ftBDM, 0, 'E'});
        std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters;
        // Turns a position in the layout into the battery's index. With `indexes` {2, 3}, position
        // 0 is battery 2; with none, position and index are the same.
        const auto indexOf = [&layout](int i) { return layout.indexes.empty() ? i : layout.indexes[i]; };
        for (int i = 0; i < layout.batteries; ++i)
        {
            units.push_back({ftBATTERY, indexOf(i), 'E'});
            // The values follow the index and not the position, so a lone battery 2 has the same
            // 22.2 V as in a full station.
            parameters[{ftBATTERY, indexOf(i)}] = BatteryValues(indexOf(i), layout.chargingMode);
        }
        for (int i = 0; i < layout.cabinets; ++i)
            units.push_back({ftCABINET, i, 'E'});
        // The units and their parameters must be in the IDB before batteries are placed, voltages
        // set and objects created from it.
        HoldStation(layout.cabinetType, layout.powerSystem, layout.rev, UnitsOf(units), nullptr, parameters);
        // `cabinetOf` is looked up by position while the unit is named by its index. The position
        // is passed along as the last argument too, so two batteries of one cabinet do not get the
        // same place.
        for (int i = 0; i < layout.batteries; ++i)
            Place(ftBATTERY, indexOf(i), BYTE(layout.cabinetOf[i]), 0, 0, BYTE(i));
        // The IDB keeps system voltages from the revision that has them.
        for (int i = 0; i < layout.cabinets && layout.rev >= oms_kolm_struct_rev_11_0; ++i)
            ASSERT_EQ(app->SetSystemVoltage(27.0f + 0.2f * i, i), srOK);
        // Objects are made once the IDB is filled, because the backup time test below is read and
        // written through the Kolm object.
        manager->CreateObjects();
        BatteryBackupTimeTestParameters test;
        // The IDB keeps the backup time test from revision 94.
        if (layout.rev >= oms_kolm_struct_rev_12_0 &&
            manager->GetKolmObj()->GetBatteryBackupTimeTestParameters(test) == srOK)
        {
            // Written in both directions, so a layout without the test has it switched off
            // whatever the IDB started with.
            test.testEnabled = layout.backupTest ? 1 : 0;
            // In millivolts: 23500 is the 23.5 V from which the voltage page measures its distance
            // to the main level.
            test.stopVoltage = 23500;
            ASSERT_EQ(manager->GetKolmObj()->SetBatteryBackupTimeTestParameters(test), srOK);
        }
        // Errors noted while building are dropped, so a later check does not meet them.
        ClearErrorStatus();
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
        // Fetched anew for each station, as the earlier object went with the earlier layout. An
        // ASSERT that fails above leaves only this function, not the test that called it.
        kolm = manager->GetKolmObj();
        ASSERT_NE(kolm, nullptr);
        // Messages from the building are not the dialog's. From here on `shown` holds what the
        // test itself brings about.
        shown.clear();
    }

    // Connected to the station, which keeps system voltages, battery parameters and in-service dates.
    void Connect()
    {
        // The capabilities are set before the link comes up, so the connection starts with them in
        // place.
        station.SetCapabilities({kcSystemVoltage, kcBatteryParameters, kcBatteryInServiceDate});
        ConnectStationHoldingTheIdb();
        ASSERT_FALSE(HasFatalFailure());
        // The objects are made again now that the link is up, and `kolm` must be fetched again
        // after that: the pointer `Station` stored belongs to the deleted set.
        manager->DeleteObjects();
        manager->CreateObjects();
        kolm = manager->GetKolmObj();
    }

    // The menu callback with `script` driving the dialog; a dialog the script left open is cancelled,
    // and the test fails, rather than waiting for ever.
    void Open(std::function<void(CDefineBatteryParametersDialog&)> script)
    {
        // The script is registered before the dialog is started, because `Operate` does not return
        // until the dialog has ended.
        velk::ui::ScriptDialog(
            [script](velk::ui::CDialog& d)
            {
                // The cast to a reference throws if some other dialog appears, so a script never
                // runs against the wrong class.
                auto& dialog = dynamic_cast<CDefineBatteryParametersDialog&>(d);
                script(dialog);
                // An ASSERT failing inside a script returns from the script alone and leaves the
                // dialog open. That case also ends up in the failure and the cancel below.
                if (dialog.HasEnded())
                    return;
                ADD_FAILURE() << "the script left the dialog open";
                dialog.ClickDlgButton(IDCANCEL);
            });
        CDefineBatteryParametersDialog::Operate(kolm);
        // When no dialog opened, the script is still waiting. Clearing it keeps it from running on
        // a dialog opened later in the test.
        velk::ui::ClearScripts();
    }

    // The main disconnect level the battery object reports, in tenths of a volt: 220 stands for
    // 22.0 V. `battery` is the unit's index, so with batteries 2 and 3 alone the calls are
    // `Main(2)` and `Main(3)`.
    WORD Main(int battery)
    {
        BatteryParams params;
        EXPECT_EQ(manager->GetBatteryObj(battery)->GetBatteryParameters(params), srOK);
        return params.field2;
    }
    // The cabinet's system voltage in volts. It starts from zero, so a failed read is reported by
    // the status check and does not return an undefined number.
    float SystemVoltage(int cabinet)
    {
        float volts = 0.0f;
        EXPECT_EQ(manager->GetCabinetObj(cabinet)->GetSystemVoltage(volts), srOK);
        return volts;
    }
    // Hands over the messages and empties the record, so the next check sees just what came after
    // it. Tests that go through several cases or steps depend on this.
    std::vector<std::string> TakeTexts()
    {
        std::vector<std::string> texts;
        for (const Box& box : shown)
            texts.push_back(box.text);
        shown.clear();
        return texts;
    }

    // Not owned: it points into the manager's objects and has to be fetched again whenever those
    // are deleted and created.
    CKolm_Obj* kolm = nullptr;
    std::vector<Box> shown;
    std::vector<std::string> prompts;
};

// Puts the whole text in place at once, with no keystrokes and no focus. The page judges it when a
// tab is left or OK is clicked; tests that depend on the field entered last call `Focus` as well.
void Type(velk::ui::CDialog& page, int id, const char* text)
{
    page.GetDlgItem(id)->SetWindowText(text);
}

// Clicks the middle of the tab as a user would and does not select the page by a call, so the page
// being left can refuse its values and keep its tab.
void ClickTab(CDefineBatteryParametersDialog& d, int tab)
{
    RECT place{};
    ASSERT_TRUE(d.Tabs().GetItemRect(tab, &place));
    velk::ui::SimulateClick(d.Tabs(),
                            velk::ui::CPoint((place.left + place.right) / 2, (place.top + place.bottom) / 2));
}

// The field the technician entered last, as its edit tells its page.
void Focus(velk::ui::CDialog& page, int id)
{
    // The notification goes straight to the page with no control handle, so the window focus
    // itself does not move.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_SETFOCUS), 0);
}

// The entry needs three things at once: revision 11_0 or later, a BFU or a BDM, and a cabinet type
// of the older family. Each case other than the default departs from it in the one thing it is
// named after, apart from the BDM case, which takes the BFU away to show that a BDM is enough.
TEST_F(BatteryParametersTest, TheEntryStandsByRevisionUnitsAndFamily)
{
    struct Case
    {
        const char* name;
        Layout layout;
        std::string entry;
    };
    Layout rev83;
    rev83.rev = oms_kolm_struct_rev_10_9;
    Layout rev84;
    rev84.rev = oms_kolm_struct_rev_11_0;
    Layout none;
    none.bfu = false;
    // Copied from `none`, so the BDM stands without a BFU beside it.
    Layout bdm = none;
    bdm.bdm = true;
    Layout newer;
    newer.cabinetType = ctKevoRUG;
    const Case cases[] = {
        {"BFU", Layout{}, "E2"},       {"revision 83", rev83, "-"}, {"revision 84", rev84, "E2"},
        {"no BFU, no BDM", none, "-"}, {"a BDM", bdm, "E2"},        {"newer family", newer, "-"},
    };
    for (const Case& c : cases)
    {
        Station(c.layout);
        // Asks the manager that `Station` has just created to bring the entry up to date, before
        // its state is read.
        COperationManager::Get()->Update();
        EXPECT_EQ(EntryOf(kolm, ID_DEFINE_BATTERY_PARAMETERS), c.entry) << c.name;
    }
}

// Writes the controls of the dialog and its pages as text for every layout and compares the whole
// with one golden file. A change to one layout's controls therefore shows under that layout's "=="
// heading.
TEST_F(BatteryParametersTest, ThePagesControlsByBatteriesCabinetsAndRevision)
{
    struct Case
    {
        const char* name;
        Layout layout;
    };
    Layout none;
    none.batteries = 0;
    Layout one;
    one.batteries = 1;
    one.cabinets = 1;
    Layout two;
    two.batteries = 2;
    two.cabinets = 1;
    Layout bdm = one;
    bdm.bdm = true;
    Layout rev93 = one;
    rev93.rev = oms_kolm_struct_rev_11_9;
    Layout minus48;
    minus48.powerSystem = pstMinus48VDC_9;
    const Case cases[] = {
        {"no battery", none},
        {"one battery", one},
        {"two batteries in one cabinet", two},
        {"four batteries in two cabinets", Layout{}},
        {"a BDM", bdm},
        {"revision 93", rev93},
        {"-48 VDC: no cabinets", minus48},
    };
    std::string forms;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Station(c.layout);
        forms += std::string("== ") + c.name + "\n";
        Open(
            [&](CDefineBatteryParametersDialog& d)
            {
                forms += Controls(d);
                for (int tab = 0; tab < CBatteryParametersTabCtrl::kPageCount; ++tab)
                {
                    // The station's values are valid in these layouts, so no page refuses and each
                    // tab opens in turn. The check after the click would show a page that held its
                    // tab.
                    ClickTab(d, tab);
                    EXPECT_EQ(d.Tabs().GetCurrentPage(), tab);
                    forms += "-- " + std::string(d.Tabs().GetItemText(tab).GetString()) + "\n" +
                             Controls(*d.Tabs().Page(tab), false, true);
                }
                d.ClickDlgButton(IDCANCEL);
            });
        EXPECT_EQ(TakeTexts(), std::vector<std::string>{});
    }
    // A picker without a date of the station's shows today.
    const velk::ui::COleDateTime today = velk::ui::COleDateTime::GetCurrentTime();
    for (const char* format : {"%Y-%m-%d", "%d/%m/%Y"})
    {
        // A local text that hides the fixture's message record of the same name within this loop.
        const std::string shown = today.Format(format).GetString();
        // The search goes on from the place just replaced. That ends, because the replacement text
        // holds no date that could be found again.
        for (size_t at = forms.find(shown); at != std::string::npos; at = forms.find(shown, at))
            forms.replace(at, shown.size(), "<today>");
    }
    EXPECT_TRUE(velk_test::MatchesGolden(forms, "define_battery_parameters_pages.txt"));
}

// Each page's picture with four batteries in two cabinets and with one battery, sampled in the empty
// part of every field shown, so that a field that moved, vanished or changed its state is seen.
TEST_F(BatteryParametersTest, ThePagesPictures)
{
    // One battery in one cabinet, where fields of the second group that are hidden give no sample
    // point.
    Layout one;
    one.batteries = 1;
    one.cabinets = 1;
    struct Case
    {
        const char* name;
        Layout layout;
        // Connected to a station that keeps in-service dates, whose pickers then open: the page
        // holding them alone.
        bool connected;
    };
    const Case cases[] = {{"four", Layout{}, false}, {"one", one, false}, {"connected", Layout{}, true}};
    for (const auto& [name, layout, connected] : cases)
    {
        SCOPED_TRACE(name);
        Station(layout);
        if (connected)
        {
            Connect();
            ASSERT_FALSE(HasFatalFailure());
        }
        Open(
            [&](CDefineBatteryParametersDialog& d)
            {
                // A connected case runs from tab 2 up to but not including 3, the one page with
                // the in-service dates. The others go through every page.
                for (int tab = connected ? 2 : 0;
                     tab < (connected ? 3 : CBatteryParametersTabCtrl::kPageCount); ++tab)
                {
                    // The page must be in front before its controls are looked at: a control on a
                    // page that is not shown does not count as visible and would give no sample.
                    ClickTab(d, tab);
                    velk::ui::CDialog& page = *d.Tabs().Page(tab);
                    // One point near the dialog's corner is always compared, even on a page that
                    // shows no field.
                    std::vector<QPoint> samples = {QPoint(1, 1)};
                    // Walks the page's template and not a list of ids kept here, so a field added
                    // to the template is sampled without a change to this test.
                    for (const velk::ui::DialogControl& row : page.GetTemplate()->controls)
                    {
                        velk::ui::CWnd* const control = page.GetDlgItem(row.id);
                        const bool edit = row.kind == velk::ui::ControlKind::kEdit;
                        if ((!edit && row.kind != velk::ui::ControlKind::kDateTimePicker) ||
                            !control->IsWindowVisible())
                            continue;
                        velk::ui::CRect place;
                        control->GetWindowRect(&place);
                        // The picture is of the whole dialog, so the field's place goes from
                        // screen coordinates to the dialog's and not to the page's.
                        d.ScreenToClient(&place);
                        // A picker's date is today's: its state shows in its arrow.
                        samples.push_back(QPoint(edit ? place.right - 5 : place.right - 13,
                                                 (place.top + place.bottom) / 2));
                    }
                    EXPECT_IMAGE_GOLDEN(d.Grab(),
                                        "define_battery_parameters_" + std::string(name) + "_" +
                                            std::to_string(tab) + ".png",
                                        samples);
                }
                d.ClickDlgButton(IDCANCEL);
            });
        // The link is taken down before another station could be built in its place.
        if (connected)
            DisconnectStation();
    }
}

TEST_F(BatteryParametersTest, APageRefusingItsValuesKeepsItsTabButWithoutBatteriesEveryTabOpens)
{
    Station(Layout{});
    Open(
        [&](CDefineBatteryParametersDialog& d)
        {
            // The comma makes this no number at all, which is told through the presenter and so
            // lands in `shown`.
            Type(d.Tabs().Voltages(), IDC_MAIN2, "23,8");
            ClickTab(d, 2);
            EXPECT_EQ(d.Tabs().GetCurrentPage(), 0);
            // The selected tab is checked beside the page: the click must not leave the strip
            // marking tab 2 while page 0 is still in front.
            EXPECT_EQ(d.Tabs().GetCurSel(), 0);
            Type(d.Tabs().Voltages(), IDC_MAIN2, "23.8");
            // The main level is a number again, so the next refusal comes from this field. 23.85
            // passes as a number but not the range check, and that message goes to `prompts`.
            Type(d.Tabs().Voltages(), IDC_PRIORITIZED2, "23.85");
            ClickTab(d, 2);
            EXPECT_EQ(d.Tabs().GetCurrentPage(), 0);
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{"Please enter a valid number."});
    // Two refusals, two routes: the number message was the sole text in `shown`, and the range
    // message is the sole entry here.
    ASSERT_EQ(prompts.size(), 1u) << "the class library's range message";

    Layout none;
    none.batteries = 0;
    Station(none);
    Open(
        [&](CDefineBatteryParametersDialog& d)
        {
            // Not a number, yet it is not refused: without batteries the page does not check its
            // fields when it is left.
            Type(d.Tabs().Voltages(), IDC_MAIN, "x");
            // Ends with page 0, so every click in the list is a real change of tab, the return to
            // the first page included.
            for (const int tab : {1, 2, 3, 0})
            {
                ClickTab(d, tab);
                EXPECT_EQ(d.Tabs().GetCurrentPage(), tab);
            }
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{});
}

TEST_F(BatteryParametersTest, AChargingModeTheSystemVoltageDoesNotSuitShowsTheSystemVoltagePageAtOk)
{
    Layout layout;
    layout.chargingMode = chmTempCompensated;
    Station(layout);
    // `Station` gave the cabinets 27.0 V and 27.2 V, both within the 26.7 V to 27.7 V this mode
    // asks for. Raising cabinet 0 to 28.0 V makes it the one that breaks the rule.
    ASSERT_EQ(app->SetSystemVoltage(28.0f, 0), srOK);
    // Starts as the opposite of what is expected, so a script that never ran fails the test.
    bool ended = true;
    Open(
        [&](CDefineBatteryParametersDialog& d)
        {
            d.ClickDlgButton(IDOK);
            EXPECT_EQ(d.Tabs().GetCurrentPage(), 3);
            EXPECT_EQ(d.Tabs().GetCurSel(), 3);
            EXPECT_TRUE(d.Tabs().SystemVoltage().IsWindowVisible());
            // Read before the cancel, which would end the dialog and hide that OK had kept it
            // open.
            ended = d.HasEnded();
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_FALSE(ended);
    EXPECT_EQ(TakeTexts(),
              std::vector<std::string>{"Illegal selection.\r\n"
                                       "Temperature compensated charging requires system voltage "
                                       "values\r\nbetween 26.7 V and 27.7 V."});
    EXPECT_EQ(Main(0), 220) << "nothing written";
}

// Four batteries in two cabinets: the first group's record goes to both batteries of cabinet 0, the
// second's to both of cabinet 1, and each cabinet takes its voltage; with the IDB open and no link
// the writes reach the IDB.
TEST_F(BatteryParametersTest, OkWritesEachGroupToTheBatteriesOfItsCabinetAndEachCabinetsVoltage)
{
    Station(Layout{});
    bool ended = false;
    Open(
        [&](CDefineBatteryParametersDialog& d)
        {
            // A single-precision 23.3 is a hair below 23.3: the tenths come from the digits.
            Type(d.Tabs().Voltages(), IDC_MAIN, "23.3");
            // Digits after the tenths are cut and not rounded: 22.68 becomes 226, where rounding
            // would give 227.
            Type(d.Tabs().Voltages(), IDC_MAIN2, "22.68");
            Type(d.Tabs().SystemVoltage(), IDC_SYSTEM_VOLTAGE, "27.4");
            Type(d.Tabs().SystemVoltage(), IDC_SYSTEM_VOLTAGE2, "26.9");
            d.ClickDlgButton(IDOK);
            ended = d.HasEnded();
        });
    EXPECT_TRUE(ended);
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{}) << velk_test::ReadBytes(ErrPath());
    // Batteries 0 and 1 take the first group's 23.3 V, batteries 2 and 3 the second group's 22.68
    // V cut to tenths.
    const WORD expected[] = {233, 233, 226, 226};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Main(i), expected[i]) << i;
    EXPECT_FLOAT_EQ(SystemVoltage(0), 27.4f);
    EXPECT_FLOAT_EQ(SystemVoltage(1), 26.9f);
}

TEST_F(BatteryParametersTest, AStationWithoutSystemVoltagesToSetConfirms)
{
    Layout layout;
    layout.powerSystem = pstMinus48VDC_9;
    Station(layout);
    bool ended = false;
    Open(
        [&](CDefineBatteryParametersDialog& d)
        {
            // With this power system there are no cabinets whose voltage can be set. OK must still
            // go through with an empty list and write the battery parameters.
            EXPECT_TRUE(d.SystemVoltages().empty());
            Type(d.Tabs().Voltages(), IDC_MAIN, "22.4");
            d.ClickDlgButton(IDOK);
            ended = d.HasEnded();
        });
    EXPECT_TRUE(ended);
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{});
    EXPECT_EQ(Main(1), 224);
}

// Batteries 2 and 3 alone: their group's record is shown in the first group and saved from it.
TEST_F(BatteryParametersTest, ALoneSecondGroupIsShownAndSavedInTheFirstGroup)
{
    Layout layout;
    layout.batteries = 2;
    // The batteries have the indexes of the second group, but both stand in cabinet 0, the only
    // one there is.
    layout.indexes = {2, 3};
    layout.cabinetOf = {0, 0};
    layout.cabinets = 1;
    Station(layout);
    std::string main;
    Open(
        [&](CDefineBatteryParametersDialog& d)
        {
            // Taken before typing, so it shows what the dialog loaded. 22.2 is battery 2's own
            // level, which proves the record came from the second group.
            main = d.Tabs().Voltages().GetDlgItemText(IDC_MAIN).GetString();
            Type(d.Tabs().Voltages(), IDC_MAIN, "22.7");
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(main, "22.2");
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{});
    EXPECT_EQ(Main(2), 227);
    EXPECT_EQ(Main(3), 227);
}

// A mode the list does not offer stays selected by its own text and is written back unchanged.
TEST_F(BatteryParametersTest, AStoredModeTheListDoesNotOfferIsKept)
{
    Layout layout;
    layout.chargingMode = chmFixedVoltageBoostTime;
    Station(layout);
    std::string list;
    Open(
        [&](CDefineBatteryParametersDialog& d)
        {
            ClickTab(d, 1);
            // The page hands out a plain window, and the list functions need the combo box behind
            // it.
            auto* modes =
                dynamic_cast<velk::ui::CComboBox*>(d.Tabs().Charging().GetDlgItem(IDC_CHARGING_MODE));
            ASSERT_NE(modes, nullptr);
            CString text;
            modes->GetLBText(modes->GetCurSel(), text);
            list = text.GetString();
            EXPECT_EQ(modes->GetCount(), 6);
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(list, "Fixed Voltage + Boost time");
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{});
    BatteryParams params;
    // Battery 2 belongs to the second group, whose mode was not on show in the combo box read
    // above.
    ASSERT_EQ(manager->GetBatteryObj(2)->GetBatteryParameters(params), srOK);
    EXPECT_EQ(params.field6, chmFixedVoltageBoostTime);
}

// The voltage page's rules by the field entered last, with the station's backup time test.
TEST_F(BatteryParametersTest, TheVoltageRulesSpeakOfTheFieldEnteredLast)
{
    // The three voltages are typed into the first group, the field entered last is set, and OK is
    // clicked. The message depends on that field: the same 24.0 V and 24.9 V get the full
    // explanation from the reconnect field, but just the first line from the prioritized one.
    struct Case
    {
        const char* values[3]; // prioritized, main, reconnect of the first group
        int focused;
        bool bdm;
        bool backupTest;
        std::string message; // after "Illegal value.\r\n"; none: legal, "-": nothing more
    };
    // Each refused case misses its distance by a tenth: 20.9 is 0.1 V above 20.8 where 0.2 V is
    // asked, 24.9 is 0.9 V above 24.0 where 1.0 V is asked, and 23.3 is 0.2 V below the stop
    // voltage of 23.5 V where 0.3 V is asked. With a BDM the first pair is accepted.
    const Case cases[] = {
        {{"20.8", "20.9", "25.5"},
         IDC_MAIN,
         false,
         false,
         "Disconnect level main must be at least 0.2 V higher\r\nthan disconnect level prioritized."},
        {{"20.8", "20.9", "25.5"}, IDC_MAIN, true, false, ""},
        {{"23.8", "24.0", "24.9"},
         IDC_RECONNECT,
         false,
         false,
         "Reconnect level must be at least 1.0 V higher\r\nthan disconnect level main."},
        {{"23.8", "24.0", "24.9"}, IDC_PRIORITIZED, false, false, "-"},
        {{"21.6", "23.3", "25.0"},
         IDC_RECONNECT,
         false,
         true,
         "Disconnect level main must be at least 0.3 V\r\nlower than Stop at system voltage."},
    };
    for (const Case& c : cases)
    {
        Layout layout;
        layout.batteries = 1;
        layout.cabinets = 1;
        layout.bdm = c.bdm;
        layout.backupTest = c.backupTest;
        Station(layout);
        bool ended = false;
        Open(
            [&](CDefineBatteryParametersDialog& d)
            {
                CReconnectDisconnectVoltageView& page = d.Tabs().Voltages();
                const int fields[] = {IDC_PRIORITIZED, IDC_MAIN, IDC_RECONNECT};
                for (int i = 0; i < 3; ++i)
                    Type(page, fields[i], c.values[i]);
                // Comes after the three texts, so that the field of the case is the last one the
                // page hears of.
                Focus(page, c.focused);
                d.ClickDlgButton(IDOK);
                ended = d.HasEnded();
                // An accepted case has closed the dialog already; a refused one is cancelled here,
                // or `Open` would report it as left open.
                if (!ended)
                    d.ClickDlgButton(IDCANCEL);
            });
        const std::vector<std::string> texts = TakeTexts();
        EXPECT_EQ(ended, c.message.empty()) << c.values[1];
        if (c.message.empty())
        {
            EXPECT_EQ(texts, std::vector<std::string>{}) << c.values[1];
            continue;
        }
        // "-" is the case where the first line stands alone, with no explanation after it.
        EXPECT_EQ(texts, std::vector<std::string>{"Illegal value.\r\n" + (c.message == "-" ? "" : c.message)})
            << c.values[1];
    }
}

TEST_F(BatteryParametersTest, HelpNamesTheDialogWithF1AndEachFieldWithItsLabel)
{
    Station(Layout{});
    // A field and its label lead to the same page. OK has no topic of its own and gets the
    // dialog's page, and so does F1, even when pressed in a field that has one.
    const std::vector<std::string> opened = HelpOpened(
        {"137090.html", "71994.html", "72505.html"},
        [&]
        {
            Open(
                [&](CDefineBatteryParametersDialog& d)
                {
                    AskHelp(d, {IDC_PRIORITIZED, IDC_PRIORITIZED_LABEL, IDC_SYSTEM_VOLTAGE2, IDOK});
                    velk::ui::SimulateKey(*d.Tabs().Voltages().GetDlgItem(IDC_PRIORITIZED), VK_F1);
                    d.ClickDlgButton(IDCANCEL);
                });
        });
    EXPECT_EQ(opened, (std::vector<std::string>{"71994.html", "71994.html", "72505.html", "137090.html",
                                                "137090.html"}));
}

// Declared ahead because the connected tests use it before its definition beside the automation
// tests.
VelkBatteryParametersRun Block();

// Connected: a write the station refuses, or a link it drops, is told and keeps the dialog open.
TEST_F(BatteryParametersTest, ConnectedAFailedWriteIsToldAndKeepsTheDialogOpen)
{
    for (const station_sim::FaultKind kind :
         {station_sim::FaultKind::rejection, station_sim::FaultKind::release})
    {
        SCOPED_TRACE(int(kind));
        Station(Layout{});
        Connect();
        ASSERT_FALSE(HasFatalFailure());
        bool ended = true;
        Open(
            [&](CDefineBatteryParametersDialog& d)
            {
                // Connected to a station that keeps them, the in-service dates can be set.
                EXPECT_TRUE(d.Tabs().Auxiliary().GetDlgItem(IDC_IN_SERVICE)->IsWindowEnabled());
                EXPECT_TRUE(d.Tabs().Auxiliary().GetDlgItem(IDC_IN_SERVICE2)->IsWindowEnabled());
                Type(d.Tabs().Voltages(), IDC_MAIN, "22.4");
                // Added with the dialog already open and just before OK. It counts once, so it has
                // to meet a write of OK and not the traffic of connecting or opening.
                station_sim::Fault fault;
                fault.kind = kind;
                fault.count = 1;
                station.AddFault(fault);
                d.ClickDlgButton(IDOK);
                ended = d.HasEnded();
                d.ClickDlgButton(IDCANCEL);
            });
        EXPECT_FALSE(ended);
        const std::vector<std::string> texts = TakeTexts();
        // A search among the texts and not a comparison of the whole list, since a dropped link
        // can bring messages of its own.
        const bool told = std::any_of(texts.begin(), texts.end(),
                                      [](const std::string& text) {
                                          // True only when the text starts with this line; what
                                          // follows depends on the kind of failure.
                                          return text.rfind("Unable to set Battery Parameters\r\n ", 0) == 0;
                                      });
        EXPECT_TRUE(told) << ::testing::PrintToString(texts);
        DisconnectStation();
    }
}

// A cancel during any write of OK stops the rest: the write under way answers cancelled, nothing
// after it is sent, the dialog closes and the links go down.
TEST_F(BatteryParametersTest, ACancelDuringAnyWriteStopsTheRest)
{
    // The battery writes 0 to 3, then the system voltages of cabinets 0 and 1.
    for (int cancelAt = 0; cancelAt <= 5; ++cancelAt)
    {
        SCOPED_TRACE(cancelAt);
        Station(Layout{});
        // Unlike `Connect`, this leaves out the in-service dates, so OK has the four battery
        // writes and the two voltages the loop counts, six in all.
        station.SetCapabilities({kcSystemVoltage, kcBatteryParameters});
        ConnectStationHoldingTheIdb();
        ASSERT_FALSE(HasFatalFailure());
        manager->DeleteObjects();
        manager->CreateObjects();
        kolm = manager->GetKolmObj();
        // Requests sent while connecting are left out of the count, which starts from here.
        const size_t before = station.Requests().size();
        const auto writes = [&]
        {
            const std::vector<station_sim::Bytes> requests = station.Requests();
            int count = 0;
            // Adds one for a request whose first byte is one of the two signals that write. An
            // empty request is ruled out before its first byte is read.
            for (size_t i = before; i < requests.size(); ++i)
                count += !requests[i].empty() &&
                         (requests[i][0] == std::uint8_t(kolm::Signal::passiveUnitParameters) ||
                          requests[i][0] == std::uint8_t(kolm::Signal::writeElement));
            return count;
        };
        // OK does not return until its writes are over, so the cancel has to come from a timer
        // that fires while they run.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout,
                         [&]
                         {
                             CCancelDialog* const cancel = CCancelDialog::GetCancelDialog();
                             // Waits until the write to be cancelled has gone out: for `cancelAt`
                             // 2, until three writes are counted. Until then, or while there is no
                             // cancel dialog, the next tick looks again.
                             if (cancel == nullptr || writes() <= cancelAt)
                                 return;
                             // Stopped before the click is posted, so a later tick does not post a
                             // second one.
                             poll.stop();
                             ::PostMessage(cancel->GetSafeHwnd(), WM_COMMAND,
                                           MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                         });
        bool ended = false;
        Open(
            [&](CDefineBatteryParametersDialog& d)
            {
                Type(d.Tabs().Voltages(), IDC_MAIN, "22.4");
                Type(d.Tabs().Voltages(), IDC_MAIN2, "22.6");
                // The late answers keep a write under way long enough for the poll, which runs
                // every 5 ms, to see it and cancel.
                station.AddFault(*station_sim::ParseFault("late:300"));
                poll.start(5);
                d.ClickDlgButton(IDOK);
                // The script does not cancel by itself: if the cancelled write did not close the
                // dialog, `Open` reports it.
                ended = d.HasEnded();
            });
        poll.stop();
        EXPECT_TRUE(ended);
        // The cancelled write was itself sent, so the count is one more than its number:
        // `cancelAt` 0 leaves one write and `cancelAt` 5 all six.
        EXPECT_EQ(writes(), cancelAt + 1) << "nothing sent after the cancelled write";
        EXPECT_LT(manager->GetVelk_State(), 3) << "the links are down";
        DisconnectStation();
    }
}

// Connected to a station that cannot set battery parameters: the message, no dialog, no update.
TEST_F(BatteryParametersTest, ConnectedWithoutTheCapabilityNothingOpens)
{
    Station(Layout{});
    station.SetCapabilities({kcSystemVoltage});
    ConnectStationHoldingTheIdb();
    ASSERT_FALSE(HasFatalFailure());
    bool opened = false;
    const int updates = operationUpdates;
    // The way through the menu; the automation request below has to end the same way, which is why
    // the message is expected twice.
    Open([&](CDefineBatteryParametersDialog&) { opened = true; });
    EXPECT_FALSE(opened);
    Request(ID_DEFINE_BATTERY_PARAMETERS, kolm, "", 1, Block());
    EXPECT_FALSE(opened);
    // The automation request did not count as an update, as nothing was changed.
    EXPECT_EQ(operationUpdates, updates);
    const std::string notCapable =
        "The Kolm is not capable of setting Battery Parameters in Connected State.\r\n";
    EXPECT_EQ(TakeTexts(), (std::vector<std::string>{notCapable, notCapable}));
    DisconnectStation();
}

// A valid automation block for two cabinets. Slot 0 has a main level of 22.3 V and a system
// voltage of 27.3 V, slot 1 has 22.5 V and 26.8 V. These differ from the 22.0 V to 22.3 V and the
// 27.0 V and 27.2 V `Station` stores for each unit, so a write can be told from an old value.
VelkBatteryParametersRun Block()
{
    VelkBatteryParametersRun block;
    block.cabinetCount = 2;
    for (int slot = 0; slot < 2; ++slot)
    {
        block.disconnectLevelPrioritized[slot] = 21.0;
        block.disconnectLevelMain[slot] = 22.3 + slot * 0.2;
        block.reconnectLevel[slot] = 25.0;
        block.alarmRaiseLimit[slot] = 58;
        block.chargingMode[slot] = chmFixedVoltage;
        block.boostChargeTimeBoostTime[slot] = 5;
        block.boostChargeTimeBoostEvent[slot] = 4;
        block.daysBetweenBoostCharging[slot] = 60;
        std::strcpy(block.performFirstBoostCharging[slot], "260115");
        std::strcpy(block.inServiceDate[slot], "200301");
        block.systemVoltage[slot] = 27.3f - slot * 0.5f;
    }
    return block;
}

TEST_F(BatteryParametersTest, AutomationStoresValidValuesWithoutAWindowAndRefusesWrongOnesWithTheirLines)
{
    Station(Layout{});
    // No script is registered for this request, since run style 0 is to store the block without
    // opening the dialog.
    EXPECT_EQ(Request(ID_DEFINE_BATTERY_PARAMETERS, kolm, "", 0, Block()), S_OK);
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{});
    // Slot 0 goes to batteries 0 and 1, slot 1 to batteries 2 and 3, as the groups do in the
    // dialog.
    const WORD expected[] = {223, 223, 225, 225};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Main(i), expected[i]) << i;
    EXPECT_FLOAT_EQ(SystemVoltage(0), 27.3f);
    EXPECT_FLOAT_EQ(SystemVoltage(1), 26.8f);

    // Only faults that do not reject: stored, silent.
    VelkBatteryParametersRun quiet = Block();
    // 28.6 V is above the 28.5 V that fixed voltage charging allows, and 21.1 V is just 0.1 V
    // above the prioritized 21.0 V. The dialog would refuse such a distance, but automation stores
    // it without a word.
    quiet.systemVoltage[0] = 28.6f;
    quiet.disconnectLevelMain[1] = 21.1;
    Request(ID_DEFINE_BATTERY_PARAMETERS, kolm, "", 0, quiet);
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{});
    EXPECT_EQ(Main(2), 211);

    // A rejecting fault brings the quiet ones along, in order; the dialog opens with the station's
    // values, and nothing is stored.
    VelkBatteryParametersRun wrong = quiet;
    // 61 and 20.1 V are outside their fields' ranges, and that is what rejects a block. The 28.6 V
    // carried over from `quiet` would not have done so alone.
    wrong.alarmRaiseLimit[0] = 61;
    wrong.disconnectLevelMain[1] = 20.1;
    std::string main;
    // Registered directly and not through `Open`, because here the automation request starts the
    // dialog and not the menu callback.
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& dialog)
        {
            auto& d = dynamic_cast<CDefineBatteryParametersDialog&>(dialog);
            main = d.Tabs().Voltages().GetDlgItemText(IDC_MAIN2).GetString();
            d.ClickDlgButton(IDCANCEL);
        });
    Request(ID_DEFINE_BATTERY_PARAMETERS, kolm, "", 2, wrong);
    velk::ui::ClearScripts();
    // 21.1 is what the quiet block stored in the station, not the 20.1 of the refused block.
    EXPECT_EQ(main, "21.1");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].flags, unsigned(MB_ICONINFORMATION));
    // The faults go slot by slot: the alarm limit and system voltage of slot 0, then the main
    // level of slot 1. The voltage line has no line break at its end, so the next one follows
    // directly. The search skips whatever text comes before the list.
    EXPECT_NE(shown[0].text.find("\r\n\r\nThe following parameters were not correct:\r\n"
                                 "Alarm raise limit is out of range.\r\n"
                                 "Fixed Voltage charging requires system voltage values\r\n"
                                 "between 25.5 V and 28.5 V."
                                 "Disconnect level main is out of range.\r\n"),
              std::string::npos)
        << shown[0].text;
    EXPECT_EQ(Main(2), 211);
}

// Run style 1 fills the dialog from the block and leaves the storing to OK. The second group shows
// 22.5 from slot 1, where the station itself holds 22.2 V, and after OK batteries and cabinets
// have the block's values.
TEST_F(BatteryParametersTest, AutomationInRunStyleOneShowsTheBlocksValuesAndOkWritesThem)
{
    Station(Layout{});
    std::string main;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& dialog)
        {
            auto& d = dynamic_cast<CDefineBatteryParametersDialog&>(dialog);
            main = d.Tabs().Voltages().GetDlgItemText(IDC_MAIN2).GetString();
            EXPECT_EQ(d.Tabs().SystemVoltage().GetDlgItemText(IDC_CABINET_GROUP).IsEmpty(), false);
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(Request(ID_DEFINE_BATTERY_PARAMETERS, kolm, "", 1, Block()), S_OK);
    velk::ui::ClearScripts();
    EXPECT_EQ(main, "22.5");
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{});
    EXPECT_EQ(Main(3), 225);
    EXPECT_FLOAT_EQ(SystemVoltage(1), 26.8f);
}

} // namespace
