// The power and battery dialog of the newer family: its entry, its form and the pages' forms in
// pixels, the pages' controls by station, revision and records, the voltage rules across the first
// two pages, the nominal voltage's ranges, the field checks, the store by revision with its one
// summary, the records that cannot be read, and help.
#include "power_battery_fixture.h"

#include "velk/dialogs/power_and_battery_rules.h"
#include "velk/objects/idb/idb_obj.h"

#include "platform/ui/input.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using namespace power_battery_test;

constexpr int kPlus24 = pstPlus24VDC_8;
constexpr int kMinus48 = pstMinus48VDC_22;
constexpr int kSetupPowerSystem = pst100_250VACOptionalBackup0_4BFUs;

// Every control of a page stands at its form row's pixels (the page itself fills the tab's display
// area); in the compact layout the rows below the nominal voltage's box stand 41 pixels higher.
void ExpectRowsInPixels(velk::ui::CDialog& page, bool compact)
{
    for (const velk::ui::DialogControl& row : page.GetTemplate()->controls)
    {
        velk::ui::CRect rect;
        page.GetDlgItem(row.id)->GetWindowRect(&rect);
        page.ScreenToClient(&rect);
        const QRect form = velk::ui::DialogUnitsToPixels(row.x, row.y, row.cx, row.cy);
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

void SetController(CApp* app, DWORD controller)
{
    Kolm_NodeControl node;
    app->GetKolm_NodeControl(node);
    node.m_supportSystemControl = controller;
    ASSERT_EQ(app->SetKolm_NodeControl(node), srOK);
}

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
        COperationManager::Get()->Update();
        EXPECT_EQ(EntryOf(kolm, ID_DEFINE_POWER_AND_BATTERY), c.entry);
        if (std::string(c.entry) != "-")
        {
            EXPECT_EQ(EntryOf(kolm, ID_DEFINE_POPUP), "E1");
        }
    }
}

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
                    for (int page = 0; page < CPowerAndBatteryTabCtrl::kPageCount; ++page)
                    {
                        velk::ui::CRect rect;
                        tabs.Page(page)->GetWindowRect(&rect);
                        d.ScreenToClient(&rect);
                        EXPECT_EQ(rect, area) << page;
                        EXPECT_EQ(tabs.Page(page)->IsWindowVisible() != FALSE, page == tab) << page;
                    }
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

} // namespace
