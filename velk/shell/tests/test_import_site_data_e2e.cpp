// The IDB's Import entry to its end: the IDB read from the station simulator and kept once the link
// is down, a ".ssb" file the terminal exported chosen in the file dialog, one category ticked in the
// category dialog, and that category taken into the IDB; a cut file says so and changes nothing.
#include "program_fixture.h"

#include "velk/dialogs/create_idb/import_site_data_dialog.h"
#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/create_idb_resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

using shell_test::ProgramTest;
using namespace velk::resources;

DWORD FirstDelay()
{
    ESB_DelayArray now;
    if (CObjectManager::GetApp()->GetESB_DelayList(now) != srOK || now.GetSize() == 0)
        return 0;
    return now[0].esbDelay;
}

using ImportSiteDataProgramTest = ProgramTest;

TEST_F(ImportSiteDataProgramTest, TheImportEntryTakesTheTickedCategoryOfAnExportedFileIntoTheReadIdb)
{
    ASSERT_NO_FATAL_FAILURE(HoldCreatedStation("Bira"));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    CApp* const app = CObjectManager::GetApp();
    CIDB_Obj* const idb = CObjectManager::Get()->GetIDB_Obj();
    ASSERT_EQ(app->SetESB_DelayList(shell_test::EsbDelays(17)), srOK);
    const std::filesystem::path exported = folder / "site.ssb";
    ASSERT_EQ(idb->ExportSiteSpecificData(nullptr, exported.c_str()), srOK) << DataFile("velk.err");
    ASSERT_EQ(app->SetESB_DelayList(shell_test::EsbDelays(99)), srOK);
    // The same file cut short, as a copy broken off.
    const std::filesystem::path cut = folder / "cut.ssb";
    {
        std::ifstream in(exported, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    EXPECT_FALSE(shell_test::RunEntry(idb, ID_SITE_DATA_IMPORT)) << "not offered while connected";

    NoteBoxes(4);
    frame->SendMessage(WM_COMMAND, shell_test::kDisconnect);
    app->WaitDisconnectKolm();
    velk::ui::ClearScripts();
    ASSERT_EQ(State(), 2);
    struct Case
    {
        std::filesystem::path file;
        DWORD delay;
        std::vector<std::string> boxes;
    };
    // The cut file's fault is told once, by the category dialog's read; the import then refuses the
    // file without reading it again.
    const Case cases[] = {
        {cut,
         99,
         {"Error message : \nAn error has been detected in an IDB file\n",
          OperationText(IDS_COULD_NOT_OPEN_FILE).GetString()}},
        {exported, 17, {}},
    };
    for (const Case& c : cases)
    {
        boxes.clear();
        m_dialogs.clear();
        NoteBoxes(4);
        shell_test::AnswerFileDialog(c.file.string());
        velk::ui::ScriptDialog(
            [this](velk::ui::CDialog& d)
            {
                m_dialogs.push_back(d.GetTemplateId());
                d.CheckDlgButton(kSiteDataCheckBoxIds[site_data::catESB_DelayList], BST_CHECKED);
                d.ClickDlgButton(IDOK);
            });
        EXPECT_TRUE(shell_test::RunEntry(idb, ID_SITE_DATA_IMPORT)) << c.file;
        velk::ui::ClearScripts();
        EXPECT_EQ(m_dialogs, std::vector<UINT>{IDD_IMPORT_SITE_SPECIFIC_DATA}) << c.file;
        EXPECT_EQ(boxes, c.boxes) << c.file;
        EXPECT_EQ(FirstDelay(), c.delay) << c.file;
    }
    EXPECT_EQ(State(), 2);
}

} // namespace
