// Open IDB, Save IDB, Save IDB As and the site-data export in a folder of the test's own, through the
// real kolm file layer and the real box offscreen; the file dialog is a double keeping its contract.
#include "operation_fixture.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/operation/idb/create_idb_operations.h"
#include "velk/operation/idb/open_save_dialogs.h"
#include "velk/operation/idb/open_save_operations.h"
#include "velk/operation/idb/site_data_export_operation.h"

#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "test_support/ip_route.h"

#include <QMessageBox>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

// What an operation asked of the file dialog, and what the user chose.
struct DialogScript
{
    int answer = IDOK;
    std::string path;
    std::vector<std::string> made; // "open|filter|ext|name|title|index"
};

class DialogDouble : public IOpenSaveDialog
{
public:
    DialogDouble(DialogScript& script, bool open, const CString& filter, const CString& ext,
                 const CString& name)
        : m_script(script), m_made(std::string(open ? "open" : "save") + "|" + filter.GetString() + "|" +
                                   ext.GetString() + "|" + name.GetString())
    {
    }
    void SetTitle(const CString& title) override { m_title = title.GetString(); }
    void SetFilterIndex(int index) override { m_index = index; }
    INT_PTR DoModal() override
    {
        m_script.made.push_back(m_made + "|" + m_title + "|" + std::to_string(m_index));
        return m_script.answer;
    }
    CString GetPathName() const override { return m_script.path.c_str(); }
    CString GetFileExt() const override
    {
        const std::string ext = std::filesystem::path(m_script.path).extension().string();
        return ext.empty() ? "" : ext.substr(1).c_str();
    }

private:
    DialogScript& m_script;
    std::string m_made;
    std::string m_title;
    int m_index = 1;
};

class OpenSaveTest : public operation_test::OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        previous = SetOpenSaveDialogFactory(
            [this](bool open, const CString& filter, const CString& ext, const CString& name)
            { return std::make_unique<DialogDouble>(dialog, open, filter, ext, name); });
        ASSERT_NE(MakeManagers(), nullptr);
        MakeSoundIdbFile();
    }
    void TearDown() override
    {
        velk::ui::ClearScripts();
        kolm::SetAcceptedRadioUnitNames({});
        SetOpenSaveDialogFactory(previous);
        OperationTest::TearDown();
    }
    CIDB_Obj* Idb() { return CObjectManager::Get()->GetIDB_Obj(); }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    // "sound.dbb": an IDB whose transmission parameters pass the open's own check; nothing loaded after.
    void MakeSoundIdbFile()
    {
        idb_builder::ImageRequest request;
        request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
        const idb_builder::Bytes image = idb_builder::Build(request).image;
        CDBH_IDB_Obj held;
        held.DBH_PrepareWriteIDBX(static_cast<DWORD>(image.size()));
        held.SetPacket(static_cast<WORD>(image.size()), image.data(), false);
        ASSERT_EQ(held.DBH_WriteIDBX_Done(), oms_kolm_result_ok);
        ASSERT_EQ(held.Save(Path("raw.dbb").c_str(), nullptr, 1), oms_kolm_result_ok);
        ASSERT_EQ(Idb()->Open(nullptr, Path("raw.dbb").c_str(), 0, false, true, nullptr), srOK);
        objects_test::MakeTransmissionSound();
        ASSERT_EQ(Idb()->Save(nullptr, Path("sound.dbb").c_str(), true, false, false), srOK);
        ASSERT_EQ(Idb()->Save(nullptr, Path("sound.dbt").c_str(), false, false, false), srOK);
        Unload();
        ASSERT_EQ(Idb()->GetVelk_State(), 1);
    }
    // An IDB file written as the image stands (not made sound).
    void WriteIdbFile(const std::string& name, const idb_builder::Bytes& image)
    {
        CDBH_IDB_Obj held;
        held.DBH_PrepareWriteIDBX(static_cast<DWORD>(image.size()));
        held.SetPacket(static_cast<WORD>(image.size()), image.data(), false);
        ASSERT_EQ(held.DBH_WriteIDBX_Done(), oms_kolm_result_ok);
        ASSERT_EQ(held.Save(Path(name).c_str(), nullptr, 1), oms_kolm_result_ok);
    }
    // "newer.dbb": the sound IDB with the revision its DB id names moved past the newest this terminal
    // knows, as a newer station writes it.
    void MakeNewerIdbFile()
    {
        ASSERT_EQ(Idb()->Open(nullptr, Path("sound.dbb").c_str(), 0, false, true, nullptr), srOK);
        idb_builder::Bytes image(global_IDB->GetImage(), global_IDB->GetImage() + global_IDB->GetIDB_Size());
        const BYTE* id = global_IDB->GetCDB()->m_data.kolm_DB_Id->Bound().data;
        const std::size_t at = static_cast<std::size_t>(id - global_IDB->GetImage()) + 3;
        ASSERT_EQ(std::string(image.begin() + static_cast<std::ptrdiff_t>(at),
                              image.begin() + static_cast<std::ptrdiff_t>(at + 4)),
                  "55:0");
        image[at + 1] = '6';
        WriteIdbFile("newer.dbb", image);
        Unload();
    }
    // "radio.dbb": an IDB with a radio unit of a type name that is not accepted.
    void MakeRadioIdbFile()
    {
        idb_builder::ImageRequest request;
        request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0},
                         {dbh_MainFunction, 2, static_cast<FuncType>(151), 0},
                         {dbh_PassiveFunction, 1, static_cast<FuncType>(7), 0}};
        WriteIdbFile("radio.dbb", idb_builder::Build(request).image);
        kolm::SetAcceptedRadioUnitNames({"RRU"});
    }
    // No IDB in the terminal.
    void Unload()
    {
        CObjectManager::Get()->DeleteObjects();
        if (global_IDB != nullptr)
            global_IDB->ClearIDB();
        SetState(1);
    }
    void Production(bool on) { SetProductionMode(on ? 1 : 0); }

    DialogScript dialog;
    OpenSaveDialogFactory previous;
};

const std::string kBinary = "Binary files(*.dbb)|*.dbb||";
const std::string kBoth = "Binary files (*.dbb)|*.dbb|Text files (*.dbt)|*.dbt||";

TEST_F(OpenSaveTest, OpenOffersItsFiltersAndTellsEveryOutcome)
{
    std::ofstream(Path("garbage.dbb")) << "not an IDB";
    MakeNewerIdbFile();
    MakeRadioIdbFile();
    struct Row
    {
        const char* name;
        bool production;
        std::string file;
        std::string filter;
        std::string box; // "" none
        int state;       // the terminal's state after
    };
    const Row rows[] = {
        {"a text file outside production mode", false, "sound.dbt", kBinary, StringText(46241), 1},
        {"a binary file", false, "sound.dbb", kBinary, "", 2},
        {"a missing file", false, "none.dbb", kBinary, StringText(46240), 1},
        {"not an IDB", false, "garbage.dbb", kBinary, "", 1},
        {"a text file in production mode", true, "sound.dbt", kBoth, "", 2},
        {"a missing file in production mode", true, "none.dbt", kBoth, StringText(46240), 1},
        {"not an IDB, in production mode", true, "garbage.dbb", kBoth, "", 1},
        // Reading tells a file it cannot open from a missing one, whoever runs the terminal, so an
        // unreadable file is missing here too (the file layer gives 6 only when writing).
        {"a path under a file", false, "sound.dbb/x.dbb", kBinary, StringText(46240), 1},
        {"a radio unit of an unknown type", false, "radio.dbb", kBinary, StringText(47013), 1},
        {"a radio unit of an unknown type in production mode", true, "radio.dbb", kBoth, StringText(47013),
         1},
        {"an IDB newer than the terminal", false, "newer.dbb", kBinary, StringText(46325), 2},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Unload();
        Production(row.production);
        dialog.made.clear();
        dialog.path = Path(row.file);
        boxes.clear();
        frame.titles.clear();
        AnswerBoxes({});
        COpenIDB_Operation::Operate(Idb());
        velk::ui::ClearScripts();
        ASSERT_EQ(dialog.made.size(), 1u);
        EXPECT_EQ(dialog.made[0], "open|" + row.filter + "|dbb|||1");
        if (std::string(row.name).rfind("not an IDB", 0) == 0)
        {
            // The file layer's own error first, then the open's.
            ASSERT_FALSE(boxes.empty());
            EXPECT_EQ(boxes.back(), StringText(46057));
        }
        else if (row.box.empty())
            EXPECT_TRUE(boxes.empty()) << boxes.front() << ErrFile();
        else
            EXPECT_EQ(boxes, std::vector<std::string>{row.box});
        EXPECT_EQ(Idb()->GetVelk_State(), row.state);
        if (row.state == 2)
        {
            EXPECT_EQ(Idb()->GetFilename(), Path(row.file).c_str());
            EXPECT_EQ(Idb()->GetIDB_OperState(), 2);
        }
        if (row.state == 2 && row.box.empty())
        {
            EXPECT_EQ(frame.titles.size(), 1u);
            // The test IDB is none the configuration database builds (not supported): the check's note.
            EXPECT_EQ(frame.states.back(),
                      "2 IDB inconsistencies were found. Please run Check IDB to verify your IDB");
        }
    }
}

// Over a loaded IDB the chosen file is checked first: only a file that can take the IDB's place
// brings the question, and No keeps the IDB as it was.
TEST_F(OpenSaveTest, OpenOverALoadedIdbChecksTheFileBeforeItAsks)
{
    ASSERT_EQ(Idb()->Open(nullptr, Path("sound.dbb").c_str(), 0, false, true, nullptr), srOK);
    std::filesystem::copy_file(Path("sound.dbb"), Path("other.dbb"));
    struct Row
    {
        const char* name;
        const char* file;
        std::string box;
    };
    const Row rows[] = {
        {"an IDB file", "other.dbb", "Do you really want to overwrite the IDB data in the Velk ?"},
        {"a missing file", "none.dbb", StringText(46240)},
        {"a text file outside production mode", "sound.dbt", StringText(46241)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        dialog.made.clear();
        dialog.path = Path(row.file);
        boxes.clear();
        AnswerBoxes({IDNO});
        COpenIDB_Operation::Operate(Idb());
        velk::ui::ClearScripts();
        EXPECT_EQ(dialog.made.size(), 1u);
        EXPECT_EQ(boxes, std::vector<std::string>{row.box});
        EXPECT_EQ(Idb()->GetVelk_State(), 2);
        EXPECT_EQ(Idb()->GetFilename(), Path("sound.dbb").c_str());
    }
    EXPECT_EQ(journal.Count("rebuild"), 3) << "the managers are refreshed all the same";

    // Cancel in the dialog: nothing asked.
    boxes.clear();
    dialog.answer = IDCANCEL;
    COpenIDB_Operation::Operate(Idb());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Idb()->GetVelk_State(), 2);
}

TEST_F(OpenSaveTest, AutomationOpenTellsABadNameAndOpensAllTheSame)
{
    g_visualMode = 0;
    std::filesystem::copy_file(Path("sound.dbb"), Path("sound.txt"));
    COpenIDB_Operation::Operate(Idb(), Path("sound.txt").c_str());
    EXPECT_TRUE(dialog.made.empty());
    const std::string errors = ErrFile();
    EXPECT_NE(errors.find("Invalid file name, OpenIDB"), std::string::npos);
    // The text files are open to automation.
    COpenIDB_Operation::Operate(Idb(), Path("sound.dbt").c_str());
    EXPECT_EQ(Idb()->GetVelk_State(), 2);
    EXPECT_EQ(Idb()->GetFilename(), Path("sound.dbt").c_str());
}

TEST_F(OpenSaveTest, SaveUnderAKnownNameAsksNoNameButTellsItsFailure)
{
    ASSERT_EQ(Idb()->Open(nullptr, Path("sound.dbt").c_str(), 0, false, true, nullptr), srOK);
    const std::string text = facade_test::ReadFile(Path("sound.dbt"));
    std::filesystem::remove(Path("sound.dbt"));
    CSaveIDB_Operation::Operate(Idb());
    EXPECT_TRUE(dialog.made.empty());
    EXPECT_EQ(g_visualMode, 1u);
    // Written again as text where it was.
    EXPECT_EQ(facade_test::ReadFile(Path("sound.dbt")), text);

    // The known name's folder gone: the failure is shown, not hidden, and the mode is as it was.
    std::filesystem::create_directory(Path("sub"));
    ASSERT_EQ(Idb()->Save(nullptr, Path("sub/x.dbb").c_str(), true, false, true), srOK);
    std::filesystem::remove_all(Path("sub"));
    AnswerBoxes({});
    CSaveIDB_Operation::Operate(Idb());
    EXPECT_TRUE(dialog.made.empty());
    // The file layer's own errors, then the save's.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), StringText(46061));
    EXPECT_EQ(g_visualMode, 1u);
}

TEST_F(OpenSaveTest, SaveAsOffersTheFiltersByModeAndName)
{
    struct Row
    {
        const char* name;
        bool production;
        std::string opened; // the IDB's file name
        std::string made;
    };
    const Row rows[] = {
        {"binary only", false, "sound.dbb",
         "save|Binary files (*.dbb)|*.dbb|||dbb|" + Path("sound.dbb") + "||1"},
        {"text allowed", true, "sound.dbb", "save|" + kBoth + "|dbb|" + Path("sound.dbb") + "||1"},
        {"a text file", true, "sound.dbt", "save|" + kBoth + "|dbt|" + Path("sound.dbt") + "||2"},
        {"a created IDB", true, "config.cfg", "save|" + kBoth + "|dbb|||1"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Production(row.production);
        ASSERT_EQ(Idb()->Open(nullptr, Path("sound.dbb").c_str(), 0, false, true, nullptr), srOK);
        ASSERT_EQ(Idb()->Save(nullptr, Path(row.opened).c_str(), true, false, true), srOK);
        dialog.made.clear();
        dialog.answer = IDCANCEL;
        CSaveIDB_Operation::OperateSaveAs(Idb());
        EXPECT_EQ(dialog.made, std::vector<std::string>{row.made});
    }
    // A chosen name is written, binary by its extension.
    dialog.answer = IDOK;
    dialog.path = Path("chosen.dbb");
    CSaveIDB_Operation::OperateSaveAs(Idb());
    EXPECT_TRUE(std::filesystem::exists(Path("chosen.dbb")));
    EXPECT_EQ(Idb()->GetFilename(), Path("chosen.dbb").c_str());
}

// An IDB newer than the terminal is saved as binary only, whatever name is typed; and a file the disk
// refuses even to its owner (a folder in its place: the file layer's 6) is told as a failed save.
TEST_F(OpenSaveTest, SaveAsKeepsANewerIdbBinaryAndTellsARefusedFile)
{
    MakeNewerIdbFile();
    Production(true);
    ASSERT_EQ(Idb()->Open(nullptr, Path("newer.dbb").c_str(), 0, false, true, nullptr), srOK);
    ASSERT_GT(Idb()->GetStructRev(), static_cast<StructRev>(200));
    dialog.path = Path("newer.dbt");
    AnswerBoxes({});
    CSaveIDB_Operation::OperateSaveAs(Idb());
    EXPECT_EQ(dialog.made,
              std::vector<std::string>{"save|Binary files (*.dbb)|*.dbb|||dbb|" + Path("newer.dbb") + "||1"});
    EXPECT_EQ(boxes, std::vector<std::string>{"It is only legal to save the file as a binary file (*.dbb)"});
    EXPECT_FALSE(std::filesystem::exists(Path("newer.dbt")));
    EXPECT_EQ(Idb()->GetFilename(), Path("newer.dbb").c_str());
    // Under a binary name it is written.
    boxes.clear();
    dialog.path = Path("copy.dbb");
    CSaveIDB_Operation::OperateSaveAs(Idb());
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(facade_test::ReadFile(Path("copy.dbb")), facade_test::ReadFile(Path("newer.dbb")));

    std::filesystem::create_directory(Path("taken.dbb"));
    ASSERT_EQ(Idb()->Save(nullptr, Path("taken.dbb").c_str(), true, false, false),
              srInsufficientFilePermission);
    boxes.clear();
    dialog.path = Path("taken.dbb");
    CSaveIDB_Operation::OperateSaveAs(Idb());
    EXPECT_EQ(boxes, std::vector<std::string>{StringText(46061)});
    EXPECT_EQ(Idb()->GetFilename(), Path("copy.dbb").c_str()) << "the name of the last file written stays";
}

TEST(SiteDataExportNames, OnlyTheFileNameIsFolded)
{
    const std::pair<const char*, const char*> rows[] = {
        {"/Data/Site.SSB", "/Data/site.ssb"},
        {"/Data/My.SSBackup.Ssb", "/Data/my.ssb"},
        {"/Data/NoExtension", "/Data/noextension.ssb"},
        {"/Work.ssb/Sites/North", "/Work.ssb/Sites/north.ssb"},
        {"/Data/.ssb", "/Data/.ssb.ssb"},
        {"Plain.Ssb", "plain.ssb"},
    };
    for (const auto& [chosen, written] : rows)
        EXPECT_EQ(CExportSiteSpecificDataOperation::ExportPath(chosen).GetString(), std::string(written))
            << chosen;
}

TEST_F(OpenSaveTest, ExportWritesUnderTheFoldedName)
{
    ASSERT_EQ(Idb()->Open(nullptr, Path("sound.dbb").c_str(), 0, false, true, nullptr), srOK);
    std::filesystem::create_directory(Path("Sites.ssb"));
    dialog.path = Path("Sites.ssb/North.SSB");
    AnswerBoxes({});
    CExportSiteSpecificDataOperation::Operate(Idb());
    EXPECT_EQ(dialog.made,
              std::vector<std::string>{"save|Site Specific Data files (*.ssb)|*.ssb|||ssb||Export Site "
                                       "Specific Data|1"});
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_TRUE(std::filesystem::exists(Path("Sites.ssb/north.ssb")));
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);

    // A folder that is not there: the failure is told.
    dialog.path = Path("gone/site.ssb");
    CExportSiteSpecificDataOperation::Operate(Idb());
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), StringText(46060));
}

// The Create-IDB dialog as its contract gives it: one at a time, each call noted in order; the block
// accepted when its SCC text is not empty.
struct CreateDialogDouble : ICreateIDB_Dialog
{
    CreateDialogDouble(std::vector<std::string>& calls, bool& open, int method) : calls(calls), open(open)
    {
        open = true;
        calls.push_back("create " + std::to_string(method));
    }
    ~CreateDialogDouble() override
    {
        open = false;
        calls.emplace_back("deleted");
    }
    INT_PTR DoModal() override
    {
        calls.push_back(std::string("modal") + (g_modalLoopRunning ? " in the modal loop" : ""));
        return IDOK;
    }
    void SetMacro(int macro) override { calls.push_back("macro " + std::to_string(macro)); }
    bool CheckMacroData(VelkCreateIDBRun& block) override
    {
        calls.emplace_back("check");
        builds = std::string(block.SccStr) != "unbuildable";
        return block.SccStr[0] != '\0';
    }
    bool CreateMacro_IDB() override
    {
        calls.emplace_back("build");
        return builds;
    }
    CString MacroMessage() const override { return "told"; }
    bool builds = true;
    std::vector<std::string>& calls;
    bool& open;
};

class CreateIdbTest : public OpenSaveTest
{
protected:
    void SetUp() override
    {
        OpenSaveTest::SetUp();
        previousCreate = SetCreateIDB_DialogFactory(
            [this](CIDB_Obj*, int, int method) -> std::unique_ptr<ICreateIDB_Dialog>
            {
                if (open)
                    return nullptr;
                return std::make_unique<CreateDialogDouble>(calls, open, method);
            });
    }
    void TearDown() override
    {
        SetCreateIDB_DialogFactory(previousCreate);
        OpenSaveTest::TearDown();
    }
    // The IDB object's entries as "name footer popup", in order.
    std::vector<std::string> CreateEntries()
    {
        std::vector<std::string> entries;
        for (int i = 0; i < Idb()->GetNoOfOperations(); ++i)
        {
            const UINT name = Idb()->GetOperationNameID(i);
            if (name == 46027 || name == 46034 || name == 46178)
                entries.push_back(std::to_string(name) + " " +
                                  std::to_string(Idb()->GetOperationFooterText(i)) + " " +
                                  std::to_string(Idb()->GetPopupType(i)));
        }
        return entries;
    }
    std::vector<std::string> calls;
    bool open = false;
    CreateIDB_DialogFactory previousCreate;
};

TEST_F(CreateIdbTest, TheEntriesFollowTheProductionMode)
{
    // What a new operation manager adds to the IDB object's table.
    const auto added = [this](bool production)
    {
        delete COperationManager::Get();
        Production(production);
        const std::size_t before = CreateEntries().size();
        EXPECT_NE(MakeManagers(), nullptr);
        const std::vector<std::string> entries = CreateEntries();
        return std::vector<std::string>(entries.begin() + static_cast<std::ptrdiff_t>(before), entries.end());
    };
    EXPECT_EQ(added(false), std::vector<std::string>{"46034 46304 0"});
    EXPECT_EQ(added(true), (std::vector<std::string>{"46027 46026 1", "46034 46304 1", "46178 46177 1"}));
}

TEST_F(CreateIdbTest, TheMenuRunsTheDialogModallyAndRebuildsTheViews)
{
    CCreateIDB_ExpertOperation::Operate(Idb());
    EXPECT_EQ(calls, (std::vector<std::string>{"create 1", "modal in the modal loop", "deleted"}));
    EXPECT_FALSE(g_modalLoopRunning);
    EXPECT_EQ(journal.Count("rebuild"), 1);
    // While a dialog is open no second one is made.
    calls.clear();
    open = true;
    CCreateIDB_StandardOperation::Operate(Idb());
    EXPECT_TRUE(calls.empty());
}

// Without a Create-IDB dialog installed, the menu entries and the automation tell the technician the
// function is not available and change nothing.
TEST_F(CreateIdbTest, WithoutTheDialogTheTechnicianIsTold)
{
    SetCreateIDB_DialogFactory(nullptr);
    AnswerBoxes({IDOK, IDOK, IDOK}, 3);
    CCreateIDB_StandardOperation::Operate(Idb());
    CCreateIDB_ExpertOperation::Operate(Idb());
    VelkCreateIDBRun block;
    CCreateIDB_StandardOperation::Operate(Idb(), &block, 0);
    EXPECT_EQ(boxes, std::vector<std::string>(3, "This function is not available for this configuration"));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(journal.Count("rebuild"), 0);
    EXPECT_TRUE(facade::NoErrorPending());
}

TEST_F(CreateIdbTest, AutomationBuildsAnAcceptedBlockWithoutADialog)
{
    struct Row
    {
        const char* name;
        unsigned visualMode;
        const char* scc; // empty: refused
        std::vector<std::string> calls;
        bool result;
        const char* failure;
    };
    const Row rows[] = {
        {"accepted, boxes off", 0, "2+2+2", {"create 0", "macro 1", "check", "build", "deleted"}, true, ""},
        {"accepted, the build fails",
         0,
         "unbuildable",
         {"create 0", "macro 1", "check", "build", "deleted"},
         false,
         "told"},
        {"accepted, boxes on",
         1,
         "2+2+2",
         {"create 0", "macro 1", "check", "modal in the modal loop", "deleted"},
         true,
         ""},
        {"refused, boxes on",
         1,
         "",
         {"create 0", "macro 1", "check", "macro 0", "modal in the modal loop", "deleted"},
         true,
         ""},
        {"refused, boxes off", 0, "", {"create 0", "macro 1", "check", "deleted"}, false, "told"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        calls.clear();
        journal.calls.clear();
        g_visualMode = row.visualMode;
        VelkCreateIDBRun block;
        std::strcpy(block.SccStr, row.scc);
        CString failure;
        EXPECT_EQ(CCreateIDB_StandardOperation::Operate(Idb(), &block, 0, &failure), row.result);
        EXPECT_STREQ(failure.GetString(), row.failure);
        EXPECT_EQ(calls, row.calls);
        EXPECT_EQ(journal.Count("rebuild"), 1);
    }
}

} // namespace
