// The active antenna step: the combinations the database allows per sector, the form by the number of
// sectors, the one combination taken without a window, automation's preselection, the faults that
// leave only Cancel, and a record that keeps none of the walk's trial types.
#include "create_idb_fixture.h"

#include "velk/dialogs/create_idb/create_idb_active_antenna_dialog.h"

#include "platform/ui/ui_script.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using create_idb_test::CreateIdbTest;
using create_idb_test::FilterCall;
using create_idb_test::ListHeaders;

// A type's value is both what the database offers and what the record keeps per antenna system; a
// system with no type chosen holds -1. The list shows them as "AU", "AAU 500W", "AAU 1250W" and
// "CEU + AU", in the order of these constants.
constexpr int kAU = 0;
constexpr int kAAU500 = 1;
constexpr int kAAU1250 = 2;
constexpr int kCEU = 3;

// Runs the step against a database whose answers come from one function per test. The filter asks
// that function anew at each question, so an answer can depend on the types already in the record.
class ActiveAntennaTest : public CreateIdbTest
{
protected:
    // The types each sector allows, given the record as the question finds it.
    void Offer(std::function<std::vector<int>(int sector, const ConfigParams&)> types)
    {
        // Kept in a member because the filter calls it later, while the dialog runs; a further
        // Offer replaces it.
        offer = std::move(types);
        // The question's index is the sector, and its config is a copy of the record at that
        // moment, trial types included.
        filter.values = [this](const FilterCall& call) { return offer(call.index, call.config); };
        // The count comes from a second call of the same function, so `types` must give equal
        // lists for equal arguments or count and values drift apart.
        filter.answer = [this](const FilterCall& call)
        { return static_cast<int>(offer(call.index, call.config).size()); };
    }
    static ConfigParams Sectors(int n, int systems = 1)
    {
        ConfigParams config;
        AddCabinet(config, ctHami);
        for (int s = 0; s < n; ++s)
            AddSector(config, systems);
        return config;
    }
    // Goes through the installed sub-dialog entry, not the class itself. Without a script nothing
    // is there to close a window, which suits only a run that opens none.
    INT_PTR Run(ConfigParams& config, const std::function<void(velk::ui::CDialog&)>& script = {},
                int macro = 0)
    {
        InstallCreateIDB_ActiveAntennaDialog();
        if (script)
            velk::ui::ScriptDialog(script);
        return GetCreateIDB_SubDialogs().activeAntenna(CObjectManager::Get()->GetIDB_Obj(), 0, &shown,
                                                       &config, macro);
    }
    static CConfigListCtrl& TheList(velk::ui::CDialog& d)
    {
        return *static_cast<CConfigListCtrl*>(d.GetDlgItem(IDC_ACTIVE_ANTENNA_LIST));
    }
    // Reads three sectors whatever the station's size; those beyond it are expected to stay at -1.
    static std::vector<int> FirstTypes(const ConfigParams& config)
    {
        return {config.antennaSector[0].antennaSystem[0].activeAntennaType,
                config.antennaSector[1].antennaSystem[0].activeAntennaType,
                config.antennaSector[2].antennaSystem[0].activeAntennaType};
    }

    std::function<std::vector<int>(int, const ConfigParams&)> offer;
    bool shown = false;
};

TEST_F(ActiveAntennaTest, TheFormHasAColumnPerSector)
{
    std::string all;
    for (int sectors = 1; sectors <= 3; ++sectors)
    {
        // Sector 0 needs two types, since a single combination would open no window. The other
        // sectors have one each, so every form lists two rows.
        Offer(
            [](int sector, const ConfigParams&) {
                return sector == 0 ? std::vector<int>{kAU, kCEU} : std::vector<int>{kAAU500};
            });
        ConfigParams config = Sectors(sectors);
        Run(config,
            [&](velk::ui::CDialog& d)
            {
                velk_test::ExpectTemplateGeometry(d);
                all += "== " + std::to_string(sectors) + " sectors\n" + velk_test::DialogControlTable(d);
                for (const std::string& header : ListHeaders(TheList(d), true))
                    all += "column " + header + "\n";
                for (const std::string& row : Rows(d, IDC_ACTIVE_ANTENNA_LIST))
                    all += "row " + row + "\n";
                EXPECT_IMAGE_GOLDEN(
                    d.Grab(), "create_idb/active_antenna_" + std::to_string(sectors) + ".png",
                    velk::ui::test::SamplesOf({{7, 7, 4, 4}, {100, 100, 80, 8}, {94, 124, 50, 14}}));
                d.ClickDlgButton(IDCANCEL);
            });
    }
    // Compared once after the loop, so one golden text holds all three forms.
    EXPECT_GOLDEN(all, "create_idb/active_antenna_dialog.txt");
}

TEST_F(ActiveAntennaTest, OkWritesTheChosenRowIntoEachSector)
{
    Offer([](int, const ConfigParams&) { return std::vector<int>{kAU, kCEU}; });
    ConfigParams config = Sectors(1);
    EXPECT_EQ(
        Run(config,
            [](velk::ui::CDialog& d)
            {
                EXPECT_EQ(Rows(d, IDC_ACTIVE_ANTENNA_LIST), (std::vector<std::string>{"AU", "CEU + AU"}));
                // Without automation the first row starts as the current one.
                EXPECT_EQ(TheList(d).GetCurSel(), 0);
                TheList(d).SetCurSel(1);
                d.ClickDlgButton(IDOK);
            }),
        IDOK);
    EXPECT_TRUE(shown);
    // Row 1 is "CEU + AU", so sector 0 gets 3 and the sectors outside the station keep -1.
    EXPECT_EQ(FirstTypes(config), (std::vector<int>{kCEU, -1, -1}));
}

TEST_F(ActiveAntennaTest, TheOnlyCombinationIsTakenWithoutAWindow)
{
    Offer([](int sector, const ConfigParams&) { return std::vector<int>{sector == 0 ? kAAU1250 : kAU}; });
    ConfigParams config = Sectors(2);
    // Starts as true so that the check below proves the step itself writes false.
    shown = true;
    EXPECT_EQ(Run(config), IDOK);
    EXPECT_FALSE(shown);
    EXPECT_EQ(FirstTypes(config), (std::vector<int>{kAAU1250, kAU, -1}));
}

TEST_F(ActiveAntennaTest, ThreeSectorsListWhatEachEarlierChoiceAllowsAndCancelKeepsTheRecord)
{
    // Sector 1 allows "AAU 500W" only beside "CEU + AU" in every antenna system of sector 0.
    Offer(
        [](int sector, const ConfigParams& c)
        {
            const AntennaSectorParams& first = c.antennaSector[0];
            // Both antenna systems must hold the trial type: were the walk to set only the first,
            // sector 1 would never offer "AAU 500W" and the third row would be missing.
            const bool ceu = first.antennaSystem[0].activeAntennaType == kCEU &&
                             first.antennaSystem[1].activeAntennaType == kCEU;
            switch (sector)
            {
            case 0:
                return std::vector<int>{kAU, kCEU};
            case 1:
                // With "AU" in sector 0 this gives one type, with "CEU + AU" two; sector 2 adds
                // one type to each, so the list has 1 + 2 = 3 rows.
                return ceu ? std::vector<int>{kAU, kAAU500} : std::vector<int>{kAU};
            default:
                return std::vector<int>{kAAU1250};
            }
        });
    ConfigParams config = Sectors(3, 2);
    // A type held beforehand, so that putting the record back means restoring a value and not just
    // resetting everything to -1.
    config.antennaSector[1].antennaSystem[1].activeAntennaType = kAU;
    const ConfigParams passed = config;
    EXPECT_EQ(Run(config,
                  [](velk::ui::CDialog& d)
                  {
                      EXPECT_EQ(Rows(d, IDC_ACTIVE_ANTENNA_LIST),
                                (std::vector<std::string>{"AU|AU|AAU 1250W", "CEU + AU|AU|AAU 1250W",
                                                          "CEU + AU|AAU 500W|AAU 1250W"}));
                      d.ClickDlgButton(IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(config, passed) << "the walk's trial types are gone";
}

TEST_F(ActiveAntennaTest, AutomationMakesTheLastRowOfTheRecordsTypesCurrent)
{
    // "AU" is offered twice, as rows 0 and 2, to tell the last match from the first.
    Offer([](int, const ConfigParams&) { return std::vector<int>{kAU, kCEU, kAU, kAAU500}; });
    struct Case
    {
        int macro;
        int held;
        int current;
    };
    // Macro 0 ignores the held type and stays on row 0. Macro 1 holding "AU" goes to row 2,
    // holding "CEU + AU" to row 1, and holding "AAU 1250W", which is not offered, leaves no row
    // current.
    for (const Case& c : {Case{0, kAU, 0}, Case{1, kAU, 2}, Case{1, kCEU, 1}, Case{1, kAAU1250, -1}})
    {
        ConfigParams config = Sectors(1);
        for (int s = 0; s < 3; ++s)
            config.antennaSector[s].antennaSystem[0].activeAntennaType = s == 0 ? c.held : -1;
        // No selection reads as -1, so -2 left here would show that the script never ran.
        int current = -2;
        Run(
            config,
            [&](velk::ui::CDialog& d)
            {
                current = TheList(d).GetCurSel();
                d.ClickDlgButton(IDCANCEL);
            },
            c.macro);
        EXPECT_EQ(current, c.current) << "macro " << c.macro << " holding " << c.held;
    }
}

TEST_F(ActiveAntennaTest, FourSectorsOfSeveralTypesAndOkWithoutARowLeaveOnlyCancel)
{
    // Two types per sector, so the four sectors have more than one combination and the window has
    // to open.
    Offer([](int, const ConfigParams&) { return std::vector<int>{kAU, kCEU}; });
    ConfigParams config = Sectors(4);
    const ConfigParams passed = config;
    EXPECT_EQ(Run(config,
                  [&](velk::ui::CDialog& d)
                  {
                      EXPECT_NE(NewErrors().find("Invalid no of Antennas"), std::string::npos);
                      // The expected error is cleared before OK is clicked, which keeps it apart
                      // from the one OK raises.
                      ClearErrorStatus();
                      EXPECT_EQ(TheList(d).GetItemCount(), 0);
                      d.ClickDlgButton(IDOK);
                      EXPECT_NE(NewErrors().find("index != -1"), std::string::npos);
                      ClearErrorStatus();
                      // OK has returned without ending the loop, so the Cancel below is what
                      // closes the dialog and gives the result.
                      EXPECT_TRUE(d.IsModalLoopRunning()) << "OK without a row keeps the dialog open";
                      d.ClickDlgButton(IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(config, passed);
}

TEST_F(ActiveAntennaTest, ASecondDialogIsRefused)
{
    ConfigParams config = Sectors(1);
    // Created but never run: the instance merely has to exist while the second Create is tried.
    CCreateIDB_ActiveAntennaDialog* first =
        CCreateIDB_ActiveAntennaDialog::Create(CObjectManager::Get()->GetIDB_Obj(), 0, &shown, &config);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CCreateIDB_ActiveAntennaDialog::Create(CObjectManager::Get()->GetIDB_Obj(), 0, &shown, &config),
              nullptr);
    EXPECT_NE(NewErrors().find("An instance of this class has already been created"), std::string::npos);
    ClearErrorStatus();
    // The test owns the dialog it got from Create, and deletes it only after the refusal has been
    // checked.
    delete first;
}

} // namespace
