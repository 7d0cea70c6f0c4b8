// The field configurations in a folder of the test's own: save and open, the overwrite question, the
// names that would leave the configuration's folder, the attached document and Display Information.
#include "operation_fixture.h"

#include "velk/operation/field_config/field_config_operations.h"
#include "velk/operation/idb/open_save_dialogs.h"

#include "outside/configure/configure.h"
#include "platform/ui/launcher.h"
#include "test_support/desktop_opener.h"

#include <sys/stat.h>

namespace
{

using operation_test::OperationTest;
namespace fs = std::filesystem;

// The picker as the technician answers it: the folder and name (and notes) it hands back, and its button.
struct PickerAnswer
{
    std::string folder;
    std::string name;
    std::string notes;
    // OK unless a test says otherwise, so an answer written with three values confirms the picker
    // and a fourth value can cancel it.
    INT_PTR button = IDOK;
};

// Keeps the operations inside the test's own folder and settings key and replaces what they would
// ask or start: the picker replies from answer, and program starts are recorded in launched.
class FieldConfig : public OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        root = folder / "field";
        fs::create_directories(root);
        // Sends the settings to a key of the test's own, so the real preferences are neither read
        // nor changed.
        SetRegPath("Software\\Velk Operation Test");
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Velk Operation Test\\File", 0, nullptr, 0,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
        // Makes root the field directory that the operations check before they open the picker.
        SetRegValue("File", "Field Tech Directory", CString(root.c_str()), 1);
        SetFieldConfigPickerFactory(
            [this](CString* folderOut, CString* nameOut, CString* notesOut, BYTE save)
            {
                // A local class cannot use the this captured by the lambda around it, so the
                // fixture is handed over in the test member.
                struct Picker : IFieldConfigPicker
                {
                    FieldConfig* test;
                    CString* folder;
                    CString* name;
                    CString* notes;
                    BYTE save;
                    INT_PTR DoModal() override
                    {
                        // Recorded when the picker runs, so an empty pickerModes proves that it
                        // never opened.
                        test->pickerModes.push_back(save);
                        *folder = test->answer.folder.c_str();
                        *name = test->answer.name.c_str();
                        // The caller may pass no place for notes, so the pointer is tested before
                        // it is written through.
                        if (notes != nullptr)
                            *notes = test->answer.notes.c_str();
                        // Folder and name are filled in even when the answer is Cancel, so the
                        // operation has to go by the button and not by empty texts.
                        return test->answer.button;
                    }
                };
                auto picker = std::make_unique<Picker>();
                picker->test = this;
                picker->folder = folderOut;
                picker->name = nameOut;
                picker->notes = notesOut;
                picker->save = save;
                return picker;
            });
        // Takes the place of starting a program: the arguments are kept as separate strings, and
        // launchAnswer says whether the start succeeded.
        velk::ui::SetLaunchRecorder(
            [this](const std::vector<std::string>& argv)
            {
                launched.push_back(argv);
                return launchAnswer;
            });
        manager = MakeManagers();
        BuildStation({{0, 0, 'E'}, {1, 0, 'E'}}, 2);
        idb = CObjectManager::Get()->GetIDB_Obj();
        ASSERT_NE(idb, nullptr);
    }

    void TearDown() override
    {
        // The picker and launch lambdas hold this, and one test's dialog factory holds references
        // to its locals. They are removed before those objects are gone.
        SetFieldConfigPickerFactory({});
        SetOpenSaveDialogFactory({});
        velk::ui::SetLaunchRecorder({});
        OperationTest::TearDown();
    }

    // A save through the automation entry (no picker) or the menu (the picker's answer).
    void SaveByBlock(const fs::path& into, const char* name, const char* notes)
    {
        // Mode 0 makes the operation take folder, name and notes from the run argument. Mode 1 is
        // put back because the tests call the menu form next.
        g_visualMode = 0;
        CSaveFieldConfigOperation::Operate(idb, VelkFieldConfigRun{into.c_str(), name, notes});
        g_visualMode = 1;
    }
    static std::string Mode(const fs::path& path)
    {
        struct stat st = {};
        return ::stat(path.c_str(), &st) == 0 ? std::to_string(st.st_mode & 0777) : "missing";
    }
    std::vector<std::string> Entries(const fs::path& at)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(at))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives no fixed order, so the names are sorted to make lists
        // comparable. Capitals come before small letters: Site A.dbb stands before help.txt.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root;
    COperationManager* manager = nullptr;
    // Valid only as long as the object manager keeps its objects. After DeleteObjects it has to be
    // fetched again.
    CIDB_Obj* idb = nullptr;
    // Read when the picker runs, so it must be filled in before the operation is called.
    PickerAnswer answer;
    std::vector<int> pickerModes;
    std::vector<std::vector<std::string>> launched;
    // Set to false to play a program that fails to start.
    bool launchAnswer = true;
    // The desktop's opener: a stand-in on PATH.
    velk_test::StandInOpener standIn;
};

TEST_F(FieldConfig, SavedConfigurationOpensAgainAndASecondSaveReplacesItsFiles)
{
    // The line break and the control character must come back from help.txt byte for byte.
    const std::string notes = "Roof top\r\nkey at the gate\x01";
    SaveByBlock(root, "Site A", notes.c_str());
    const fs::path site = root / "Site A";
    EXPECT_EQ(Entries(site), (std::vector<std::string>{"Site A.dbb", "help.txt", "idb_info.txt"}));
    EXPECT_EQ(facade_test::ReadFile(site / "help.txt"), notes);
    // The information file is left read-only, so the second save below has to replace a file it
    // cannot simply write over.
    EXPECT_TRUE(CFile::IsReadOnly((site / "idb_info.txt").c_str()));
    EXPECT_GT(fs::file_size(site / "Site A.dbb"), 0u);
    EXPECT_TRUE(idb->IsFieldTechDirValid());
    EXPECT_STREQ(CIDB_Obj::GetCurrentFieldTechPath().GetString(), site.c_str());

    // Saved again into the chosen configuration itself: the question, then new files without a word.
    answer = {site.string() + "/", "Site A", "second notes"};
    AnswerBoxes({IDYES});
    // Without a run argument the operation goes the menu's way and asks the picker.
    CSaveFieldConfigOperation::Operate(idb);
    // One entry only: the first save went through the automation form and opened no picker. The 1
    // is the save flag.
    EXPECT_EQ(pickerModes, std::vector<int>{1});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Do you really want to overwrite the selected file");
    EXPECT_EQ(facade_test::ReadFile(site / "help.txt"), "second notes");
    EXPECT_TRUE(CFile::IsReadOnly((site / "idb_info.txt").c_str()));
    // The chosen folder was the configuration itself and the name its own, so the files are
    // replaced in place and no second Site A appears inside it.
    EXPECT_EQ(Entries(site), (std::vector<std::string>{"Site A.dbb", "help.txt", "idb_info.txt"}));

    // The configuration opened in a terminal without an IDB.
    CObjectManager::Get()->DeleteObjects();
    global_IDB->ClearIDB();
    SetState(1);
    idb = CObjectManager::Get()->GetIDB_Obj();
    ASSERT_EQ(idb->GetVelk_State(), 1);
    boxes.clear();
    WatchBoxes(2);
    g_visualMode = 0;
    COpenFieldConfigOperation::Operate(idb, VelkFieldConfigRun{site.c_str(), "Site A", ""});
    g_visualMode = 1;
    // Fetched again after the open, so the checks look at the object the manager holds now.
    idb = CObjectManager::Get()->GetIDB_Obj();
    // The message after << is evaluated only on failure, that is when boxes has an entry, so
    // boxes[0] is never read from an empty list.
    EXPECT_TRUE(boxes.empty()) << boxes[0] << NewErrors();
    EXPECT_EQ(idb->GetVelk_State(), 2);
    EXPECT_EQ(idb->GetIDB_OperState(), 1);
    EXPECT_TRUE(idb->IsFieldTechDirValid());
    EXPECT_STREQ(CIDB_Obj::GetCurrentFieldTechPath().GetString(), site.c_str());
}

TEST_F(FieldConfig, ANewNameMakesAFolderInTheChosenOneAndTheSameNameAsksFirst)
{
    SaveByBlock(root, "Site A", "first");
    const fs::path site = root / "Site A";
    // A new name inside the selected folder: a new configuration there, no question.
    answer = {site.string() + "/", "Site B", "inner"};
    WatchBoxes(2);
    CSaveFieldConfigOperation::Operate(idb);
    EXPECT_TRUE(boxes.empty());
    // Folder Site A/ and name Site B give Site A/Site B/Site B.dbb: the name serves as both folder
    // and file name.
    EXPECT_TRUE(fs::exists(site / "Site B" / "Site B.dbb"));
    EXPECT_EQ(facade_test::ReadFile(site / "Site B" / "help.txt"), "inner");

    // The configuration's own name: No leaves it as it was.
    answer = {site.string() + "/", "Site A", "not written"};
    AnswerBoxes({IDNO});
    CSaveFieldConfigOperation::Operate(idb);
    ASSERT_EQ(boxes.size(), 1u);
    // The old notes prove that No stopped the save before any file was touched.
    EXPECT_EQ(facade_test::ReadFile(site / "help.txt"), "first");
    // The folder that holds the configuration, with its name (as the picker hands back a chosen one):
    // the same question.
    boxes.clear();
    answer = {root.string() + "/", "Site A", "not written either"};
    AnswerBoxes({IDNO});
    // Here the folder is root and the name Site A, which leads to the same configuration as the
    // folder Site A with its own name did above.
    CSaveFieldConfigOperation::Operate(idb);
    EXPECT_EQ(boxes, std::vector<std::string>{"Do you really want to overwrite the selected file"});
    EXPECT_EQ(facade_test::ReadFile(site / "help.txt"), "first");
    // Cancel in the picker writes nothing either.
    boxes.clear();
    answer = {root.string() + "/", "Site C", "", IDCANCEL};
    CSaveFieldConfigOperation::Operate(idb);
    EXPECT_FALSE(fs::exists(root / "Site C"));
}

TEST_F(FieldConfig, NamesThatLeaveTheConfigurationFolderAreRefused)
{
    // With the chosen folder one level down, ../escaped would land in root, where the listing
    // after the loop would show it.
    fs::create_directories(root / "inner");
    // The empty name and the single dot mean the folder itself, two dots its parent, and the rest
    // hold a separator. The backslash counts as one too.
    for (const char* name : {"..", ".", "", "a/b", "../escaped", "a\\b"})
    {
        SCOPED_TRACE(name);
        boxes.clear();
        WatchBoxes(2);
        answer = {(root / "inner").string() + "/", name, "notes"};
        CSaveFieldConfigOperation::Operate(idb);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], field_config::InvalidNameText().GetString());
        boxes.clear();
        WatchBoxes(2);
        g_visualMode = 0;
        // The same names through the open operation, which must not make any of them the current
        // configuration either.
        COpenFieldConfigOperation::Operate(idb, VelkFieldConfigRun{(root / "inner").c_str(), name, ""});
        g_visualMode = 1;
    }
    EXPECT_EQ(Entries(root), std::vector<std::string>{"inner"});
    EXPECT_TRUE(Entries(root / "inner").empty());
    EXPECT_FALSE(fs::exists(folder / "escaped"));
    // A refused name must not leave its folder behind as the current configuration.
    EXPECT_FALSE(idb->IsFieldTechDirValid());
}

TEST_F(FieldConfig, AFieldDirectoryThatIsNoFolderSendsToThePreferences)
{
    velk::SaveWholeFile(folder / "a file", "x");
    // Two ways for the setting to be unusable: the path exists but is a file, or nothing is there.
    for (const fs::path& setting : {folder / "a file", folder / "missing"})
    {
        SCOPED_TRACE(setting.string());
        SetRegValue("File", "Field Tech Directory", CString(setting.c_str()), 1);
        boxes.clear();
        WatchBoxes(2);
        // This answer would be accepted with a good setting, so the refusal can only come from the
        // field directory.
        answer = {root.string() + "/", "Site A", ""};
        CSaveFieldConfigOperation::Operate(idb);
        EXPECT_TRUE(pickerModes.empty()) << "the picker never opens";
        EXPECT_EQ(boxes, std::vector<std::string>{"Check the field directory settings in Preferences"});
    }
    // No setting: a folder of the data files, made on first use.
    DeleteRegValue("File", "Field Tech Directory", 1);
    const fs::path made = fs::path(GetVelkDataFilesPath()) / "Field Configurations";
    // The folder must not exist yet, otherwise the check below could not show that it is made on
    // demand.
    ASSERT_FALSE(fs::exists(made));
    // Asking whether the directory is usable also creates the default folder when nothing is set.
    EXPECT_TRUE(field_config::FieldDirectoryUsable());
    EXPECT_TRUE(fs::is_directory(made));
    // The directory comes back with a trailing slash, ready for a name to be appended.
    EXPECT_EQ(std::string(field_config::FieldDirectory().GetString()), made.string() + "/");
}

TEST_F(FieldConfig, AttachingReplacesTheDocumentAndNeedsAConfiguration)
{
    const fs::path outside = folder / "documents";
    fs::create_directories(outside);
    velk::SaveWholeFile(outside / "plan.pdf", "pdf bytes");
    velk::SaveWholeFile(outside / "photo.jpg", "jpg bytes");
    // A document without extension, which must be attached under the bare name Attached.
    velk::SaveWholeFile(outside / "notes", "plain");

    // Before any configuration is saved nothing is deleted or written.
    velk::SaveWholeFile(root / "Attached.txt", "not ours");
    // The current configuration decides where a document goes. Without one, the similarly named
    // file in root must be left alone.
    ASSERT_FALSE(idb->IsFieldTechDirValid());
    WatchBoxes(2);
    g_visualMode = 2;
    CAttachDocumentOperation::Operate(idb, VelkFileRun{(outside / "plan.pdf").c_str()});
    g_visualMode = 1;
    EXPECT_EQ(boxes, std::vector<std::string>{"There is no valid Field Tech Configuration"});
    EXPECT_TRUE(fs::exists(root / "Attached.txt"));

    SaveByBlock(root, "Site A", "");
    const fs::path site = root / "Site A";
    const std::vector<std::string> files{"Site A.dbb", "help.txt", "idb_info.txt"};
    struct Step
    {
        const char* document;
        const char* attached;
        const char* bytes;
    };
    // Each step attaches over the one before it. As the extension changes, the old file is not
    // overwritten by name and has to be removed.
    for (const Step& step :
         {Step{"plan.pdf", "Attached.pdf", "pdf bytes"}, Step{"photo.jpg", "Attached.jpg", "jpg bytes"},
          Step{"notes", "Attached", "plain"}})
    {
        SCOPED_TRACE(step.document);
        g_visualMode = 0;
        CAttachDocumentOperation::Operate(idb, VelkFileRun{(outside / step.document).c_str()});
        g_visualMode = 1;
        std::vector<std::string> expected = files;
        // Attached sorts before Site A.dbb, so putting it in front keeps the expected list in the
        // order Entries returns. A leftover from the previous step would show as an extra name.
        expected.insert(expected.begin(), step.attached);
        EXPECT_EQ(Entries(site), expected);
        EXPECT_EQ(facade_test::ReadFile(site / step.attached), step.bytes);
    }
    // The menu's file dialog, titled for the purpose; a copy that fails keeps the attached document.
    struct Dialog : IOpenSaveDialog
    {
        // Points to a string of the test, because the operation owns the dialog and the title is
        // read after it is gone.
        std::string* title;
        std::string chosen;
        void SetTitle(const CString& text) override { *title = text.GetString(); }
        void SetFilterIndex(int) override {}
        INT_PTR DoModal() override { return IDOK; }
        CString GetPathName() const override { return chosen.c_str(); }
        CString GetFileExt() const override { return ""; }
    };
    std::string title;
    std::string filter;
    SetOpenSaveDialogFactory(
        [&](bool open, const CString& filterText, const CString&, const CString&)
        {
            EXPECT_TRUE(open);
            filter = filterText.GetString();
            auto dialog = std::make_unique<Dialog>();
            dialog->title = &title;
            // Never created, so the dialog returns a path whose copy must fail.
            dialog->chosen = (outside / "gone.pdf").string();
            return dialog;
        });
    boxes.clear();
    WatchBoxes(2);
    CAttachDocumentOperation::Operate(idb);
    EXPECT_EQ(title, "Attach File");
    EXPECT_EQ(filter, "All files (*.*)|*.*||");
    EXPECT_EQ(boxes, std::vector<std::string>{"Unable to attach the selected file"});
    // The document from the last step is still there, so the old one may be removed only once the
    // new one has been copied.
    EXPECT_EQ(facade_test::ReadFile(site / "Attached"), "plain");
    // A file the automation names that is not there: said, and the technician chooses instead.
    boxes.clear();
    // Emptied so that the title found at the end proves the dialog opened this time.
    title.clear();
    WatchBoxes(2);
    g_visualMode = 0;
    CAttachDocumentOperation::Operate(idb, VelkFileRun{(outside / "missing.doc").c_str()});
    // The operation itself has switched from mode 0 to 2 in order to ask the technician.
    EXPECT_EQ(g_visualMode, 2u);
    g_visualMode = 1;
    EXPECT_EQ(title, "Attach File");
}

TEST_F(FieldConfig, DisplayInformationOpensTheChosenFileWithTheDesktopsProgram)
{
    SaveByBlock(root, "Site A", "");
    const fs::path site = root / "Site A";
    struct Seen
    {
        std::string caption;
        std::string label;
        std::string idbButton;
        std::string attachedButton;
        // Starts as true, so finding false shows that the script ran and saw a disabled button.
        bool attachedEnabled = true;
    } seen;
    // Prepares the answer for the next dialog: it notes the texts and then presses the given
    // button. It must be called before the operation, which does not return until its dialog is
    // closed.
    auto script = [&](UINT press)
    {
        velk::ui::ScriptDialog(
            [&seen, press](velk::ui::CDialog& dialog)
            {
                seen.caption = dialog.GetWindowText().GetString();
                seen.idbButton =
                    dialog.GetDlgItem(velk::resources::IDC_FIELD_INFO_IDB)->GetWindowText().GetString();
                velk::ui::CWnd* attached = dialog.GetDlgItem(velk::resources::IDC_FIELD_INFO_ATTACHED);
                seen.attachedButton = attached->GetWindowText().GetString();
                seen.attachedEnabled = attached->IsWindowEnabled() != FALSE;
                dialog.ClickDlgButton(press);
            });
    };
    // No document attached: only the information text can be chosen.
    script(velk::resources::IDC_FIELD_INFO_IDB);
    CDisplayAttachedDocumentOperation::Operate(idb);
    EXPECT_EQ(seen.caption, "Field Configuration Information");
    EXPECT_EQ(seen.idbButton, "&IDB Info");
    EXPECT_EQ(seen.attachedButton, "&Attached File");
    EXPECT_FALSE(seen.attachedEnabled);
    // Stops here if nothing was started, since launched[0] is read below.
    ASSERT_EQ(launched.size(), 1u);
    const std::string opener = standIn.Path();
    EXPECT_EQ(launched[0], (std::vector<std::string>{opener, (site / "idb_info.txt").string()}));

    // A document whose name holds blanks and quotes stays one argument.
    velk::SaveWholeFile(folder / "a \"b\" c.pdf", "doc");
    g_visualMode = 0;
    CAttachDocumentOperation::Operate(idb, VelkFileRun{(folder / "a \"b\" c.pdf").c_str()});
    g_visualMode = 1;
    script(velk::resources::IDC_FIELD_INFO_ATTACHED);
    CDisplayAttachedDocumentOperation::Operate(idb);
    EXPECT_TRUE(seen.attachedEnabled);
    ASSERT_EQ(launched.size(), 2u);
    // The attached copy gets the fixed name Attached plus the extension, and its path, blanks
    // included, is a single element after the opener.
    EXPECT_EQ(launched[1], (std::vector<std::string>{opener, (site / "Attached.pdf").string()}));
    CString found;
    EXPECT_TRUE(CDisplayAttachedDocumentOperation::FindAttachedFile(found));
    // Only the file name is returned, without the configuration's folder.
    EXPECT_STREQ(found.GetString(), "Attached.pdf");

    // Cancel opens nothing; a failed start is told.
    script(IDCANCEL);
    CDisplayAttachedDocumentOperation::Operate(idb);
    EXPECT_EQ(launched.size(), 2u);
    launchAnswer = false;
    WatchBoxes(4);
    // Run style 2: no dialog, the information text is the choice, and the texts are shown.
    g_visualMode = 2;
    // First of three failures: the opener is found and started, but the start reports false. It is
    // recorded, which makes the third launch.
    CDisplayAttachedDocumentOperation::Operate(idb);
    standIn.Remove();
    // With the opener gone from PATH no start is attempted, and the message says that the file
    // type has no association.
    CDisplayAttachedDocumentOperation::Operate(idb);
    // The save left this file read-only, so the mark is cleared before the file is removed for the
    // last failure.
    CFile::SetReadOnly((site / "idb_info.txt").c_str(), false);
    fs::remove(site / "idb_info.txt");
    CDisplayAttachedDocumentOperation::Operate(idb);
    g_visualMode = 1;
    EXPECT_EQ(launched.size(), 3u) << "only a found opener is started";
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"The .EXE file is invalid (non-Win32 .EXE or error in .EXE image",
                                        "There is no association for this file type", "No file found"}));
    // Each start failure code with its text. Code 5 gives the same text as the missing file above.
    const std::pair<int, const char*> texts[] = {
        {0, "The system is out of memory"},
        {2, "The specified file was not found"},
        {3, "The specified path was not found"},
        {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image"},
        {31, "There is no association for this file type"},
        {5, "No file found"},
    };
    for (const auto& [code, text] : texts)
        EXPECT_STREQ(CDisplayAttachedDocumentOperation::LaunchFailureText(code).GetString(), text);
}

} // namespace
