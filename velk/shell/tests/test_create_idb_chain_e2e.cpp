// The OK of the built terminal's Create-IDB dialog: a classic station of two cabinets entered through
// the cabinet, antenna sector and antenna system dialogs, the configuration confirmed is kept in the
// settings folder, the active antenna and cable length steps follow, and the next Create IDB, with the
// settings read afresh from their files as a new start reads them, offers the same configuration under
// "Previously Created IDB".
#include "create_idb_script.h"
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
    return shell_test::ListRows(d, IDC_CABINET_LIST, 1, 2);
}

TEST_F(ProgramTest, AConfirmedConfigurationIsOfferedByTheNextCreateIdb)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    std::vector<std::string> seen;
    std::vector<std::string> entered;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            seen.push_back(std::to_string(d.GetTemplateId()));
            shell_test::EnterClassicStation(d, 2, 3);
            entered = CabinetRows(d);
            // The steps of OK as they come, each answered with what it offers.
            auto step = [&](velk::ui::CDialog& shown)
            {
                std::string line = std::to_string(shown.GetTemplateId());
                if (shown.GetTemplateId() == IDD_CREATE_IDB_ACTIVE_ANTENNA)
                {
                    const auto& list =
                        *static_cast<CConfigListCtrl*>(shown.GetDlgItem(IDC_ACTIVE_ANTENNA_LIST));
                    line += " rows " + std::to_string(list.GetItemCount());
                }
                seen.push_back(line);
                shown.ClickDlgButton(IDOK);
                if (shown.GetSafeHwnd() != nullptr && shown.IsModalLoopRunning())
                    shown.ClickDlgButton(IDCANCEL);
            };
            for (int n = 0; n < 3; ++n)
                velk::ui::ScriptDialog(step);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            velk::ui::ClearScripts();
            seen.push_back(d.GetSafeHwnd() != nullptr && d.IsModalLoopRunning() ? "open" : "closed");
            if (d.GetSafeHwnd() != nullptr)
                d.ClickDlgButton(IDCANCEL);
        });
    NoteBoxes(4);
    frame->SendMessage(WM_COMMAND, ID_CREATE_IDB_STANDARD_METHOD_FOOTER);
    // The active antenna step passes (one combination only), the cable lengths are asked, and the list
    // step's answer returns to the main dialog.
    EXPECT_EQ(seen, (std::vector<std::string>{"6000", "6009", "open"}));
    ASSERT_EQ(entered.size(), 2u);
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
    EXPECT_EQ(rows, entered) << "the same cabinets, from the store";
}

} // namespace
