// The built terminal's Create IDB to its end: a classic station entered from scratch, the chain of OK
// ending in the standard configuration list against the configuration database, whose OK builds
// "config.cfg" and opens it as the terminal's IDB; the next list asks before it overwrites that IDB.
#include "create_idb_script.h"
#include "program_fixture.h"

#include "velk/dialogs/create_idb/create_idb_dialog.h"
#include "velk/dialogs/create_idb/import_site_data_dialog.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/operation/automation_dispatch.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/create_idb_resources.h"
#include "velk/shell/common/config_list_ctrl.h"

#include "common/common.h"
#include "platform/ui/controls.h"

#include <filesystem>

namespace
{

using shell_test::ProgramTest;
using namespace velk::resources;

class StandardListProgramTest : public ProgramTest
{
protected:
    // Create IDB of the standard method with a classic station of two cabinets and three sectors; every
    // step of OK takes what it offers, the list's script runs in the list, the boxes of OK are noted and
    // answered with `answers`.
    void CreateIdb(CMainFrame* frame, const std::function<void(velk::ui::CDialog&)>& list,
                   std::vector<int> answers = {}, UINT command = ID_CREATE_IDB_STANDARD_METHOD_FOOTER,
                   UINT listTemplate = IDD_CREATE_IDB_STANDARD_LIST)
    {
        listBuilt = false;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                shell_test::EnterClassicStation(d, 2, 3);
                NoteBoxes(3, answers);
                for (int n = 0; n < 3; ++n)
                    velk::ui::ScriptDialog(shell_test::ChainStep(listTemplate, seen, listBuilt, list));
                d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                velk::ui::ClearScripts();
                // A list that built has ended the main dialog too.
                if (!listBuilt)
                    d.ClickDlgButton(IDCANCEL);
            });
        frame->SendMessage(WM_COMMAND, command);
        velk::ui::ClearScripts();
    }
    static CConfigListCtrl& SccList(velk::ui::CDialog& d)
    {
        return *static_cast<CConfigListCtrl*>(d.GetDlgItem(IDC_SCC_LIST));
    }
    std::string ConfigCfg() const { return (folder / "data" / "config.cfg").string(); }

    std::vector<UINT> seen;
    bool listBuilt = false;
};

TEST_F(StandardListProgramTest, TheListsOkBuildsConfigCfgAndTheTerminalOpensItAsItsIdb)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    std::string chosen;
    int offered = 0;
    bool progress = false;
    CreateIdb(frame,
              [&](velk::ui::CDialog& d)
              {
                  CConfigListCtrl& list = SccList(d);
                  offered = list.GetItemCount();
                  ASSERT_GE(list.GetCurSel(), 0) << "the first row is preselected";
                  chosen = list.GetItemText(list.GetCurSel(), 0).GetString();
                  d.ClickDlgButton(IDOK);
                  progress = CProgressDialog::GetProgressDialog() == nullptr;
              });
    EXPECT_EQ(seen, (std::vector<UINT>{IDD_CREATE_IDB_CABLE_LENGTH, IDD_CREATE_IDB_STANDARD_LIST}));
    EXPECT_GT(offered, 0);
    EXPECT_TRUE(listBuilt);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_TRUE(progress) << "the progress dialog is gone after the build";
    EXPECT_TRUE(std::filesystem::exists(ConfigCfg()));
    EXPECT_EQ(State(), oms_kolm_velk_state_local);
    EXPECT_EQ(CObjectManager::Get()->GetIDB_Obj()->GetCurrentSCC_String().CompareNoCase(chosen.c_str()), 0)
        << chosen;
    EXPECT_GT(frame->GetViewManager()->GetNoOfViews(), 0) << "the new IDB's pages on the view bar";
}

// With the IDB built in memory the next list asks before it builds, and No to overwriting keeps it.
TEST_F(StandardListProgramTest, TheNextListAsksAndNoToOverwritingKeepsTheIdbBuilt)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CreateIdb(frame, [](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); });
    ASSERT_TRUE(listBuilt);
    ASSERT_TRUE(boxes.empty()) << boxes.front();
    ASSERT_EQ(State(), oms_kolm_velk_state_local);
    const CString built = CObjectManager::Get()->GetIDB_Obj()->GetCurrentSCC_String();
    const auto written = std::filesystem::last_write_time(ConfigCfg());

    CreateIdb(frame, [](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); }, {IDNO, IDNO});
    ASSERT_EQ(boxes.size(), 2u) << DataFile("velk.err");
    EXPECT_EQ(boxes[0], "Do you want to re-use the data in the previous configuration?");
    EXPECT_EQ(boxes[1], "Do you really want to overwrite the IDB data in the Velk ?");
    EXPECT_FALSE(listBuilt) << "the list stays open";
    EXPECT_EQ(std::filesystem::last_write_time(ConfigCfg()), written);
    EXPECT_EQ(State(), oms_kolm_velk_state_local);
    EXPECT_STREQ(CObjectManager::Get()->GetIDB_Obj()->GetCurrentSCC_String().GetString(), built.GetString());
}

// Yes to re-use opens the site-data dialog for the new configuration, whose OK builds over the IDB.
TEST_F(StandardListProgramTest, TheNextListReusesTheSiteDataOfTheIdbItReplaces)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CreateIdb(frame, [](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); });
    ASSERT_TRUE(listBuilt);
    seen.clear();
    // The re-use dialog takes the step script left over, which answers OK.
    CreateIdb(frame, [](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); }, {IDYES, IDYES, IDOK});
    EXPECT_EQ(seen, (std::vector<UINT>{IDD_CREATE_IDB_CABLE_LENGTH, IDD_CREATE_IDB_STANDARD_LIST,
                                       IDD_IMPORT_SITE_SPECIFIC_DATA}));
    ASSERT_GE(boxes.size(), 2u) << DataFile("velk.err");
    EXPECT_EQ(boxes[0], "Do you want to re-use the data in the previous configuration?");
    EXPECT_EQ(boxes[1], "Do you really want to overwrite the IDB data in the Velk ?");
    EXPECT_TRUE(listBuilt);
    EXPECT_EQ(State(), oms_kolm_velk_state_local);
}

// In Production Mode the expert method over the IDB asks to overwrite, then to re-use, shows the re-use
// dialog and builds and opens the new IDB from the basic configurations chosen.
TEST_F(StandardListProgramTest, TheExpertListBuildsOverTheIdbAndReusesItsSiteData)
{
    ASSERT_NO_FATAL_FAILURE(SetProgramProductionMode());
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CreateIdb(frame, [](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); });
    ASSERT_TRUE(listBuilt);
    seen.clear();
    int offered = 0;
    CreateIdb(
        frame,
        [&](velk::ui::CDialog& d)
        {
            offered =
                static_cast<velk::ui::CComboBox*>(d.GetDlgItem(kExpertBasicConfigIds[0][0]))->GetCount();
            d.ClickDlgButton(IDOK);
        },
        {IDYES, IDYES, IDOK}, ID_CREATE_IDB_EXPERT_METHOD_FOOTER, IDD_CREATE_IDB_EXPERT_LIST);
    EXPECT_GT(offered, 0);
    EXPECT_EQ(seen, (std::vector<UINT>{IDD_CREATE_IDB_EXPERT_LIST, IDD_IMPORT_SITE_SPECIFIC_DATA}));
    ASSERT_GE(boxes.size(), 2u) << DataFile("velk.err");
    EXPECT_EQ(boxes[0], "Do you really want to overwrite the IDB data in the Velk ?");
    EXPECT_EQ(boxes[1], "Do you want to re-use the data from the previous configuration?");
    EXPECT_TRUE(listBuilt);
    EXPECT_TRUE(std::filesystem::exists(ConfigCfg()));
    EXPECT_EQ(State(), oms_kolm_velk_state_local);
}

// The automation's import of a ".ssb" the terminal exported, without windows: a good block imports,
// a refused one fails and opens nothing.
TEST_F(StandardListProgramTest, TheAutomatedImportRunsWithoutWindowsAndTellsItsResult)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CreateIdb(frame, [](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); });
    ASSERT_TRUE(listBuilt);
    CIDB_Obj* idb = CObjectManager::Get()->GetIDB_Obj();
    const std::string exported = (folder / "site.ssb").string();
    ASSERT_EQ(idb->ExportSiteSpecificData(nullptr, exported.c_str()), srOK) << DataFile("velk.err");
    bool windowOpened = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            windowOpened = true;
            d.EndDialog(IDCANCEL);
        });
    g_visualMode = 0;
    struct Case
    {
        std::string file;
        bool done;
    };
    const Case cases[] = {{exported, true}, {(folder / "site.SSB").string(), false}};
    for (const Case& c : cases)
    {
        VelkRun run;
        run.operationIndex = AutomationOperationIndex(ID_SITE_DATA_IMPORT);
        run.objectName = "IDB";
        VelkSiteSpecDataImportRun block;
        block.flags[5] = 1; // Loss
        block.flags[9] = 1; // All
        block.fileName = c.file.c_str();
        run.values = block;
        VelkResult result;
        EXPECT_EQ(COperationManager::Get()->AutomationCommand(idb, run, result), c.done) << c.file;
    }
    g_visualMode = 1;
    velk::ui::ClearScripts();
    EXPECT_FALSE(windowOpened);
    EXPECT_EQ(State(), oms_kolm_velk_state_local);
}

} // namespace
