// The OK of the built terminal's Create-IDB dialog: the configuration confirmed is kept in the
// settings folder, the active antenna and cable length steps follow, and the next Create IDB, with
// the settings read afresh from their files as a new start reads them, offers the same configuration
// under "Previously Created IDB".
#include "program_fixture.h"

#include "velk/dialogs/create_idb/create_idb_dialog.h"
#include "velk/resources/create_idb_resources.h"

#include "platform/core/settings_store.h"
#include "velk/shell/common/config_list_ctrl.h"
#include "platform/ui/list_ctrl.h"

namespace
{

using shell_test::ProgramTest;
using namespace velk::resources;

std::vector<std::string> CabinetRows(velk::ui::CDialog& d)
{
    const auto& list = *static_cast<velk::ui::CListCtrl*>(d.GetDlgItem(IDC_CABINET_LIST));
    std::vector<std::string> rows;
    for (int r = 0; r < list.GetItemCount(); ++r)
        rows.push_back(std::string(list.GetItemText(r, 1).GetString()) + "|" +
                       list.GetItemText(r, 2).GetString());
    return rows;
}

TEST_F(ProgramTest, AConfirmedConfigurationIsOfferedByTheNextCreateIdb)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    std::vector<std::string> seen;
    // The station's cabinets as the cabinet dialog would leave them; OK as the button sends it.
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            seen.push_back(std::to_string(d.GetTemplateId()));
            ConfigParams& config = static_cast<CCreateIDB_Dialog&>(d).Config();
            for (int c = 0; c < 2; ++c)
                config.cabinet[c] = {ctHami, 0, 0, 0, rutTRU, -1};
            config.noOfCabinets = 2;
            AntennaSectorParams& sector = config.antennaSector[config.noOfAntennaSectors++];
            sector.noOfAntennaSystems = 1;
            sector.antennaSystem[0].antennaSystemID = 0;
            sector.antennaSystem[0].frequency = 8;
            // The active antenna step: the database offers no type for this station, so its list is
            // empty and only Cancel leads out, back to the main dialog.
            velk::ui::ScriptDialog(
                [&](velk::ui::CDialog& step)
                {
                    const auto& list =
                        *static_cast<CConfigListCtrl*>(step.GetDlgItem(IDC_ACTIVE_ANTENNA_LIST));
                    seen.push_back(std::to_string(step.GetTemplateId()) + " rows " +
                                   std::to_string(list.GetItemCount()));
                    step.ClickDlgButton(IDCANCEL);
                });
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            seen.push_back(d.IsModalLoopRunning() ? "open" : "closed");
            d.ClickDlgButton(IDCANCEL);
        });
    NoteBoxes(4);
    frame->SendMessage(WM_COMMAND, ID_CREATE_IDB_STANDARD_METHOD_FOOTER);
    EXPECT_EQ(seen, (std::vector<std::string>{"6000", "6008 rows 0", "open"}));
    EXPECT_TRUE(boxes.empty()) << boxes.front();

    // The settings as a new start reads them: from their files.
    velk::ResetSettingsStore();
    std::vector<std::string> rows;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            EXPECT_EQ(d.IsDlgButtonChecked(IDC_DEFAULT_IDB), BST_CHECKED);
            rows = CabinetRows(d);
            d.ClickDlgButton(IDCANCEL);
        });
    frame->SendMessage(WM_COMMAND, ID_CREATE_IDB_STANDARD_METHOD_FOOTER);
    EXPECT_EQ(rows, (std::vector<std::string>{"Hami|No power system", "Hami|No power system"}));
}

} // namespace
