// The power and battery dialog of the newer family: its entry, its form and the pages' forms in
// pixels, the pages' controls by station, revision and records, the voltage rules across the first
// two pages, the nominal voltage's ranges, the field checks, the store by revision with its one
// summary, the records that cannot be read, and help.
#include "power_battery_fixture.h"

#include "velk/dialogs/power/power_and_battery_rules.h"
#include "velk/objects/idb/idb_obj.h"

#include "kolm/protocol/kolm_session.h"

#include "platform/ui/date_time_ctrl.h"
#include "platform/ui/input.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <QCoreApplication>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using namespace power_battery_test;

// The first two power systems choose the layout of the supply page: with kPlus24 the
// extended-range tick box is part of it, with kMinus48 the page is compact and the box is hidden.
// kSetupPowerSystem is the one under which the power system setup list is edited.
constexpr int kPlus24 = pstPlus24VDC_8;
constexpr int kMinus48 = pstMinus48VDC_22;
constexpr int kSetupPowerSystem = pst100_250VACOptionalBackup0_4BFUs;

// Every control of a page stands at its form row's pixels (the page itself fills the tab's display
// area); in the compact layout the rows below the nominal voltage's box stand 41 pixels higher.
void ExpectRowsInPixels(velk::ui::CDialog& page, bool compact)
{
    // The page's own template drives the loop, so a control added to the form is measured without
    // a change here. A row whose control was not created would fail at GetDlgItem.
    for (const velk::ui::DialogControl& row : page.GetTemplate()->controls)
    {
        velk::ui::CRect rect;
        page.GetDlgItem(row.id)->GetWindowRect(&rect);
        // GetWindowRect gives screen coordinates; the form's pixels count from the page's corner,
        // so the rectangle is brought to the page before the two are compared.
        page.ScreenToClient(&rect);
        const QRect form = velk::ui::DialogUnitsToPixels(row.x, row.y, row.cx, row.cy);
        // The limit is in dialog units and the shift in pixels. A row at y = 51 stays where the
        // form puts it, while one at y = 52 must stand 41 pixels higher in the compact layout.
        // Only the top moves: left and width are compared with the form unchanged.
        const int up = compact && row.y > 51 ? 41 : 0;
        EXPECT_EQ(rect.left, form.x()) << row.id;
        EXPECT_EQ(rect.top, form.y() - up) << row.id;
        EXPECT_EQ(rect.Width(), form.width()) << row.id;
        // A drop-down list is as high as its closed box; its form height is the open list's.
        if (row.kind != velk::ui::ControlKind::kComboBox)
        {
            EXPECT_EQ(rect.Height(), form.height()) << row.id;
        }
    }
}

// Reads the node control, changes the one field and writes it back, so the other fields keep what
// the station was set up with. A failed ASSERT here returns from this helper only; the calling
// test runs on.
void SetController(CApp* app, DWORD controller)
{
    Kolm_NodeControl node;
    app->GetKolm_NodeControl(node);
    node.m_supportSystemControl = controller;
    ASSERT_EQ(app->SetKolm_NodeControl(node), srOK);
}

// Walks through cabinet types and the controller flag and compares the entry's state as text. With
// controller 1 the two RUG cabinets give "E2", with 0 the first gives "D2"; "-" is expected for
// ctLafe and type 11 even though their controller flag is 1, so the cabinet type decides before
// the flag does.
TEST_F(PowerBatteryTest, TheEntryStandsOnTheNewerFamilyButTheLafeAndIsEnabledForTheController)
{
    struct Case
    {
        int cabinetType;
        DWORD controller;
        const char* entry;
    };
    const Case cases[] = {
        {ctKevoRUG, 1, "E2"}, {ctKevoRUG, 0, "D2"}, {ctKaluRUG, 1, "E2"}, {ctLafe, 1, "-"}, {11, 1, "-"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cabinetType);
        Station(c.cabinetType, kMinus48, oms_kolm_struct_rev_52_0);
        SetController(app, c.controller);
        // The update follows both the station and the controller flag, so the entry read next
        // reflects this case and not the one before it.
        COperationManager::Get()->Update();
        EXPECT_EQ(EntryOf(kolm, ID_DEFINE_POWER_AND_BATTERY), c.entry);
        // The popup above the entry is looked at only where the entry is expected; for the "-"
        // cases the test makes no claim about it.
        if (std::string(c.entry) != "-")
        {
            EXPECT_EQ(EntryOf(kolm, ID_DEFINE_POPUP), "E1");
        }
    }
}

// Opens the same cabinet at the same revision under two power systems, so a difference between the
// two runs comes from the layout alone. For each tab it checks the place of all pages, the rows of
// the page shown and a picture of the dialog.
TEST_F(PowerBatteryTest, TheFormsStandAtTheirDialogUnitsAndThePagesOnTheTabsDisplayArea)
{
    struct Layout
    {
        int cabinetType;
        int powerSystem;
        const char* name;
    };
    const Layout layouts[] = {{ctKevoRUG, kPlus24, "normal"}, {ctKevoRUG, kMinus48, "compact"}};
    for (const Layout& layout : layouts)
    {
        SCOPED_TRACE(layout.name);
        Station(layout.cabinetType, layout.powerSystem, oms_kolm_struct_rev_52_0);
        Open(
            [&](CDefinePowerAndBatteryDialog& d)
            {
                velk_test::ExpectTemplateGeometry(d);
                CPowerAndBatteryTabCtrl& tabs = d.Tabs();
                velk::ui::CRect area;
                tabs.GetClientRect(&area);
                // AdjustRect with FALSE shrinks the control's client rectangle to the display area
                // below the tabs. That result still counts from the tab control's corner, so it is
                // moved by the control's own place in the dialog; the pages are measured in dialog
                // coordinates too, and the two can then be compared directly.
                tabs.AdjustRect(FALSE, &area);
                velk::ui::CRect placed;
                tabs.GetWindowRect(&placed);
                d.ScreenToClient(&placed);
                area.OffsetRect(placed.left, placed.top);
                const bool compact = std::string(layout.name) == "compact";
                for (int tab = 0; tab < CPowerAndBatteryTabCtrl::kPageCount; ++tab)
                {
                    ClickTab(d, tab);
                    ASSERT_EQ(tabs.GetCurrentPage(), tab);
                    // The hidden pages are measured as well: they must lie on the same area as the
                    // shown one, so that switching tabs only changes which page is visible.
                    for (int page = 0; page < CPowerAndBatteryTabCtrl::kPageCount; ++page)
                    {
                        velk::ui::CRect rect;
                        tabs.Page(page)->GetWindowRect(&rect);
                        d.ScreenToClient(&rect);
                        EXPECT_EQ(rect, area) << page;
                        EXPECT_EQ(tabs.Page(page)->IsWindowVisible() != FALSE, page == tab) << page;
                    }
                    // Only page 0 has a compact form. The other three must match their templates
                    // without the shift in both layouts.
                    ExpectRowsInPixels(*tabs.Page(tab), compact && tab == 0);
                    EXPECT_IMAGE_GOLDEN(d.Grab(),
                                        "define_power_and_battery_" + std::string(layout.name) + "_" +
                                            std::to_string(tab) + ".png",
                                        velk::ui::test::SamplesOf({{167, 318, 50, 14}, {228, 318, 50, 14}}));
                }
                if (compact)
                {
                    velk::ui::CDialog& supply = *tabs.Page(0);
                    EXPECT_FALSE(supply.GetDlgItem(IDC_PS_EXTENDED_RANGE)->IsWindowVisible());
                    EXPECT_FALSE(supply.GetDlgItem(IDC_PS_GROUP)->IsWindowVisible());
                }
                d.ClickDlgButton(IDCANCEL);
            });
    }
}

// The pages as each station shows them: every page loaded by its tab, as a technician sees it.
TEST_F(PowerBatteryTest, ThePagesControlsByStationRevisionAndRecords)
{
    // One station as the technician meets it. In options the first flag is the PSU and the second
    // the BFU, as the two "no BFU" and "no PSU" setups show. change may be left empty; otherwise
    // it alters the records after the station is built and before the dialog opens and reads them.
    struct Setup
    {
        const char* name;
        int cabinetType;
        int powerSystem;
        OMS_kolm_struct_rev_type rev;
        Options options;
        std::function<void(CApp*)> change;
    };
    // Starts from the fixture's battery record and changes the charging mode alone, so the battery
    // type stays the fixture's user-defined one and the two meet in a single record.
    const auto automaticUserDefined = [](CApp* app)
    {
        Kolm_BatteryParameters battery = Battery();
        battery.chargingMode = 0;
        ASSERT_EQ(app->SetBatteryParameters_26_0(&battery), srOK);
    };
    const auto typeTwo = [](CApp* app)
    {
        Kolm_BatteryParameters battery = Battery();
        battery.batteryType = 2;
        ASSERT_EQ(app->SetBatteryParameters_26_0(&battery), srOK);
        // The second record is stored as its constructor leaves it, in place of the fixture's
        // value, which gives the setup its charge max current 2 of 0.
        Kolm_BatteryParameter2 current2;
        ASSERT_EQ(app->SetBatteryParameters_34_0(&current2), srOK);
    };
    // Neighbouring setups differ in little, so that a changed line in the golden text can be
    // traced to its cause: cabinet 60 appears at 51:0 and 50:0 with the same power system, the -48
    // V station once without a BFU and once without a PSU, and then at four revisions from 26:0 to
    // 34:0.
    const Setup setups[] = {
        {"+24 VDC, 52:0", ctKevoRUG, kPlus24, oms_kolm_struct_rev_52_0, {}, {}},
        {"cabinet 60, power system 42, 51:0", ctKaluRUG, kSetupPowerSystem, oms_kolm_struct_rev_51_0, {}, {}},
        {"cabinet 60, power system 42, 50:0", ctKaluRUG, kSetupPowerSystem, oms_kolm_struct_rev_50_0, {}, {}},
        {"-48 VDC, no BFU, 52:0", ctKevoRUG, kMinus48, oms_kolm_struct_rev_52_0, {true, false, true}, {}},
        {"-48 VDC, no PSU, 52:0", ctKevoRUG, kMinus48, oms_kolm_struct_rev_52_0, {false, true, true}, {}},
        {"-48 VDC, 26:0", ctKevoRUG, kMinus48, oms_kolm_struct_rev_26_0, {}, {}},
        {"-48 VDC, 30:0", ctKevoRUG, kMinus48, oms_kolm_struct_rev_30_0, {}, {}},
        {"-48 VDC, 33:0", ctKevoRUG, kMinus48, oms_kolm_struct_rev_33_0, {}, {}},
        {"-48 VDC, 34:0, automatic charging with the user-defined type",
         ctKevoRUG,
         kMinus48,
         oms_kolm_struct_rev_34_0,
         {},
         automaticUserDefined},
        {"-48 VDC, 34:0, type 02, charge max current 2 of 0",
         ctKevoRUG,
         kMinus48,
         oms_kolm_struct_rev_34_0,
         {},
         typeTwo},
    };
    // The controls of all setups are gathered into one text and compared once, after the loop.
    // Setups are headed by "==" and tabs by "--"; their order is part of the golden file, so a
    // setup moved or inserted changes that file too.
    std::string forms;
    for (const Setup& setup : setups)
    {
        SCOPED_TRACE(setup.name);
        Station(setup.cabinetType, setup.powerSystem, setup.rev, setup.options);
        // An empty std::function throws when called, hence the test before the call.
        if (setup.change)
            setup.change(app);
        forms += std::string("== ") + setup.name + "\n";
        Open(
            [&](CDefinePowerAndBatteryDialog& d)
            {
                for (int tab = 0; tab < CPowerAndBatteryTabCtrl::kPageCount; ++tab)
                {
                    ClickTab(d, tab);
                    // A page that refuses its values keeps the tab, and the current page would
                    // then lag behind the one clicked. The check shows that these station records
                    // pass the pages' own field checks without any editing.
                    EXPECT_EQ(d.Tabs().GetCurrentPage(), tab) << "every page can be left";
                    forms += "-- " + std::string(d.Tabs().GetItemText(tab).GetString()) + "\n" +
                             Controls(*d.Tabs().Page(tab));
                }
                d.ClickDlgButton(IDCANCEL);
            });
        // No message may come up while the dialog opens, the tabs are walked through or Cancel is
        // clicked.
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    }
    EXPECT_TRUE(velk_test::MatchesGolden(forms, "define_power_and_battery_pages.txt"));
}

// Runs without the fixture, station or dialog, and therefore registers the resources itself before
// it asks for the rules' texts.
TEST(PowerAndBatteryRules, TheVoltageRulesOverAbsoluteTenths)
{
    velk::resources::RegisterVelkResources();
    // The text is read as a number, multiplied by the factor and stripped of its sign: "-53.5"
    // with 10 gives 535, the same as "53.5". Whole tenths let the rules compare differences such
    // as 0.2 V exactly. Text that is not wholly a number gives its leading part, so "-4-8" becomes
    // 4.0 and then 40, and empty text gives 0.
    EXPECT_EQ(power_battery::AbsoluteValue("-53.5", 10.0), 535);
    EXPECT_EQ(power_battery::AbsoluteValue("53.5", 10.0), 535);
    EXPECT_EQ(power_battery::AbsoluteValue("-44.1", 10.0), 441);
    EXPECT_EQ(power_battery::AbsoluteValue("-4-8", 10.0), 40) << "the leading number";
    EXPECT_EQ(power_battery::AbsoluteValue("", 10.0), 0);
    // The rule texts are compared in full, with the line break at their end.
    const std::string rule1 = "Nominal voltage must be higher than System undervoltage alarm level + System "
                              "undervoltage alarm cease offset.\r\n";
    const std::string rule2 = "System undervoltage alarm level must be higher than Main load undervoltage "
                              "disconnect.\r\n";
    const std::string rule3 = "Main load undervoltage disconnect must be at least 0.2 V higher than Priority "
                              "load undervoltage disconnect.\r\n";
    struct Case
    {
        // All five values are absolute tenths of a volt, as AbsoluteValue yields them with a
        // factor of 10; 540 stands for -54.0 V.
        power_battery::DependencyValues values; // NV, SUACO, SUAL, MLUD, PLUD
        bool psu;
        bool bfu;
        std::string fault;
    };
    // Rule 1 is strict: 480 + 50 = 530, so a nominal 530 fails and 540 passes; without a PSU it is
    // not applied. Rule 2 is strict as well: a main load of 480 against an alarm level of 480
    // fails, but not once the BFU is gone. Rule 3 needs a gap of 2 tenths: 441 over 440 fails, 442
    // passes, and it applies even with neither PSU nor BFU. The last case breaks all three, and
    // only the first is told.
    const Case cases[] = {
        {{530, 50, 480, 440, 420}, true, true, rule1}, {{540, 50, 480, 440, 420}, true, true, ""},
        {{530, 50, 480, 440, 420}, false, true, ""},   {{540, 50, 480, 480, 420}, true, true, rule2},
        {{540, 50, 480, 480, 420}, true, false, ""},   {{540, 50, 480, 441, 440}, true, true, rule3},
        {{540, 50, 480, 442, 440}, true, true, ""},    {{0, 0, 0, 441, 440}, false, false, rule3},
        {{530, 50, 480, 480, 479}, true, true, rule1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(power_battery::DependencyFault(c.values, c.psu, c.bfu).GetString(), c.fault)
            << c.values.nominal << " " << c.values.mainLoad << " " << c.psu << c.bfu;
    // Records that were not read take no part: their zeros are no values of the station's.
    EXPECT_EQ(power_battery::DependencyFault({0, 0, 0, 0, 0}, true, true, false, false).GetString(),
              std::string());
    // The last two flags say whether the supply and the distribution record were read. With the
    // supply alone, rule 1 works on its zeros: 0 is not higher than 0 + 0, so it is told.
    EXPECT_EQ(power_battery::DependencyFault({0, 0, 0, 0, 0}, true, true, true, false).GetString(), rule1);
    // The supply satisfies rule 1 with 540 over 530. The zeros of the unread distribution would
    // break rule 3, since 0 is not 2 above 0, but that rule is left out.
    EXPECT_EQ(power_battery::DependencyFault({540, 50, 480, 0, 0}, true, true, true, false).GetString(),
              std::string());
    // With the distribution alone only rule 3 is applied, so the supply's zeros do not bring up
    // rule 1.
    EXPECT_EQ(power_battery::DependencyFault({0, 0, 0, 441, 440}, true, true, false, true).GetString(),
              rule3);
}

// Breaks a voltage rule by values that are each within their own range, then clicks OK. The page
// shown is decided by the field edited last and not by the rule that failed.
TEST_F(PowerBatteryTest, AFailedRuleShowsThePageOfTheFieldEditedLastAndFocusesIt)
{
    struct Case
    {
        const char* name;
        // The order of this list is the order of typing and matters to the result: moving an entry
        // to the end changes the page and the field expected.
        std::vector<std::tuple<int, int, const char*>> typed; // page, field, text; the last is edited last
        int page;
        // 0 means that none of the typed fields is expected to be selected.
        int focused;
    };
    // In the first case 48.0 + 5.0 = 53.0, so a nominal of 53.0 is not higher. The others leave
    // 44.1 - 44.0 = 0.1 V between main and priority load. In the third, rule 3 concerns page 1,
    // yet the nominal voltage typed last on page 0 is what gets shown. In the fourth, the field
    // edited last takes part in none of the three rules, and page 0 is shown with no typed field
    // selected.
    const Case cases[] = {
        {"rule 1 by the cease offset",
         {{0, IDC_PS_NOMINAL, "-53.0"}, {0, IDC_PS_ALARM_LEVEL, "-48.0"}, {0, IDC_PS_CEASE_OFFSET, "5.0"}},
         0,
         IDC_PS_CEASE_OFFSET},
        {"rule 3 by the main load", {{1, IDC_PD_PRIORITY, "-44"}, {1, IDC_PD_MAIN, "-44.1"}}, 1, IDC_PD_MAIN},
        {"rule 3 by the priority load from page 0",
         {{1, IDC_PD_MAIN, "-44.1"}, {1, IDC_PD_PRIORITY, "-44"}, {0, IDC_PS_NOMINAL, "-55"}},
         0,
         IDC_PS_NOMINAL},
        {"rule 3 by the disconnect cease offset",
         {{1, IDC_PD_PRIORITY, "-44"}, {1, IDC_PD_MAIN, "-44.1"}, {1, IDC_PD_CEASE_OFFSET, "3"}},
         0,
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Station(ctKevoRUG, kMinus48, oms_kolm_struct_rev_52_0);
        // The results leave the lambda through these variables and are checked once the dialog is
        // gone. Their starting values match no expected outcome, so a lambda that did not run
        // fails the test.
        bool open = false;
        int page = -1;
        bool focused = false;
        Open(
            [&](CDefinePowerAndBatteryDialog& d)
            {
                for (const auto& [tab, field, text] : c.typed)
                {
                    ClickTab(d, tab);
                    Type(*d.Tabs().Page(tab), field, text);
                }
                d.ClickDlgButton(IDOK);
                // A refused OK leaves the dialog open; this has to be read before Cancel below
                // ends it.
                open = !d.HasEnded();
                page = d.Tabs().GetCurSel();
                EXPECT_EQ(d.Tabs().GetCurrentPage(), page);
                // The field shown has its whole text selected; after 6930 none of the typed fields has.
                for (const auto& [tab, id, text] : c.typed)
                {
                    auto* const edit = dynamic_cast<velk::ui::CEdit*>(d.Tabs().Page(tab)->GetDlgItem(id));
                    int from = -1;
                    int to = -1;
                    edit->GetSel(from, to);
                    // Selection stands in for focus here: a field counts as focused when it is
                    // selected from 0 to the length of the text typed into it, for instance 0 to 5
                    // for "-44.1".
                    const bool whole = from == 0 && to == int(std::string(text).size());
                    EXPECT_EQ(whole, id == c.focused) << id;
                    focused = focused || whole;
                }
                d.ClickDlgButton(IDCANCEL);
            });
        EXPECT_TRUE(open);
        EXPECT_EQ(page, c.page);
        EXPECT_EQ(focused, c.focused != 0);
        ASSERT_EQ(shownBoxes.size(), 1u);
        EXPECT_EQ(shownBoxes[0].flags, unsigned(MB_ICONEXCLAMATION | MB_OK));
        // The search text begins with the full stop and line break that end a rule's sentence, so
        // it also proves that the note follows the rule on a line of its own.
        EXPECT_NE(shownBoxes[0].text.find(".\r\nNote: Absolute values used in calculation !"),
                  std::string::npos)
            << shownBoxes[0].text;
        shownBoxes.clear();
        // The record is read back after Cancel: neither the refused OK nor the change of tabs
        // before it may have stored the nominal voltage typed in some of the cases.
        Kolm_PowerSupply stored;
        ASSERT_EQ(app->GetPowerSupply(&stored), srOK);
        EXPECT_EQ(stored.nominalVoltage, -54.0) << "nothing stored";
    }
}

// The tick box widens the nominal voltage's range, and four things can set it: the value stored, a
// click, the answer to the question, and Reset. The cases go through these and then try to leave
// the page, which shows the range really in force.
TEST_F(PowerBatteryTest, TheExtendedRangeFollowsTheStoredValueTheQuestionAndReset)
{
    const std::string question =
        "Values outside the normal range may damage the PSU.Do you really want to continue?";
    const std::string normalRange = "Please enter a number between -56 and -53.";
    struct Case
    {
        const char* name;
        int powerSystem;
        double stored;
        std::function<void(CPowerSupplyView&)> act;
        bool ticked;
        bool extended;
        std::vector<std::string> boxes;
    };
    const auto click = [](CPowerSupplyView& page) { page.ClickDlgButton(IDC_PS_EXTENDED_RANGE); };
    // A stored -57.0 lies outside -56 to -53, so the box starts ticked; -54.0 starts it clear.
    // Ticking asks the question, and No leaves the box clear. Unticking asks nothing, but leaves
    // -57.0 outside the narrower range. The compact layout hides the box, yet after Reset its
    // state still has to agree with the value restored.
    const Case cases[] = {
        {"-57.0 ticks the box", kPlus24, -57.0, {}, true, true, {}},
        {"-54.0 leaves it clear", kPlus24, -54.0, {}, false, false, {}},
        {"No to the question", kPlus24, -54.0, click, false, false, {question}},
        {"unticked with -57.0 the commit refuses", kPlus24, -57.0, click, false, false, {normalRange}},
        {"Reset in the compact layout to a normal value",
         kMinus48,
         -54.5,
         [](CPowerSupplyView& page) { page.ClickDlgButton(IDC_PB_RESET); },
         false,
         false,
         {}},
        {"Reset in the compact layout to an extended value",
         kMinus48,
         -57.0,
         [](CPowerSupplyView& page) { page.ClickDlgButton(IDC_PB_RESET); },
         true,
         true,
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Station(ctKevoRUG, c.powerSystem, oms_kolm_struct_rev_52_0);
        Kolm_PowerSupply supply = Supply();
        supply.nominalVoltage = c.stored;
        ASSERT_EQ(app->SetPowerSupply(&supply), srOK);
        // The answer is laid ready before the dialog opens, because the question comes up in the
        // middle of the click. Cases that ask nothing do not use it.
        answers = {IDNO};
        Open(
            [&](CDefinePowerAndBatteryDialog& d)
            {
                CPowerSupplyView& page = d.Tabs().PowerSupply();
                if (c.act)
                    c.act(page);
                EXPECT_EQ(page.IsDlgButtonChecked(IDC_PS_EXTENDED_RANGE) == BST_CHECKED, c.ticked);
                // low is the more negative end: -58.5 with the extended range and -56.0 without
                // it.
                EXPECT_EQ(page.NominalRange().low, c.extended ? -58.5 : -56.0);
                ClickTab(d, 1);
                // The condition covers both comparisons before the ?: chooses. No box, or only the
                // question, lets the click on tab 1 through; the range prompt keeps page 0.
                EXPECT_EQ(d.Tabs().GetCurrentPage(), c.boxes.empty() || c.boxes[0] == question ? 1 : 0);
                d.ClickDlgButton(IDCANCEL);
            });
        const bool asked = !c.boxes.empty() && c.boxes[0] == question;
        if (asked)
        {
            ASSERT_EQ(shownBoxes.size(), 1u);
            EXPECT_EQ(shownBoxes[0].flags, 308u);
        }
        // The question arrives as a message box and the range refusal as a prompt, and the fixture
        // collects the two in separate lists. The case's own text decides which list is compared.
        EXPECT_EQ(asked ? TakeBoxes() : prompts, c.boxes);
        shownBoxes.clear();
        prompts.clear();
    }
}

// Each field's refusal keeps its page; page 3 tests its real fields in its own order.
TEST_F(PowerBatteryTest, AFieldThatIsNoNumberOrOutOfItsRangeKeepsItsPage)
{
    struct Case
    {
        int page;
        int field;
        const char* text;
        std::string box;
    };
    // Most values lie just past a limit, which fixes the limit itself: 5.1 against 5, -58.6
    // against -58.5, 0.9 against 1, 271 against 270. The "valid number" text is told for "-4-8",
    // which starts like a number; an empty field has a text of its own.
    const Case cases[] = {
        {0, IDC_PS_NOMINAL, "-4-8", "Please enter a valid number."},
        {0, IDC_PS_CEASE_OFFSET, "", "Please enter a number."},
        {0, IDC_PS_CEASE_OFFSET, "5.1", "Please enter a number between 0 and 5."},
        {0, IDC_PS_ALARM_LEVEL, "-37.9", "Please enter a number between -48 and -38."},
        {0, IDC_PS_NOMINAL, "-58.6", "Please enter a number between -58.5 and -42."},
        {1, IDC_PD_MAIN, "-39.9", "Please enter a number between -48 and -40."},
        {1, IDC_PD_CEASE_OFFSET, "0.9", "Please enter a number between 1 and 10."},
        {2, IDC_BP_MAX_CURRENT, "271", "Please enter an integer between 20 and 270."},
        {2, IDC_BP_HIGH_TEMP, "61", "Please enter an integer between 40 and 60."},
        {2, IDC_BP_TEMP_CEASE, "0", "Please enter an integer between 1 and 20."},
        {3, IDC_BT_FLOAT_CHARGE, "-50.9", "Please enter a number between -55.5 and -51."},
        {3, IDC_BT_ELEVATED_CHARGE, "-55.4", "Please enter a number between -57.3 and -55.5."},
        {3, IDC_BT_COMP_SLOPE, "0.1", "Please enter a number between -10 and 0."},
        {3, IDC_BT_DISCONNECT_TIME, "2401", "Please enter an integer between 0 and 2400."},
        // Not one of the seven the page tests itself: the class library's number check refuses it.
        {3, IDC_BT_NOMINAL_TEMP, "x", "Please enter a number."},
    };
    // One station serves all cases, since each ends with Cancel and stores nothing for the next
    // one to find.
    Station(ctKevoRUG, kMinus48, oms_kolm_struct_rev_52_0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.field) + " \"" + c.text + "\"");
        Open(
            [&](CDefinePowerAndBatteryDialog& d)
            {
                ClickTab(d, c.page);
                ASSERT_EQ(d.Tabs().GetCurrentPage(), c.page);
                Type(*d.Tabs().Page(c.page), c.field, c.text);
                // Any other tab will do for leaving the page: tab 1 from page 0, tab 0 from the
                // rest.
                ClickTab(d, c.page == 0 ? 1 : 0);
                EXPECT_EQ(d.Tabs().GetCurrentPage(), c.page) << "the tab is kept";
                d.ClickDlgButton(IDOK);
                EXPECT_FALSE(d.HasEnded());
                d.ClickDlgButton(IDCANCEL);
            });
        // rfind with position 0 tests how the text begins. Only the "valid number" refusal is a
        // message box; the others come through the prompts.
        const bool prompt = c.box.rfind("Please enter a valid", 0) != 0;
        // The same refusal is expected twice, once for the tab clicked and once for OK, because
        // both commit the page.
        EXPECT_EQ(prompt ? prompts : TakeBoxes(), (std::vector<std::string>{c.box, c.box}));
        shownBoxes.clear();
        prompts.clear();
    }
    // Every real field of page 3 holds no number: told in the page's order, one at a time.
    const int order[] = {IDC_BT_BOOST_TRIGGER,   IDC_BT_FLOAT_CHARGE, IDC_BT_CONNECT_VOLTAGE,
                         IDC_BT_ELEVATED_CHARGE, IDC_BT_COMP_MIN,     IDC_BT_COMP_MAX,
                         IDC_BT_COMP_SLOPE};
    std::vector<int> told;
    Open(
        [&](CDefinePowerAndBatteryDialog& d)
        {
            ClickTab(d, 3);
            CBatteryTypeParametersView& page = d.Tabs().BatteryTypeParameters();
            // All seven fields are spoiled before the first check, so the order in which they are
            // told is the page's own and not that of the typing.
            for (const int id : order)
                Type(page, id, "a");
            // Each round lets the page find its first faulty field, notes it and mends it, so that
            // the next round reaches the one after. The count bounds the loop at seven rounds,
            // even if the page went on refusing.
            for (std::size_t n = 0; n < std::size(order) && !page.CheckUserInput(); ++n)
                for (const int id : order)
                {
                    auto* const edit = dynamic_cast<velk::ui::CEdit*>(page.GetDlgItem(id));
                    int from = -1;
                    int to = -1;
                    edit->GetSel(from, to);
                    // The refused field is recognised by its selected text. Only a field still
                    // holding the single letter is selected from 0 to 1; one already mended holds
                    // "-52" and would reach 3, so it is not noted twice.
                    if (from == 0 && to == 1)
                    {
                        told.push_back(id);
                        Type(page, id, "-52");
                    }
                }
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_EQ(told, std::vector<int>(std::begin(order), std::end(order)));
}

// The records are overwritten behind the open dialog with values of their own: a record that still
// holds them after OK was not written.
struct Marks
{
    // Has to run while the dialog is open. Run earlier, the dialog would read the marks as its own
    // values and write them back, and a written record could not be told from an untouched one.
    // Each record is the fixture's with one field changed to the mark.
    static void Set(CApp* app, int rev)
    {
        Kolm_PowerSupply supply = PowerBatteryTest::Supply();
        supply.overvoltageLevel = -58.0;
        ASSERT_EQ(app->SetPowerSupply(&supply), srOK);
        Kolm_PowerDistribution distribution = PowerBatteryTest::Distribution();
        distribution.undervoltageDisconnectCeaseOffset = 9.0;
        ASSERT_EQ(app->SetPowerDistribution(&distribution), srOK);
        Kolm_BatteryParameters battery = PowerBatteryTest::Battery();
        battery.chargeMaxCurrent = 99;
        ASSERT_EQ(app->SetBatteryParameters_26_0(&battery), srOK);
        // rev is the revision's number as an integer, 197 for 52:0. The three records above are
        // written without a test, so the caller must pass a revision that has them; the later ones
        // are marked only from the revision on which Written also reads them.
        if (rev >= 175)
        {
            ASSERT_EQ(app->SetKolm_ClimateControlMode(1), srOK);
        }
        if (rev >= 178)
        {
            ASSERT_EQ(app->SetKolm_SharedBattery(1), srOK);
        }
        Kolm_BatteryParameter2 current2{99};
        if (rev >= 179)
        {
            ASSERT_EQ(app->SetBatteryParameters_34_0(&current2), srOK);
        }
        Kolm_PowerSystemSetup setup{2};
        if (rev >= 196)
        {
            ASSERT_EQ(app->SetKolm_PowerSystemSetup(&setup), srOK);
        }
        Kolm_BatteryParameters52 battery52 = PowerBatteryTest::Battery52();
        battery52.disconnectHighTemp = 45;
        if (rev >= 197)
        {
            ASSERT_EQ(app->SetKolm_Battery_Parameters_52(battery52), srOK);
        }
    }
    // The records written since Set, in the order the store writes them.
    static std::string Written(CApp* app, int rev)
    {
        std::string out;
        Kolm_PowerSupply supply;
        if (rev >= 171 && app->GetPowerSupply(&supply) == srOK && supply.overvoltageLevel != -58.0)
            out += "supply ";
        Kolm_PowerSystemSetup setup;
        if (rev >= 196 && app->GetKolm_PowerSystemSetup(&setup) == srOK && setup.setupValue != 2)
            out += "setup ";
        Kolm_PowerDistribution distribution;
        if (rev >= 171 && app->GetPowerDistribution(&distribution) == srOK &&
            distribution.undervoltageDisconnectCeaseOffset != 9.0)
            out += "distribution ";
        Kolm_BatteryParameters52 battery52;
        if (rev >= 197 && app->GetKolm_Battery_Parameters_52(battery52) == srOK &&
            battery52.disconnectHighTemp != 45)
            out += "52_0 ";
        Kolm_BatteryParameters battery;
        if (rev >= 171 && app->GetBatteryParameters_26_0(&battery) == srOK && battery.chargeMaxCurrent != 99)
            out += "26_0 ";
        Kolm_BatteryParameter2 current2;
        // This record also reports its value, because what is written may differ from what the
        // dialog read: a stored 0 can go out as 270.
        if (rev >= 179 && app->GetBatteryParameters_34_0(&current2) == srOK &&
            current2.chargeMaxCurrent2 != 99)
            out += "34_0=" + std::to_string(current2.chargeMaxCurrent2) + " ";
        // The variable starts at the mark, so nothing but a value really read as different counts
        // as written.
        int shared = 1;
        if (rev >= 178 && app->GetKolm_SharedBattery(shared) == srOK && shared != 1)
            out += "shared ";
        int climate = 1;
        if (rev >= 175 && app->GetKolm_ClimateControlMode(climate) == srOK && climate != 1)
            out += "climate ";
        return out;
    }
};

TEST_F(PowerBatteryTest, OkWritesTheChangedRecordsAndTheSharedBatteryByRevision)
{
    struct Case
    {
        const char* name;
        int cabinetType;
        int powerSystem;
        OMS_kolm_struct_rev_type rev;
        int page;
        // Runs on the page named above it, after the records are marked. Left empty, the case
        // clicks OK with no change at all.
        std::function<void(velk::ui::CDialog&)> edit;
        std::string written;
        // The charge max current 2 that the dialog reads when it opens; the cases about a value of
        // 0 override it.
        int storedCurrent2 = 64;
    };
    const auto typed = [](int id, const char* text)
    { return [id, text](velk::ui::CDialog& page) { Type(page, id, text); }; };
    const auto chosen = [](int id, int item)
    {
        return [id, item](velk::ui::CDialog& page)
        {
            auto* const list = dynamic_cast<velk::ui::CComboBox*>(page.GetDlgItem(id));
            list->SetCurSel(item);
            // SetCurSel does not notify the parent, so the message that a user's choice would
            // cause is sent by hand. Without it the page would not hear of the new item.
            page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(list->GetSafeHwnd()));
        };
    };
    // The shared battery is written by every OK at 33:0 and later, changed or not, and not at 30:0
    // or 26:0. A change to a battery field takes its companion records along: at 52:0 a new float
    // charge voltage writes three of them, at 34:0 two, at 33:0 one. A stored current 2 of 0 goes
    // out as 270 only when such a change carries it.
    const Case cases[] = {
        {"nothing changed, 52:0", ctKevoRUG, kMinus48, oms_kolm_struct_rev_52_0, 0, {}, "shared "},
        {"the nominal voltage, 52:0", ctKevoRUG, kMinus48, oms_kolm_struct_rev_52_0, 0,
         typed(IDC_PS_NOMINAL, "-55.5"), "supply shared "},
        {"the float charge voltage, 52:0", ctKevoRUG, kMinus48, oms_kolm_struct_rev_52_0, 3,
         typed(IDC_BT_FLOAT_CHARGE, "-54"), "52_0 26_0 34_0=64 shared "},
        {"the temperature cease offset, 34:0", ctKevoRUG, kMinus48, oms_kolm_struct_rev_34_0, 2,
         typed(IDC_BP_TEMP_CEASE, "6"), "26_0 34_0=64 shared "},
        {"a charge max current 2 of 0 goes as 270 beside a change, 34:0", ctKevoRUG, kMinus48,
         oms_kolm_struct_rev_34_0, 2, typed(IDC_BP_TEMP_CEASE, "6"), "26_0 34_0=270 shared ", 0},
        {"and not alone, 34:0", ctKevoRUG, kMinus48, oms_kolm_struct_rev_34_0, 2, {}, "shared ", 0},
        {"the temperature cease offset, 33:0", ctKevoRUG, kMinus48, oms_kolm_struct_rev_33_0, 2,
         typed(IDC_BP_TEMP_CEASE, "6"), "26_0 shared "},
        {"the climate control mode, 30:0", ctKevoRUG, kMinus48, oms_kolm_struct_rev_30_0, 2,
         chosen(IDC_BP_CLIMATE, 0), "climate "},
        {"the disconnect cease offset, 26:0", ctKevoRUG, kMinus48, oms_kolm_struct_rev_26_0, 1,
         typed(IDC_PD_CEASE_OFFSET, "3.5"), "distribution "},
        {"the power system setup, 51:0", ctKaluRUG, kSetupPowerSystem, oms_kolm_struct_rev_51_0, 0,
         chosen(IDC_PS_SETUP, 1), "setup shared "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Station(c.cabinetType, c.powerSystem, c.rev);
        // Stored before the dialog opens, so this is the value the dialog holds. The mark of 99
        // that replaces it later must not turn up in the result: "34_0=64" can only come from the
        // dialog's copy.
        Kolm_BatteryParameter2 current2{c.storedCurrent2};
        if (int(c.rev) >= 179)
        {
            ASSERT_EQ(app->SetBatteryParameters_34_0(&current2), srOK);
        }
        bool closed = false;
        Open(
            [&](CDefinePowerAndBatteryDialog& d)
            {
                // Marked first and edited afterwards, so that what Written finds stems from the
                // click on OK.
                Marks::Set(app, int(c.rev));
                ClickTab(d, c.page);
                if (c.edit)
                    c.edit(*d.Tabs().Page(c.page));
                d.ClickDlgButton(IDOK);
                closed = d.HasEnded();
                // A dialog that refused OK is ended here, so the test goes on to report the
                // failure.
                if (!closed)
                    d.ClickDlgButton(IDCANCEL);
            });
        EXPECT_TRUE(closed);
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
        EXPECT_EQ(Marks::Written(app, int(c.rev)), c.written);
    }
}

// Both typed values are in range, and the change of tab commits page 0 before Cancel. Even a
// committed page must therefore leave the marks in place.
TEST_F(PowerBatteryTest, CancelWritesNothing)
{
    Station(ctKevoRUG, kMinus48, oms_kolm_struct_rev_52_0);
    Open(
        [&](CDefinePowerAndBatteryDialog& d)
        {
            Marks::Set(app, 197);
            Type(d.Tabs().PowerSupply(), IDC_PS_NOMINAL, "-55.5");
            ClickTab(d, 3);
            Type(d.Tabs().BatteryTypeParameters(), IDC_BT_FLOAT_CHARGE, "-54");
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_EQ(Marks::Written(app, 197), "");
}

// A value the technician cannot change never keeps a page from being left, nor OK from closing.
TEST_F(PowerBatteryTest, ADisabledFieldOutOfItsRangeIsNotCheckedAndNotWritten)
{
    struct Case
    {
        const char* name;
        OMS_kolm_struct_rev_type rev;
        Options options;
    };
    // The first station has no BFU but does have a distribution record; the second flag set in the
    // other case is the BFU, and there it is the revision that leaves the fields without stored
    // values.
    const Case cases[] = {
        {"a cease offset of 0 without a BFU", oms_kolm_struct_rev_52_0, {true, false, true}},
        {"the zeros of an IDB before 26:0", oms_kolm_struct_rev_25_0, {true, true, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Station(ctKevoRUG, kMinus48, c.rev, c.options);
        // Before revision number 171 this record is neither set nor read back. The 0.0 lies below
        // the field's range of 1 to 10, so a check of the disabled field would refuse it.
        if (int(c.rev) >= 171)
        {
            Kolm_PowerDistribution distribution = Distribution();
            distribution.undervoltageDisconnectCeaseOffset = 0.0;
            ASSERT_EQ(app->SetPowerDistribution(&distribution), srOK);
        }
        bool left = false;
        bool closed = false;
        Open(
            [&](CDefinePowerAndBatteryDialog& d)
            {
                ClickTab(d, 1);
                EXPECT_FALSE(d.Tabs().PowerDistribution().GetDlgItem(IDC_PD_CEASE_OFFSET)->IsWindowEnabled());
                ClickTab(d, 2);
                left = d.Tabs().GetCurrentPage() == 2;
                // The dialog returns to page 1 so that OK commits the very page holding the value
                // out of range.
                ClickTab(d, 1);
                d.ClickDlgButton(IDOK);
                closed = d.HasEnded();
                if (!closed)
                    d.ClickDlgButton(IDCANCEL);
            });
        EXPECT_TRUE(left);
        EXPECT_TRUE(closed);
        EXPECT_EQ(prompts, std::vector<std::string>{});
        prompts.clear();
        if (int(c.rev) >= 171)
        {
            Kolm_PowerDistribution stored;
            ASSERT_EQ(app->GetPowerDistribution(&stored), srOK);
            // The value is still the 0.0 set above: OK neither corrected it nor replaced it by a
            // limit of the range.
            EXPECT_EQ(stored.undervoltageDisconnectCeaseOffset, 0.0);
        }
    }
}

// A paint places the pages again where the tab control has moved to; a paint with nothing moved
// leaves them (placing them would paint again without end).
TEST_F(PowerBatteryTest, APaintPlacesThePagesWhereTheTabControlMoved)
{
    Station(ctKevoRUG, kMinus48, oms_kolm_struct_rev_52_0);
    velk::ui::CRect before;
    velk::ui::CRect after;
    Open(
        [&](CDefinePowerAndBatteryDialog& d)
        {
            CPowerAndBatteryTabCtrl& tabs = d.Tabs();
            // Measures page 0 in dialog coordinates, the same ones in which the tab control is
            // moved, so both shifts can be compared.
            const auto pageRect = [&d, &tabs]
            {
                velk::ui::CRect rect;
                tabs.Page(0)->GetWindowRect(&rect);
                d.ScreenToClient(&rect);
                return rect;
            };
            // The first picture paints the dialog, so that the place noted as before is the one
            // left by a paint and not by the opening.
            d.Grab();
            before = pageRect();
            velk::ui::CRect place;
            tabs.GetWindowRect(&place);
            d.ScreenToClient(&place);
            // Only the position changes, by 10 and 20 pixels, and the size is kept. Nothing tells
            // the pages of the move; the paint caused by the next picture has to bring them along.
            tabs.MoveWindow(place.left + 10, place.top + 20, place.Width(), place.Height());
            d.Grab();
            after = pageRect();
            d.ClickDlgButton(IDCANCEL);
        });
    before.OffsetRect(10, 20);
    EXPECT_EQ(after, before);
}

// The focus entering a charging field on page 2 commits the page: a refused value is told once, keeps
// the focus, and is not told again as the focus returns to it; a value in range passes quietly.
TEST_F(PowerBatteryTest, TheFocusEnteringAChargingFieldCommitsPage2)
{
    Station(ctKevoRUG, kMinus48, oms_kolm_struct_rev_52_0);
    std::vector<std::string> told;
    std::vector<std::string> afterReturn;
    std::vector<std::string> afterMend;
    int focused = 0;
    Open(
        [&](CDefinePowerAndBatteryDialog& d)
        {
            ClickTab(d, 2);
            CBatteryParametersView& page = d.Tabs().BatteryParameters();
            // The focus moves only in the active window.
            d.GetWidget()->activateWindow();
            QCoreApplication::processEvents();
            // The focus to a field, and what follows it in the window (a message's box closing).
            const auto enter = [&page](int id)
            {
                page.GetDlgItem(id)->SetFocus();
                QCoreApplication::processEvents();
            };
            enter(IDC_BP_MAX_CURRENT);
            // Entering the first field may itself commit the page, so the list is emptied to leave
            // only what the next move brings.
            prompts.clear();
            Type(page, IDC_BP_MAX_CURRENT, "300");
            // 300 lies above the limit of 270, and the focus entering the temperature field
            // commits the page and finds it.
            enter(IDC_BP_HIGH_TEMP);
            told = prompts;
            // The field that has the focus in the dialog's window.
            QWidget* const focus = d.GetWidget()->focusWidget();
            // Looks up which of the two fields owns the focus; 0 would mean neither. The refused
            // field is expected to have it again.
            for (const int id : {IDC_BP_MAX_CURRENT, IDC_BP_HIGH_TEMP})
                if (page.GetDlgItem(id)->GetWidget() == focus)
                    focused = id;
            prompts.clear();
            // The field still holds 300. Committing it again on the way back would repeat the
            // message each time the technician returned to mend it.
            enter(IDC_BP_MAX_CURRENT);
            afterReturn = prompts;
            Type(page, IDC_BP_MAX_CURRENT, "200");
            // With 200 in range the same kind of move has to pass without a prompt, which shows
            // that the commit was not simply switched off after the refusal.
            enter(IDC_BP_CHARGING_MODE);
            afterMend = prompts;
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_EQ(told, std::vector<std::string>{"Please enter an integer between 20 and 270."});
    EXPECT_EQ(focused, IDC_BP_MAX_CURRENT);
    EXPECT_EQ(afterReturn, std::vector<std::string>{});
    EXPECT_EQ(afterMend, std::vector<std::string>{});
}

// Asks for help on 25 fields and on their labels, then on a control of no row, then with F1, and
// compares the topics opened in order: 25 x 2 + 2 = 52 in all.
TEST_F(PowerBatteryTest, HelpNamesTheDialogWithF1AndEachFieldWithItsLabel)
{
    Station(ctKevoRUG, kPlus24, oms_kolm_struct_rev_52_0);
    // Label and field of each row, on any page.
    const std::pair<int, int> rows[] = {
        {6837, 6917}, {6844, 6913}, {6848, 6922}, {6857, 6960}, {6872, 7128}, {6900, 6942}, {6912, 6916},
        {6918, 6933}, {6919, 6934}, {6930, 6920}, {6929, 6921}, {6928, 6927}, {7033, 6931}, {7127, 6935},
        {6936, 6937}, {6938, 6939}, {6940, 6941}, {6943, 6944}, {6945, 6946}, {6947, 6948}, {6949, 6950},
        {6951, 6952}, {6953, 6954}, {6956, 6957}, {6958, 6959},
    };
    std::vector<std::string> expected;
    std::vector<const char*> topics;
    static std::vector<std::string> names;
    names.clear();
    // A topic's name is 65536 plus the first number of the row, so 6837 gives "72373.html".
    for (const auto& [field, label] : rows)
        names.push_back(std::to_string(65536 + field) + ".html");
    names.push_back("137155.html");
    // The topics point into the strings of names, so this loop runs only after the last push_back:
    // growing the vector could move the strings and leave the pointers dangling.
    for (const std::string& name : names)
        topics.push_back(name.c_str());
    for (const auto& [field, label] : rows)
    {
        // The same topic is expected twice in a row, because a field and its label both lead to
        // the field's help.
        expected.push_back(std::to_string(65536 + field) + ".html");
        expected.push_back(std::to_string(65536 + field) + ".html");
    }
    expected.push_back("137155.html"); // a control of no row
    expected.push_back("137155.html"); // F1 held
    // The topics are spelled out one by one: 0 to 24 are the rows and 25 is the dialog's own. A
    // new row needs one more element here, or the dialog's topic drops off the end.
    const std::vector<std::string> opened = HelpOpened(
        {topics[0],  topics[1],  topics[2],  topics[3],  topics[4],  topics[5],  topics[6],
         topics[7],  topics[8],  topics[9],  topics[10], topics[11], topics[12], topics[13],
         topics[14], topics[15], topics[16], topics[17], topics[18], topics[19], topics[20],
         topics[21], topics[22], topics[23], topics[24], topics[25]},
        [&]
        {
            Open(
                [&](CDefinePowerAndBatteryDialog& d)
                {
                    for (const auto& [field, label] : rows)
                        AskHelp(d, {field, label});
                    AskHelp(d, {IDC_PS_SETUP});
                    velk::ui::SimulateKey(*d.Tabs().PowerSupply().GetDlgItem(IDC_PS_NOMINAL), VK_F1);
                    d.ClickDlgButton(IDCANCEL);
                });
        });
    EXPECT_EQ(opened, expected);
}

// Connected with a BFU, the battery installation date is the station's; an unknown one is neither
// checked nor sent until the technician enters one.
TEST_F(PowerBatteryTest, ConnectedTheInServiceDateIsReadCheckedAndSentWithTheYearLess2000)
{
    const std::string future = "Illegal value, In service date can not be a future date.";
    using velk::ui::COleDateTime;
    // An empty stationDate is a station that holds no date, an empty picked leaves the control
    // alone, and an empty sent expects the station to keep what it had.
    struct Case
    {
        const char* name;
        std::optional<station_sim::Bytes> stationDate;
        std::optional<COleDateTime> picked;
        std::string shown;
        std::vector<std::string> boxes;
        bool closed;
        std::optional<station_sim::Bytes> sent;
    };
    // The bytes are year less 2000, month and day: {21, 3, 15} is shown as 2021-03-15, and picking
    // 17 May 2020 sends {20, 5, 17}. Without a date from the station the control shows 9999-01-01,
    // which lies in the future but is not refused as long as nobody touches it. A date picked in
    // the future is refused and keeps the dialog open.
    const Case cases[] = {
        {"the station's date, unchanged", station_sim::Bytes{21, 3, 15}, {}, "2021-03-15", {}, true, {}},
        {"a past date picked",
         station_sim::Bytes{21, 3, 15},
         COleDateTime(2020, 5, 17, 0, 0, 0),
         "2021-03-15",
         {},
         true,
         station_sim::Bytes{20, 5, 17}},
        {"a future date",
         station_sim::Bytes{21, 3, 15},
         COleDateTime(2099, 1, 1, 0, 0, 0),
         "2021-03-15",
         {future},
         false,
         {}},
        // The station holds the year less 2000 in one byte: an earlier day is not taken.
        {"a day before 2000",
         station_sim::Bytes{21, 3, 15},
         COleDateTime(1999, 12, 31, 0, 0, 0),
         "2021-03-15",
         {},
         true,
         {}},
        {"no date from the station", std::nullopt, {}, "9999-01-01", {}, true, {}},
        {"no date from the station, one picked",
         std::nullopt,
         COleDateTime(2019, 12, 31, 0, 0, 0),
         "9999-01-01",
         {},
         true,
         station_sim::Bytes{19, 12, 31}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Station(ctKevoRUG, kMinus48, oms_kolm_struct_rev_52_0);
        station_sim::StationData data = station.Data();
        // The station's parameters are emptied first, so that a case without a date really has
        // none. All this is set before connecting.
        data.parameters.clear();
        if (c.stationDate)
            data.parameters.push_back(station_sim::PackedParameter(ftECU, 0, "EE0041", *c.stationDate));
        station.SetData(data);
        station.SetCapabilities({kcChargeMaxCurrent});
        // An ASSERT inside the helper returns from the helper only; the wrapper makes such a
        // failure stop the test here as well.
        ASSERT_NO_FATAL_FAILURE(ConnectStationHoldingTheIdb());
        ASSERT_EQ(manager->GetVelk_State(), oms_kolm_velk_state_connected);
        std::string shown;
        bool enabled = false;
        bool closed = false;
        std::string current;
        Open(
            [&](CDefinePowerAndBatteryDialog& d)
            {
                ClickTab(d, 2);
                CBatteryParametersView& page = d.Tabs().BatteryParameters();
                auto* const picker = dynamic_cast<velk::ui::CDateTimeCtrl*>(page.GetDlgItem(IDC_BP_DATE));
                ASSERT_NE(picker, nullptr);
                COleDateTime date;
                picker->GetTime(date);
                // The date is noted before the test picks another, so it is the one the dialog
                // showed by itself.
                shown = date.Format("%Y-%m-%d").GetString();
                enabled = picker->IsWindowEnabled() != FALSE;
                current = page.GetDlgItemText(IDC_BP_MAX_CURRENT).GetString();
                if (c.picked)
                    picker->SetTime(*c.picked);
                d.ClickDlgButton(IDOK);
                closed = d.HasEnded();
                if (!closed)
                    d.ClickDlgButton(IDCANCEL);
            });
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(enabled);
        EXPECT_EQ(current, "64") << "the charge max current 2 with capability 63";
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        std::optional<station_sim::Bytes> stored;
        // The parameter is found by its id, which is built with the same call as above and with no
        // data. If the station holds no such parameter, stored stays empty.
        for (const station_sim::DynamicParameter& p : station.Data().parameters)
            if (p.id == station_sim::PackedParameter(ftECU, 0, "EE0041", {}).id)
                stored = p.data;
        // With nothing to send, the station must still hold its first date, or none if it had
        // none.
        EXPECT_EQ(stored, c.sent ? c.sent : c.stationDate);
        DisconnectStation();
    }
}

// The station refuses every element written: each failed write has its line in one message, in the
// order of the pages and of the battery records, and the dialog closes all the same.
TEST_F(PowerBatteryTest, FailedWritesAreToldInOneMessageAndTheDialogCloses)
{
    Station(ctKevoRUG, kMinus48, oms_kolm_struct_rev_52_0);
    ASSERT_NO_FATAL_FAILURE(ConnectStationHoldingTheIdb());
    const std::optional<station_sim::Fault> refusal = station_sim::ParseFault("reject@16");
    ASSERT_TRUE(refusal);
    // The refusal is added after the connection is made, so it meets the dialog's writes and not
    // the connecting.
    station.AddFault(*refusal);
    bool closed = false;
    Open(
        [&](CDefinePowerAndBatteryDialog& d)
        {
            Type(d.Tabs().PowerSupply(), IDC_PS_NOMINAL, "-55.5");
            ClickTab(d, 1);
            Type(d.Tabs().PowerDistribution(), IDC_PD_CEASE_OFFSET, "3.5");
            ClickTab(d, 2);
            Type(d.Tabs().BatteryParameters(), IDC_BP_TEMP_CEASE, "6");
            d.ClickDlgButton(IDOK);
            closed = d.HasEnded();
            if (!closed)
                d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_TRUE(closed);
    // back() on an empty vector is undefined, so the test stops here when no message came up.
    ASSERT_FALSE(shownBoxes.empty());
    // The last box is the summary: one heading, then a line for each failure listed. A single text
    // holds them, and the dialog does not stay open for another attempt.
    EXPECT_EQ(shownBoxes.back().text,
              "An error ocurred when saving data, some values may not have been updated.\r\n"
              "Could not store power distribution data.\r\n"
              "Could not store battery parameters3.\r\n"
              "Could not store battery parameters.\r\n"
              "Could not store ChargeMaxCurrent2 of battery parameters.\r\n");
    EXPECT_EQ(shownBoxes.back().flags, 0u);
    // The fault is lifted before disconnecting, so the station does not refuse anything on the way
    // out.
    station.ClearFaults();
    DisconnectStation();
}

// The battery records are stored only as the IDB holds them: one parameter set in the edited and
// the read copy, and as many battery types in both; a break is reported and nothing is stored.
TEST_F(PowerBatteryTest, TheBatteryRecordsPreconditions)
{
    struct Case
    {
        int editedSets, readSets, editedTypes;
        // The text of the condition expected in the error log, or null where the two records may
        // be stored.
        const char* check;
    };
    const Case cases[] = {
        {1, 1, 3, nullptr},
        {2, 1, 3, "m_batteryParameters.no_of_entries == 1"},
        {1, 2, 3, "m_orgBatteryParameters.no_of_entries == 1"},
        {1, 1, 2, "bp->m_no_of_entries == obp->m_no_of_entries"},
    };
    // Called for its effect: errors logged earlier are taken out, so the first case sees only its
    // own.
    NewErrors();
    for (const Case& c : cases)
    {
        power_battery::BatteryRecord edited, read;
        read.parameters = Battery();
        edited.parameters = Battery();
        edited.parameters.noOfParameterSets = c.editedSets;
        read.parameters.noOfParameterSets = c.readSets;
        // The read copy keeps the fixture's number of battery types, which is 3, as the sound
        // first case shows. An edited 2 therefore breaks the last condition.
        edited.parameters.noOfBatteryTypes = c.editedTypes;
        const std::string at = c.check != nullptr ? c.check : "sound";
        EXPECT_EQ(power_battery::BatteryRecordsStorable(edited, read), c.check == nullptr) << at;
        const std::string errors = NewErrors();
        if (c.check != nullptr)
        {
            EXPECT_NE(errors.find(c.check), std::string::npos) << errors;
        }
        else
        {
            EXPECT_EQ(errors.find("*** ERROR MESSAGE ***"), std::string::npos) << errors;
        }
        // The break is logged, but it must not stay behind as a pending error for later code to
        // trip over.
        EXPECT_FALSE(velk::ErrorPending()) << at;
    }
    // In the dialog: an edit copy that breaks them stores none of the battery page's records, not
    // even the shared battery that every store writes; the dialog closes.
    for (const bool types : {false, true})
    {
        SCOPED_TRACE(types ? "battery types" : "parameter sets");
        Station(ctKevoRUG, kMinus48, oms_kolm_struct_rev_52_0);
        bool closed = false;
        Open(
            [&](CDefinePowerAndBatteryDialog& d)
            {
                Marks::Set(app, 197);
                ClickTab(d, 2);
                Type(d.Tabs().BatteryParameters(), IDC_BP_TEMP_CEASE, "6");
                ClickTab(d, 3);
                Type(d.Tabs().BatteryTypeParameters(), IDC_BT_FLOAT_CHARGE, "-54");
                // The dialog's own edit copy is changed through this reference, after valid edits
                // on both battery pages. Those edits would otherwise cause a store, so the empty
                // result below is due to the broken count alone.
                Kolm_BatteryParameters& edited =
                    d.Tabs().BatteryParameters().GetBatteryParameters()->parameters;
                (types ? edited.noOfBatteryTypes : edited.noOfParameterSets) = 2;
                d.ClickDlgButton(IDOK);
                closed = d.HasEnded();
                if (!closed)
                    d.ClickDlgButton(IDCANCEL);
            });
        EXPECT_TRUE(closed);
        EXPECT_EQ(Marks::Written(app, 197), "");
        // The empty result is not enough by itself: the log has to name the condition that failed,
        // the battery types in one round and the parameter sets in the other.
        EXPECT_NE(NewErrors().find(types ? "bp->m_no_of_entries" : "m_batteryParameters.no_of_entries"),
                  std::string::npos);
    }
}

// A record that cannot be read (a long operation runs while the dialog reads them: the station
// library answers those reads with a failure, raising nothing) is told once as the dialog opens, its
// fields are disabled, and OK never writes it, whatever its fields came to hold.
TEST_F(PowerBatteryTest, RecordsThatCannotBeReadAreToldOnceDisabledAndNeverWritten)
{
    Station(ctKevoRUG, kMinus48, oms_kolm_struct_rev_52_0);
    // Set before the dialog opens, so that its reads of the records meet the running operation.
    global_function = oms_kolm_operation_read;
    // The operation ends as the first box comes up: the dialog has read its records by then.
    velk::SetMessageBoxPresenter(
        [this](const char* text, const char*, unsigned type, unsigned)
        {
            // Ending the operation here lets the later calls through. The marks can then be
            // stored, and a write on OK would succeed and be noticed, so the empty result at the
            // end cannot come from the operation still blocking it.
            global_function = oms_kolm_operation_no;
            shownBoxes.push_back({text, type});
            return IDOK;
        });
    // Page and field, with at least one field from each of the four pages.
    const int fields[][2] = {{0, IDC_PS_NOMINAL},
                             {1, IDC_PD_CEASE_OFFSET},
                             {2, IDC_BP_TEMP_CEASE},
                             {2, IDC_BP_CLIMATE},
                             {3, IDC_BT_FLOAT_CHARGE}};
    std::vector<int> enabled;
    bool closed = false;
    Open(
        [&](CDefinePowerAndBatteryDialog& d)
        {
            Marks::Set(app, 197);
            for (const auto& [page, id] : fields)
            {
                ClickTab(d, page);
                // Collects the fields that are still enabled, so a failure names them instead of
                // giving a bare count.
                if (d.Tabs().Page(page)->GetDlgItem(id)->IsWindowEnabled())
                    enabled.push_back(id);
            }
            // The test can put text into a disabled field although a technician cannot. OK must
            // pass these records over even though their fields now differ from what the dialog
            // read.
            Type(d.Tabs().PowerSupply(), IDC_PS_NOMINAL, "-55.5");
            Type(d.Tabs().BatteryParameters(), IDC_BP_TEMP_CEASE, "6");
            Type(d.Tabs().BatteryTypeParameters(), IDC_BT_FLOAT_CHARGE, "-54");
            d.ClickDlgButton(IDOK);
            closed = d.HasEnded();
            if (!closed)
                d.ClickDlgButton(IDCANCEL);
        });
    // Set back once more in case no box came up to do it; the operation is global and would
    // otherwise reach into the tests that follow.
    global_function = oms_kolm_operation_no;
    EXPECT_TRUE(closed);
    EXPECT_EQ(enabled, std::vector<int>{});
    // One box holds a line for each of the seven records and is the only box of the whole run, so
    // neither the changes of tab nor OK tell the failures again.
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{"These values could not be read and cannot be changed:\r\n"
                                        "Could not read power supply data.\r\n"
                                        "Could not read power system setup.\r\n"
                                        "Could not read power distribution data.\r\n"
                                        "Could not read battery parameters.\r\n"
                                        "Could not read shared battery parameters.\r\n"
                                        "Could not read ChargeMaxCurrent2 of battery parameters.\r\n"
                                        "Could not read climate control mode.\r\n"}));
    EXPECT_EQ(Marks::Written(app, 197), "");
}

} // namespace
