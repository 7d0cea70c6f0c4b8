// The DUG's CPRI link dialog from the running terminal, on an IDB of the newer family opened without a
// link whose main unit is a DUG with its six links: the second link set to Slave and OK stores the links
// in the IDB, and they read back after Save and Open.
#include "program_fixture.h"

#include "velk/dialogs/transmission/define_cpri_dialog.h"
#include "velk/objects/units/dxu.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"

#include "platform/ui/controls.h"

namespace
{

using namespace velk::resources;
using shell_test::ProgramTest;
using shell_test::RunEntry;

TEST_F(ProgramTest, TheDugsCPRIDialogStoresALinkSetToSlaveInAnIdbOpenedWithoutALink)
{
    // Opening the IDB sets the fan units of the cabinet's fan group and a DUG cable for each of the link
    // unit's two connected radios expected or prepared: an IDB of this cabinet holds them, as one the
    // configuration database creates does.
    std::vector<std::tuple<int, int, char>> functions = {
        {7, 0, 'E'}, {0, 0, 'E'}, {int(ftREC), 0, 'E'}, {int(ftDUG_RUS), 0, 'P'}, {int(ftDUG_RUS), 1, 'P'}};
    for (int fan = 0; fan < 8; ++fan)
        functions.push_back({int(ftFAN), fan, 'P'});
    StationImage(53, functions, {{0, 0, 0, 1}}, {},
                 [&]
                 {
                     NameUnits(functions, {{ftDX, {"DUG 20 01", 4}}});
                     CPRI_LinkArray links;
                     for (DWORD n = 0; n < 6; ++n)
                         links.Add(CPRI_LinkData{0, 1, 0, 206 + n});
                     ASSERT_EQ(app->SetCPRILinkConfiguration(links), srOK);
                 });
    EXPECT_EQ(GetErrorStatus(), 0) << DataFile("velk.err");
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    const std::string path = (folder / "station.dbb").string();
    shell_test::OpenIdbFile(frame, path);
    ASSERT_EQ(State(), 2) << DataFile("velk.err");
    EXPECT_EQ(DataFile("velk.err"), "") << "the IDB opens without an error";
    auto* const dug = dynamic_cast<CDUG_Obj*>(CObjectManager::Get()->GetDXU_Obj());
    ASSERT_NE(dug, nullptr);

    std::vector<UINT> opened;
    NoteBoxes(2);
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            opened.push_back(d.GetTemplateId());
            auto* const list = dynamic_cast<velk::ui::CListBox*>(d.GetDlgItem(IDC_CPRI_LINKS));
            ASSERT_NE(list, nullptr);
            list->SetCurSel(1);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CPRI_LINKS, LBN_SELCHANGE), LPARAM(list->GetSafeHwnd()));
            auto* const mode = dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_CPRI_MODE));
            ASSERT_NE(mode, nullptr);
            mode->SetCurSel(mode->FindStringExact(-1, "Slave"));
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CPRI_MODE, CBN_SELCHANGE), LPARAM(mode->GetSafeHwnd()));
            d.ClickDlgButton(IDOK);
            if (d.GetSafeHwnd() != nullptr && !dynamic_cast<CDefineCPRIDialog&>(d).HasEnded())
                d.ClickDlgButton(IDCANCEL);
        });
    ASSERT_TRUE(RunEntry(dug, ID_DEFINE_CPRI));
    velk::ui::ClearScripts();
    EXPECT_EQ(opened, std::vector<UINT>{IDD_DEFINE_CPRI});
    EXPECT_TRUE(boxes.empty()) << boxes.front();

    EXPECT_TRUE(global_IDB->DBH_IsChanged());
    shell_test::SaveAndOpen(frame, path);
    ASSERT_EQ(State(), 2) << DataFile("velk.err");
    auto* const reread = dynamic_cast<CDUG_Obj*>(CObjectManager::Get()->GetDXU_Obj());
    ASSERT_NE(reread, nullptr);
    CPRI_LinkArray links;
    ASSERT_TRUE(reread->GetCPRILinkConfiguration(links));
    ASSERT_EQ(links.GetSize(), 6);
    for (INT_PTR n = 0; n < links.GetSize(); ++n)
        EXPECT_EQ(links[n].linkMode, n == 1 ? 1 : 0) << n;
}

} // namespace
