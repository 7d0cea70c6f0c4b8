// The Tools menu's dialogs: the Options dialogs on a folder tree of the test's own (the field path
// rules, the values read back, the restart box, the trace box), and the Wizards dialog (the
// description files, the step boxes and their scrolling, the instance count, the start of a wizard).
#include "view_bar_fixture.h"

#include "outside/configure/configure.h"
#include "platform/ui/input.h"
#include "platform/ui/launcher.h"
#include "platform/ui/ui_script.h"
#include "test_support/desktop_opener.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/tools_dialog_resources.h"
#include "velk/shell/automation_server.h"
#include "velk/shell/options_dialogs.h"
#include "velk/shell/wizard_dialog.h"

#include <QMessageBox>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Drives the dialogs without a user: a test queues a script with ScriptDialog, DoModal or a menu
// command then opens the dialog, and the script fills controls, reads them into locals captured by
// reference and presses OK or Cancel. What a dialog leaves behind is checked afterwards in the
// registry values, the step marks of the operation manager, the noted message boxes and the
// recorded program starts. ToolsDialogs supplies the folder tree, the keys and real child
// processes to count; WizardDialogs adds wizard files, a started frame and a recorder in place of
// real starts. Scripts and boxes must be queued before the call that opens the dialog, since that
// call does not return until the dialog closes.
extern char** environ;

namespace
{

using namespace velk::resources;
using velk::ui::CPoint;
using velk::ui::CRect;
namespace fs = std::filesystem;
namespace constants = velk::constants;

// Owns what a test changes outside itself: child processes, the launch recorder, the counted
// program's name and queued scripts. TearDown puts these back before the base fixture's own
// clean-up.
class ToolsDialogs : public shell_test::ViewBarTest
{
protected:
    void SetUp() override
    {
        // The base goes first, because the paths below are built on its folder.
        shell_test::ViewBarTest::SetUp();
        g_visualMode = 1;
        // The keys as the installation makes them.
        SetRegPath("Software\\Velk Shell Test");
        for (const char* path :
             {"Software\\Velk Shell Test\\File", constants::kSerialKey, constants::kVelkTracesKey})
        {
            HKEY key = nullptr;
            // RegCreateKeyEx opens a key that exists already, so a key left from an earlier run is
            // no failure; values in it stay as they were.
            ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                     nullptr),
                      ERROR_SUCCESS);
            RegCloseKey(key);
        }
        // The tree holds one folder and one plain file, so a typed path can name a folder, a file
        // or nothing at all.
        fs::create_directories(folder / "tree" / "fields");
        std::ofstream(folder / "tree" / "afile") << "x";
        // The instance count looks for a program no process runs, unless a test starts it.
        counted = folder / "counted";
        // A copy under the test's own folder has a path no other process on the machine runs from,
        // so a sleep started elsewhere is not counted as a second terminal.
        fs::copy_file("/bin/sleep", counted);
        CVelk_WizardDialog::SetCountedProgram(counted.c_str());
    }
    void TearDown() override
    {
        // Killing alone would leave a zombie entry for the child; waitpid removes it and also
        // makes sure the process has ended before the folder with its program goes.
        for (pid_t child : children)
        {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        // The recorder WizardDialogs installs captures the fixture's this, so it must not outlive
        // the test.
        velk::ui::SetLaunchRecorder(nullptr);
        CVelk_WizardDialog::SetCountedProgram("");
        velk::ui::ClearScripts();
        shell_test::ViewBarTest::TearDown();
    }
    // Every box from here on: its text noted, answered OK.
    void NoteBoxes(int count) { velk::ui::NoteMessageBoxes(boxes, count); }
    // Starts one more process of the counted program. Two calls make the dialog see a second
    // terminal; one call stands for this terminal alone.
    void RunCounted()
    {
        pid_t child = 0;
        // The argument makes the copied sleep run for 60 seconds, long enough to be counted;
        // TearDown ends it earlier through the noted process id.
        const char* argv[] = {counted.c_str(), "60", nullptr};
        ASSERT_EQ(posix_spawn(&child, counted.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ),
                  0);
        children.push_back(child);
    }
    static CString Field()
    {
        // The fallback "(none)" is no folder path, so a value that was never written can be told
        // from one that was stored.
        return GetRegString(constants::kFileKey, constants::kFieldTechDirectory, "(none)", 1);
    }
    // An empty name gives the tree folder with a closing separator, since appending an empty path
    // element adds one: Tree("") ends in "tree/", while Tree("fields") has no separator at its
    // end.
    std::string Tree(const char* name) const { return (folder / "tree" / name).string(); }

    fs::path counted;
    std::vector<pid_t> children;
    // Filled by the boxes queued through NoteBoxes, in the order shown. It is not emptied between
    // dialogs, so a test that opens several clears it itself.
    std::vector<std::string> boxes;
};

// ---- Options -----------------------------------------------------------------------------------------

TEST_F(ToolsDialogs, FieldPathIsCheckedCompletedAndStoredOnlyWhenItIsAnotherExistingFolder)
{
    // The stored form ends in a separator. Tree("fields") without one is therefore a different
    // text for the same folder, which the third row relies on.
    const std::string fields = Tree("fields") + "/";
    struct Row
    {
        std::string typed;
        std::string stored; // after OK
        const char* box;    // shown, or null
    };
    const Row rows[] = {
        {"x", fields, nullptr},            // one character: neither checked nor stored
        {fields, fields, nullptr},         // the same folder
        {Tree("fields"), fields, nullptr}, // completed to the same folder
        {Tree("afile"), fields, "The selected path points to a file.\n"},
        {Tree("none"), fields, "No such directory exists!\nYou have to create it first."},
        {Tree(""), Tree(""), nullptr}, // another folder, stored with its separator
        {"/", "/", nullptr},           // the root, this system's drive root
    };
    for (const Row& row : rows)
    {
        // Each row starts from the same stored folder; otherwise the tree folder stored by the
        // sixth row would be the old value of the seventh.
        SetRegValue(constants::kFileKey, constants::kFieldTechDirectory, fields.c_str(), 1);
        boxes.clear();
        if (row.box != nullptr)
            NoteBoxes(1);
        CVelk_SetupDialog dialog;
        std::string shown;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                shown = d.GetDlgItemText(IDC_FIELD_PATH).GetString();
                d.SetDlgItemText(IDC_FIELD_PATH, row.typed.c_str());
                d.ClickDlgButton(IDOK);
            });
        // OK closes the dialog even for a refused path. For "afile" the box is told, DoModal still
        // returns IDOK, and the value read below is the old folder.
        EXPECT_EQ(dialog.DoModal(), IDOK) << row.typed;
        EXPECT_EQ(shown, fields);
        EXPECT_EQ(std::string(Field().GetString()), row.stored) << row.typed;
        if (row.box != nullptr)
        {
            ASSERT_EQ(boxes.size(), 1u) << row.typed;
            EXPECT_EQ(boxes[0], row.box);
        }
        // A script left waiting would meet the next row's dialog and shift the answers by one.
        EXPECT_EQ(velk::ui::PendingScripts(), 0) << row.typed;
    }
}

// Three dialogs run one after the other on the same registry values, so their order matters: the
// first stores port 3 and the higher speed, the second reads them back, the third starts from a
// port set by hand.
TEST_F(ToolsDialogs, LocalOptionsReadThePortAndSpeedBackAndAskForARestartOnlyWhenThePortChanges)
{
    // The machine's serial devices, by kind and number; other names are no serial device.
    const fs::path dev = folder / "dev";
    fs::create_directories(dev);
    // Five of these eight names are serial devices. With the entry before them the list has six
    // items: ttyS0, ttyS1 and ttyS10 at 1 to 3, ttyUSB0 at 4 and ttyACM0 at 5. ttySx, tty0 and
    // console are left out.
    for (const char* name : {"ttyACM0", "ttyS10", "ttyUSB0", "ttyS1", "ttyS0", "ttySx", "tty0", "console"})
        std::ofstream(dev / name) << "";
    // The folder is set for the program, not for one dialog, so the last line of the test sets it
    // to "/dev" again.
    velk::shell::SetSerialDeviceFolder(dev.string());
    const auto device = [&dev](const char* name) { return (dev / name).string(); };
    // Unset, the field folder is one of the data files, made.
    const std::string fields = std::string(GetVelkDataFilesPath()) + "Field Configurations/";
    CVelk_SetupDialog first;
    std::vector<std::string> seen;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            auto* port = static_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_COM_PORT));
            auto* speed = static_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_SPEED));
            CString last;
            port->GetLBText(port->GetCount() - 1, last);
            // Noted before the selections below change them: path, number of ports, selected port,
            // last port, selected speed.
            seen = {d.GetDlgItemText(IDC_FIELD_PATH).GetString(), std::to_string(port->GetCount()),
                    std::to_string(port->GetCurSel()), last.GetString(), std::to_string(speed->GetCurSel())};
            // The list position is the port number that gets stored: item 3 is ttyS10, so 3 is
            // written together with the device name under "COM3 Device".
            port->SetCurSel(3);
            speed->SetCurSel(1);
            d.ClickDlgButton(IDOK);
        });
    NoteBoxes(1);
    first.DoModal();
    EXPECT_EQ(seen, (std::vector<std::string>{fields, "6", "0", device("ttyACM0"), "0"}));
    EXPECT_TRUE(fs::is_directory(fields));
    ASSERT_EQ(boxes, std::vector<std::string>{"Velk must be restarted for COM port changes to take effect."});
    // The fallback 9 is neither the expected port nor another position of the six-item list, so a
    // value that was not written shows up as 9.
    EXPECT_EQ(GetRegDword(constants::kSerialKey, constants::kComPort, 9, 0), 3u);
    EXPECT_EQ(std::string(GetRegString(constants::kSerialKey, "COM3 Device", "", 0).GetString()),
              device("ttyS10"))
        << "the third device is port 3's";
    EXPECT_EQ(GetRegDword(constants::kSerialKey, constants::kIncreasedTransmissionSpeed, 9, 0), 1u);
    EXPECT_EQ(Field(), "(none)") << "the unchanged default is not written";

    // The stored choices come back; the same port again asks nothing, the speed alone is written.
    CVelk_SetupDialog second;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            auto* port = static_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_COM_PORT));
            auto* speed = static_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_SPEED));
            CString text;
            port->GetLBText(port->GetCurSel(), text);
            seen = {text.GetString(), std::to_string(speed->GetCurSel())};
            speed->SetCurSel(0);
            d.ClickDlgButton(IDOK);
        });
    // Without this the restart box of the first dialog would still be in the list, and the check
    // for no box below would fail.
    boxes.clear();
    second.DoModal();
    EXPECT_EQ(seen, (std::vector<std::string>{device("ttyS10"), "1"}));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(GetRegDword(constants::kSerialKey, constants::kIncreasedTransmissionSpeed, 9, 0), 0u);

    // A stored device the machine lacks stays on the list, chosen; Cancel stores nothing.
    SetRegValue(constants::kSerialKey, constants::kComPort, DWORD(1), 0);
    CVelk_SetupDialog third;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            auto* port = static_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_COM_PORT));
            CString text;
            port->GetLBText(port->GetCurSel(), text);
            seen = {text.GetString(), std::to_string(port->GetCurSel())};
            port->SetCurSel(2);
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_EQ(third.DoModal(), IDCANCEL);
    // "/dev/ttyS0" is not in the test's device folder, so it is added behind the entries 0 to 5
    // and selected as item 6.
    EXPECT_EQ(seen, (std::vector<std::string>{"/dev/ttyS0", "6"}));
    // The script had picked item 2 before Cancel; the 1 set by hand is still there.
    EXPECT_EQ(GetRegDword(constants::kSerialKey, constants::kComPort, 9, 0), 1u);
    velk::shell::SetSerialDeviceFolder("/dev");
}

TEST_F(ToolsDialogs, TheTraceBoxIsShownAndWrittenInProductionModeOnly)
{
    struct Row
    {
        DWORD production;
        bool visible;
    };
    for (const Row row : {Row{0, false}, Row{1, true}})
    {
        SetRegValue(constants::kFileKey, constants::kProductionMode, row.production, 1);
        // With the value removed, the fallback 7 at the end of the row means that neither dialog
        // wrote it.
        DeleteRegValue(constants::kVelkTracesKey, constants::kTracesEnabled, 0);
        for (const bool remote : {false, true})
        {
            // Held by the common base so that the local and the remote dialog run through the same
            // script and must treat the box alike.
            std::unique_ptr<velk::ui::CDialog> dialog;
            if (remote)
                dialog = std::make_unique<CRemoteVelk_SetupDialog>();
            else
                dialog = std::make_unique<CVelk_SetupDialog>();
            // Starts as the opposite of what is expected, so a script that never ran fails the
            // check instead of passing by chance.
            bool visible = !row.visible;
            velk::ui::ScriptDialog(
                [&](velk::ui::CDialog& d)
                {
                    visible = d.GetDlgItem(IDC_TRACE_LOG)->IsWindowVisible() != FALSE;
                    // Checked by hand: a hidden box still writes nothing.
                    d.CheckDlgButton(IDC_TRACE_LOG, d.IsDlgButtonChecked(IDC_TRACE_LOG) ? 0 : 1);
                    d.ClickDlgButton(IDOK);
                });
            dialog->DoModal();
            EXPECT_EQ(visible, row.visible) << row.production << remote;
        }
        // Switched on by the first dialog and off again by the second.
        EXPECT_EQ(GetRegDword(constants::kVelkTracesKey, constants::kTracesEnabled, 7, 0),
                  row.visible ? 0u : 7u)
            << row.production;
    }
}

TEST_F(ToolsDialogs, RemoteOptionsTrimTheConnectionFolderAndIgnoreACaseOnlyChange)
{
    const std::string fallback = std::string(GetVelkDataFilesPath()) + "Favorite List";
    struct Row
    {
        std::string typed;
        std::string stored; // "(none)": not written
        std::string shownNext;
    };
    // The rows build on each other, as the stored folder is not reset between them. The second
    // loses its outer blanks and its closing separator; the third differs from that stored folder
    // in case only, so the earlier spelling stays; the fourth is a real change.
    const Row rows[] = {
        {fallback, "(none)", fallback},
        {"  /srv/Params/ ", "/srv/Params", "/srv/Params"},
        {"/SRV/params", "/srv/Params", "/srv/Params"}, // a case-only change is none
        {"/srv/other", "/srv/other", "/srv/other"},
    };
    for (const Row& row : rows)
    {
        std::string shown;
        CRemoteVelk_SetupDialog dialog;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                d.SetDlgItemText(IDC_CONNECTION_PATH, row.typed.c_str());
                d.ClickDlgButton(IDOK);
            });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(
            std::string(GetRegString(constants::kFileKey, constants::kConnectionParameterPath, "(none)", 1)),
            row.stored)
            << row.typed;
        // A fresh dialog proves that the folder comes back from storage and not from the first
        // dialog's members. It is cancelled, so it changes nothing for the next row.
        CRemoteVelk_SetupDialog next;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                shown = d.GetDlgItemText(IDC_CONNECTION_PATH).GetString();
                d.ClickDlgButton(IDCANCEL);
            });
        next.DoModal();
        EXPECT_EQ(shown, row.shownNext) << row.typed;
    }
}

// ---- Wizards -------------------------------------------------------------------------------------------

void Write(const fs::path& path, const std::string& text)
{
    // Replaces a file that exists. Binary mode keeps line ends as given, which the "\r\n" inside a
    // description needs.
    std::ofstream(path, std::ios::binary) << text;
}

TEST_F(ToolsDialogs, DescriptionFileTagsAreReadToTheFirstLessThanBackslash)
{
    // After 90 blanks the opening tag, 12 characters long, covers offsets 90 to 101, so it
    // straddles the 100-byte mark and the name starts at offset 102.
    const std::string pad(90, ' ');
    struct Row
    {
        std::string text;
        const char* name;
        const char* description;
        const char* file;
    };
    // A value ends only at "<" followed by a backslash. In "A<B <C" the inner "<" signs therefore
    // belong to the name, while "</WizardName>" closes nothing and leaves the name empty. Tag
    // names are matched with their case.
    const Row rows[] = {
        {"<WizardName>Station<\\WizardName><Description>Sets up\r\nall<\\Description>"
         "<FileName>bin/station<\\FileName>",
         "Station", "Sets up\r\nall", "bin/station"},
        {"<Description>Only a text<\\Description>", "", "Only a text", ""},            // missing tags
        {"<WizardName>A<B <C<\\WizardName>", "A<B <C", "", ""},                        // a stray "<" stays
        {"<WizardName>Open</WizardName>", "", "", ""},                                 // not closed
        {"<WizardName>One<\\WizardName><WizardName>Two<\\WizardName>", "One", "", ""}, // the first counts
        {pad + "<WizardName>Across<\\WizardName>", "Across", "", ""},                  // over the 100th byte
        {"<wizardname>Case<\\wizardname>", "", "", ""},
    };
    int i = 0;
    for (const Row& row : rows)
    {
        // A new file for each row, so no text of an earlier row can be read again.
        const fs::path file = folder / ("w" + std::to_string(i++) + ".wdf");
        Write(file, row.text);
        EXPECT_EQ(CVelk_WizardDialog::GetWizardName(file.c_str()), row.name) << row.text;
        EXPECT_EQ(CVelk_WizardDialog::GetDescriptionText(file.c_str()), row.description) << row.text;
        EXPECT_EQ(CVelk_WizardDialog::GetWizardFileName(file.c_str()), row.file) << row.text;
    }
    // A file that cannot be found gives an empty name, the same answer as a missing tag.
    EXPECT_EQ(CVelk_WizardDialog::GetWizardName((folder / "missing.wdf").c_str()), "");
}

TEST_F(ToolsDialogs, WizardListNamesEveryNamedFileAndSaysWhenNoneIsInstalled)
{
    const fs::path programs = folder / "programs";
    fs::create_directories(programs);
    struct Seen
    {
        std::vector<std::string> names;
        bool okEnabled = false;
    };
    // Opens a new dialog on the folder as it is at that moment and reports its list. The files are
    // changed between calls, so the three results show an empty folder, one nameless file, and two
    // named files beside it.
    const auto open = [&]
    {
        Seen seen;
        CVelk_WizardDialog dialog;
        dialog.SetProgramFolder((programs.string() + "/").c_str());
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                auto* list = static_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_WIZARD_LIST));
                for (int i = 0; i < list->GetCount(); ++i)
                {
                    CString name;
                    list->GetLBText(i, name);
                    seen.names.push_back(name.GetString());
                }
                seen.okEnabled = d.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE;
                d.ClickDlgButton(IDCANCEL);
            });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        return seen;
    };
    Seen none = open();
    // The message is itself an entry of the list, so a count of one does not mean a wizard can be
    // started; the disabled OK button tells the difference.
    EXPECT_EQ(none.names, std::vector<std::string>{"No wizards installed."});
    EXPECT_FALSE(none.okEnabled);

    // Files without a name list nothing, and nothing can be started.
    Write(programs / "nameless.wdf", "<Description>x<\\Description>");
    Seen nameless = open();
    // The message for an empty folder is missing here, because a description file was found even
    // though it gives no entry.
    EXPECT_TRUE(nameless.names.empty());
    EXPECT_FALSE(nameless.okEnabled);

    Write(programs / "a.wdf", "<WizardName>Same<\\WizardName>");
    Write(programs / "b.wdf", "<WizardName>Same<\\WizardName>");
    Write(programs / "c.txt", "<WizardName>Not a description<\\WizardName>");
    Seen two = open();
    // Equal names are both kept. nameless.wdf is still in the folder and adds nothing, and c.txt
    // is passed over for its extension although it holds a valid tag.
    EXPECT_EQ(two.names, (std::vector<std::string>{"Same", "Same"}));
    EXPECT_TRUE(two.okEnabled);
}

// A program folder with the station configuration wizard and another one, a step list from the
// operation manager of a started frame.
class WizardDialogs : public ToolsDialogs
{
protected:
    // The wizard files have to exist before a dialog opens, and the frame has to be started before
    // Steps() is used, as the step list belongs to the operation manager.
    void SetUp() override
    {
        ToolsDialogs::SetUp();
        programs = folder / "programs";
        fs::create_directories(programs / "bin");
        Write(programs / "kolm_configuration.wdf",
              "<WizardName>Kolm Configuration<\\WizardName><FileName>bin/kolm_configuration<\\FileName>");
        Write(programs / "other.wdf", "<WizardName>Other<\\WizardName><Description>Does other things."
                                      "<\\Description><FileName>notes.txt<\\FileName>");
        Write(programs / "bin" / "kolm_configuration", "#!/bin/sh\n");
        // The execute right marks this file as a program to start directly; notes.txt lacks it and
        // goes through the desktop opener.
        fs::permissions(programs / "bin" / "kolm_configuration", fs::perms::owner_all);
        Write(programs / "notes.txt", "notes");
        ASSERT_NE(Start(), nullptr);
        // Takes the place of the real start: the arguments are noted, nothing runs, and
        // startAnswer is what the dialog gets back as success or failure.
        velk::ui::SetLaunchRecorder(
            [this](const std::vector<std::string>& argv)
            {
                started.push_back(argv);
                return startAnswer;
            });
    }
    CString Folder() const { return (programs.string() + "/").c_str(); }
    // The manager hands its steps out as const; the cast lets a test set a run mark before the
    // dialog reads it. These are the manager's own steps, so a mark stored by OK is seen here too.
    static CArray<WizardSteps*>& Steps()
    {
        return const_cast<CArray<WizardSteps*>&>(COperationManager::Get()->GetWizardSteps());
    }
    // Selects the wizard of that name in the open dialog.
    static void Choose(velk::ui::CDialog& d, const char* name)
    {
        auto* list = static_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_WIZARD_LIST));
        list->SetCurSel(list->FindStringExact(-1, name));
        // As in Win32, setting the selection from code sends no notification, so the message a
        // user's choice would cause is sent by hand; without it the dialog would go on showing the
        // previous wizard.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZARD_LIST, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(list->GetSafeHwnd()));
    }

    fs::path programs;
    std::vector<std::vector<std::string>> started;
    // Set to false by a test that wants the start to fail.
    bool startAnswer = true;
};

TEST_F(WizardDialogs, StepBoxesSitOnTheirLinesFollowTheScrollingAndKeepTheirMarksAcrossWizards)
{
    // Steps 0 to 2 are addressed by number, and the text must be long enough to scroll by more
    // than five lines.
    ASSERT_GT(Steps().GetSize(), 6);
    Steps()[1]->run = 0;
    CVelk_WizardDialog dialog;
    dialog.SetProgramFolder(Folder());
    std::string description;
    bool boxesHidden = false;
    bool checkedAgain = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            Choose(d, "Kolm Configuration");
            CWizardEdit& edit = dialog.Edit();
            ASSERT_TRUE(edit.IsCheckBoxMode());
            CRect area;
            edit.GetRect(&area);
            const int steps = static_cast<int>(Steps().GetSize());
            for (int j = 0; j < steps; ++j)
            {
                velk::ui::CButton* box = edit.StepBox(j);
                ASSERT_NE(box, nullptr);
                CRect place;
                // Window rectangles are in screen coordinates, while the text area is in those of
                // the edit control, so the box is converted before the two are compared.
                box->GetWindowRect(&place);
                edit.ScreenToClient(&place);
                // Lines are 16 pixels high and four fixed lines stand above the steps: box 0 sits
                // 64 pixels below the top of the area, box 1 at 80.
                EXPECT_EQ(place.top, area.top + 16 * (4 + j)) << j;
                EXPECT_EQ(place.left, area.left);
                EXPECT_EQ(place.Height(), 16);
                EXPECT_EQ(std::string(box->GetWindowText().GetString()), Steps()[j]->name.GetString());
                EXPECT_EQ(box->GetCheck(), j == 1 ? BST_UNCHECKED : BST_CHECKED) << j;
            }
            // The wheel moves the text down; the boxes go with their lines, those above the top hide.
            for (int turn = 0; turn < 5 && edit.GetFirstVisibleLine() <= 5; ++turn)
                velk::ui::SimulateWheel(edit, CPoint(10, 10), -120);
            const int first = edit.GetFirstVisibleLine();
            ASSERT_GT(first, 5) << "the text scrolls past its fixed lines and two steps";
            for (int j = 0; j < steps; ++j)
            {
                CRect place;
                edit.StepBox(j)->GetWindowRect(&place);
                edit.ScreenToClient(&place);
                EXPECT_EQ(place.top, area.top + 16 * (4 + j - first)) << j;
                EXPECT_EQ(edit.StepBox(j)->IsWindowVisible() != FALSE, place.top >= 0) << j;
            }
            // Changes the box only, not the step's run mark; choosing another wizard and coming
            // back has to bring the check back.
            edit.StepBox(0)->SetCheck(BST_UNCHECKED);
            // Another wizard: its description, no boxes.
            Choose(d, "Other");
            description = edit.GetWindowText().GetString();
            boxesHidden = !edit.IsCheckBoxMode() && !edit.StepBox(0)->IsWindowVisible();
            // Back: from the top, with the marks of the steps as last stored (not the unstored click).
            Choose(d, "Kolm Configuration");
            CRect place;
            edit.StepBox(0)->GetWindowRect(&place);
            edit.ScreenToClient(&place);
            checkedAgain = edit.StepBox(0)->GetCheck() == BST_CHECKED && edit.StepBox(0)->IsWindowVisible() &&
                           edit.StepBox(1)->GetCheck() == BST_UNCHECKED && place.top == area.top + 16 * 4;
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(description, "Does other things.");
    EXPECT_TRUE(boxesHidden);
    EXPECT_TRUE(checkedAgain);
    EXPECT_EQ(Steps()[0]->run, 1) << "Cancel stores no mark";
    EXPECT_TRUE(started.empty());
}

TEST_F(WizardDialogs, OkStoresTheMarksAndRefusesToStartBesideASecondTerminal)
{
    // Two processes are needed, as a single one counts as this terminal itself.
    RunCounted();
    RunCounted();
    ASSERT_TRUE(CVelk_WizardDialog::IsOtherVelkRunning());
    CVelk_WizardDialog dialog;
    dialog.SetProgramFolder(Folder());
    bool stillOpen = false;
    NoteBoxes(1);
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            Choose(d, "Kolm Configuration");
            dialog.Edit().StepBox(2)->SetCheck(BST_UNCHECKED);
            d.ClickDlgButton(IDOK);
            // Read between OK and Cancel: the refused start must leave the dialog open. The Cancel
            // after it is what lets DoModal return.
            stillOpen = d.IsModalLoopRunning();
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("More than one instance of the Velk product is running.\n", 0), 0u);
    // OK stores the marks before it looks for a second terminal, so the cleared mark of step 2
    // survives both the refusal and the Cancel.
    EXPECT_EQ(Steps()[2]->run, 0) << "stored although nothing started";
    EXPECT_EQ(Steps()[1]->run, 1);
    EXPECT_TRUE(started.empty());

    // One process of the program is this one alone.
    kill(children.back(), SIGKILL);
    // The ended process has to be reaped before the count is taken again, and its id leaves the
    // list so that TearDown does not signal a number the system may have given to another process.
    waitpid(children.back(), nullptr, 0);
    children.pop_back();
    EXPECT_FALSE(CVelk_WizardDialog::IsOtherVelkRunning());
}

TEST_F(WizardDialogs, OkStartsAProgramOfTheFolderByItsPathAndADocumentThroughTheOpenerOnly)
{
    const std::string inFolder = Folder().GetString();
    velk_test::StandInOpener opener;
    Write(programs / "escape.wdf", "<WizardName>Escape<\\WizardName><FileName>../x<\\FileName>");
    Write(programs / "absolute.wdf", "<WizardName>Absolute<\\WizardName><FileName>/bin/sh<\\FileName>");
    Write(programs / "line.wdf",
          "<WizardName>Line<\\WizardName><FileName>bin/kolm_configuration; rm -rf x<\\FileName>");
    struct Row
    {
        const char* wizard;
        std::vector<std::vector<std::string>> started;
    };
    // The first row is started by its full path in the folder, the second is handed to the opener
    // as its argument. The last three, a path leading upwards, an absolute path and a name with a
    // command line behind it, record no start at all, and OK still closes the dialog.
    const Row rows[] = {
        {"Kolm Configuration", {{inFolder + "bin/kolm_configuration"}}},
        {"Other", {{opener.Path(), inFolder + "notes.txt"}}},
        {"Escape", {}},
        {"Absolute", {}},
        {"Line", {}},
    };
    for (const Row& row : rows)
    {
        // Emptied for each row, or the start of an earlier wizard would be taken for this one's.
        started.clear();
        CVelk_WizardDialog dialog;
        dialog.SetProgramFolder(Folder());
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                Choose(d, row.wizard);
                d.ClickDlgButton(IDOK);
            });
        EXPECT_EQ(dialog.DoModal(), IDOK) << row.wizard;
        EXPECT_EQ(started, row.started) << row.wizard;
    }

    // A start that fails is told, and the dialog closes all the same.
    startAnswer = false;
    NoteBoxes(1);
    CVelk_WizardDialog failing;
    failing.SetProgramFolder(Folder());
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            Choose(d, "Kolm Configuration");
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(failing.DoModal(), IDOK);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Failed opening script: GetLastError returned ", 0), 0u) << boxes[0];
}

TEST_F(WizardDialogs, TheConfigurationWizardStartsWithoutTheDialogAsTheFirstListedProgramOnly)
{
    // Only the station configuration wizard's file: its program starts.
    fs::remove(programs / "other.wdf");
    // One object serves all three runs while the files change between them, so the later results
    // depend on the folder being read again at each run.
    CVelk_WizardDialog direct;
    direct.SetProgramFolder(Folder());
    direct.RunKolmConfigWizard();
    EXPECT_EQ(started, (std::vector<std::vector<std::string>>{
                           {Folder().GetString() + std::string("bin/kolm_configuration")}}));
    // A document as the first wizard is not opened.
    fs::remove(programs / "kolm_configuration.wdf");
    Write(programs / "other.wdf", "<WizardName>Other<\\WizardName><FileName>notes.txt<\\FileName>");
    started.clear();
    // The only wizard left names a document, which the dialog's OK button would pass to the
    // opener; started this way, nothing is recorded.
    direct.RunKolmConfigWizard();
    EXPECT_TRUE(started.empty());
    // Beside a second terminal nothing starts.
    RunCounted();
    RunCounted();
    NoteBoxes(1);
    // The startable wizard is put back first, so the missing start below can only come from the
    // second terminal.
    fs::remove(programs / "other.wdf");
    Write(programs / "kolm_configuration.wdf",
          "<WizardName>Kolm Configuration<\\WizardName><FileName>bin/kolm_configuration<\\FileName>");
    direct.RunKolmConfigWizard();
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(WizardDialogs, TheFramesToolsCommandsOpenTheirDialogs)
{
    CMainFrame* const frame = CMainFrame::Get();
    struct Row
    {
        UINT command;
        UINT dialog;
    };
    for (const Row row :
         {Row{44029, IDD_VELK_SETUP}, Row{44037, IDD_REMOTE_VELK_SETUP}, Row{44034, IDD_VELK_WIZARD}})
    {
        // Zero stands for no dialog opened; the script replaces it with the template id, which
        // tells which dialog a command brought up.
        UINT opened = 0;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                opened = d.GetTemplateId();
                d.ClickDlgButton(IDCANCEL);
            });
        frame->SendMessage(WM_COMMAND, row.command, 0);
        EXPECT_EQ(opened, row.dialog) << row.command;
    }
    // Before the Wizards dialog the program became the automation server the wizards find.
    char program[4096] = {};
    // The test program is the running module, so its own path is what must be registered. The
    // Wizards command is the last row above, so this check has to come after the loop.
    ASSERT_GT(GetModuleFileName(nullptr, program, sizeof(program)), 0u);
    EXPECT_EQ(GetRegString(velk::shell::kTypeLibKey, "", "", 0), program);
}

} // namespace
