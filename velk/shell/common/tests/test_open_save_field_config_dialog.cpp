// The field-configuration dialog over a field folder in a temporary folder: the tree (configurations,
// folders, a configuration's own folders hidden, symbolic links not followed), the open and save
// results, and the name check removing invalid characters one by one.
#include "common_fixture.h"

#include "velk/resources/shared_dialog_resources.h"
#include "velk/shell/common/open_save_field_config_dialog.h"

#include "platform/ui/controls.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <functional>

namespace
{

using common_test::CommonTest;
using velk::ui::CDialog;
using velk::ui::CTreeCtrl;
using namespace velk::resources;

// Runs COpenSaveFieldConfigDialog over a folder tree built on disk for each test and named to the
// dialog through a registry value. Run hands a script to ScriptDialog and then enters DoModal,
// where the script picks tree items by label, types into the fields and checks the controls while
// the dialog is up. A script returns true when it has ended the dialog itself and false to have
// Run press Cancel. Results come back through the string pointers given to the constructor and are
// read after Run returns; its last argument is 0 for opening and 1 for saving.
class FieldConfigTest : public CommonTest
{
protected:
    void SetUp() override
    {
        CommonTest::SetUp();
        // A folder counts as a configuration when it holds a .dbb file of its own name, as Site A
        // and Site B do. The backup folder inside Site A must not appear in the tree.
        Write("field/Site A/Site A.dbb", "idb");
        Write("field/Site A/help.txt", "Alpha site\r\nroof top");
        Write("field/Site A/backup/Site A.dbb", "old");
        Write("field/Region/Site B/Site B.dbb", "idb");
        Write("field/Region/Site B/help.txt", std::string(250, 'b'));
        // Notes holds a file but no .dbb, so it is shown as a plain folder, just as Empty is.
        Write("field/Region/Notes/readme.txt", "");
        std::filesystem::create_directories(folder / "field/Region/Empty");
        // This link leads back to the root, so a walk that followed it would go round in circles.
        // The next one points at a real configuration and must be left out as well.
        std::filesystem::create_directory_symlink(folder / "field", folder / "field/Region/loop");
        std::filesystem::create_directory_symlink(folder / "field/Site A", folder / "field/Linked");
        root = Path("field");
        SetRegPath("Software\\Velk Common Test");
        HKEY key = nullptr;
        // RegCreateKeyEx also succeeds when the key is already there. Only the key's existence is
        // wanted, so the handle is closed at once.
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Velk Common Test\\File", 0, nullptr, 0,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
        SetRegValue("File", "Field Tech Directory", CString(root.c_str()), 1);
    }

    // The tree as indented lines: "+" a folder, "*" a configuration.
    static void Describe(CTreeCtrl& tree, HTREEITEM item, int depth, std::string& out)
    {
        // Siblings are taken by the loop and children by the recursion, so a parent's line comes
        // before those of its children; an item without children passes null and adds nothing.
        for (; item != nullptr; item = tree.GetNextSiblingItem(item))
        {
            int image = -1;
            int selected = -1;
            tree.GetItemImage(item, image, selected);
            // Image 0 marks a configuration and any other value a folder. Site B, at depth 2,
            // becomes four blanks, "* " and its label.
            out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + (image == 0 ? "* " : "+ ") +
                   tree.GetItemText(item).GetString() + "\n";
            Describe(tree, tree.GetChildItem(item), depth + 1, out);
        }
    }
    static HTREEITEM Find(CTreeCtrl& tree, HTREEITEM item, const std::string& label)
    {
        // Searches depth first, each item before its children, and returns the first match, so
        // labels in the test tree need to be unique to be picked reliably.
        for (; item != nullptr; item = tree.GetNextSiblingItem(item))
        {
            if (tree.GetItemText(item) == label.c_str())
                return item;
            if (HTREEITEM inside = Find(tree, tree.GetChildItem(item), label))
                return inside;
        }
        return nullptr;
    }
    static CTreeCtrl& Tree(CDialog& d) { return *dynamic_cast<CTreeCtrl*>(d.GetDlgItem(IDC_FIELD_TREE)); }
    static void Pick(CDialog& d, const std::string& label)
    {
        CTreeCtrl& tree = Tree(d);
        HTREEITEM const item = Find(tree, tree.GetRootItem(), label);
        // A failed assertion leaves only this helper; the script that called it goes on.
        ASSERT_NE(item, nullptr) << label;
        tree.SelectItem(item);
    }
    static void DoubleClick(CDialog& d)
    {
        // Sends the dialog the notification a tree gives its parent on a double click. It carries
        // no item, so the item meant is the one selected before, and Pick has to come first.
        NMHDR note{Tree(d).GetSafeHwnd(), IDC_FIELD_TREE, NM_DBLCLK};
        d.SendMessage(WM_NOTIFY, IDC_FIELD_TREE, reinterpret_cast<LPARAM>(&note));
    }
    static bool OpenEnabled(CDialog& d) { return d.GetDlgItem(IDC_FIELD_OPEN)->IsWindowEnabled() != FALSE; }

    // The script ends the dialog itself, or Cancel does.
    INT_PTR Run(COpenSaveFieldConfigDialog& dialog, std::function<bool(CDialog&)> script)
    {
        // The script must be set before DoModal, which does not return until the dialog has ended.
        velk::ui::ScriptDialog(
            [script](CDialog& d)
            {
                if (!script(d))
                    d.ClickDlgButton(IDCANCEL);
            });
        return dialog.DoModal();
    }

    std::string root;
};

TEST_F(FieldConfigTest, OpenShowsTheTreeAndHandsBackTheConfigurationsFolderNameAndDescription)
{
    // The marker texts show whether the dialog has written a result: path must still hold its
    // marker after the double click on a folder.
    CString path = "untouched";
    CString name = "untouched";
    CString description = "untouched";
    COpenSaveFieldConfigDialog dialog(&path, &name, &description, 0);
    std::string tree;
    EXPECT_EQ(Run(dialog,
                  [&](CDialog& d)
                  {
                      // The tree is written down while the dialog is up and compared after it has
                      // closed.
                      Describe(Tree(d), Tree(d).GetRootItem(), 0, tree);
                      EXPECT_EQ(d.GetWindowText(), "Field Configuration");
                      EXPECT_EQ(d.GetDlgItemText(IDC_FIELD_OPEN), "&Open");
                      EXPECT_FALSE(d.GetDlgItem(IDC_FIELD_NAME)->IsWindowVisible());
                      EXPECT_FALSE(d.GetDlgItem(IDC_FIELD_NAME_LABEL)->IsWindowVisible());
                      EXPECT_FALSE(OpenEnabled(d));
                      Pick(d, "Site B");
                      EXPECT_TRUE(OpenEnabled(d));
                      EXPECT_EQ(d.GetDlgItemText(IDC_FIELD_DESCRIPTION), std::string(250, 'b').c_str())
                          << "read whole, past its first pieces";
                      Pick(d, "Region");
                      EXPECT_FALSE(OpenEnabled(d)) << "a folder is no configuration";
                      EXPECT_EQ(d.GetDlgItemText(IDC_FIELD_DESCRIPTION), "");
                      DoubleClick(d);
                      EXPECT_EQ(path, "untouched") << "a double click on a folder does nothing";
                      Pick(d, "Site A");
                      EXPECT_IMAGE_GOLDEN(d.Grab(), "field_config_open.png",
                                          velk::ui::test::SamplesOf({{165, 7, 50, 14}, {221, 7, 50, 14}}));
                      // On a configuration the double click ends the dialog with IDOK, so the
                      // script returns true and no Cancel follows.
                      DoubleClick(d);
                      return true;
                  }),
              IDOK);
    // Neither link is listed, nor is Site A's backup folder; Region's plain folders are listed
    // even though they hold no configuration.
    EXPECT_EQ(tree, "+ " + root +
                        "\n"
                        "  + Region\n"
                        "    + Empty\n"
                        "    + Notes\n"
                        "    * Site B\n"
                        "  * Site A\n");
    // When opening, the path is the configuration's own folder and ends in a slash, so the name
    // can be appended directly: root + "/Site A/" + "Site A" + ".dbb".
    EXPECT_EQ(std::string(path), root + "/Site A/");
    EXPECT_EQ(name, "Site A");
    EXPECT_EQ(description, "Alpha site\r\nroof top");
    const std::string idb = std::string(path) + std::string(name) + ".dbb";
    EXPECT_EQ(Read(idb), "idb") << "the caller opens path + name + \".dbb\"";

    // The description pointer may be null when the caller does not want that text.
    COpenSaveFieldConfigDialog cancelled(&path, &name, nullptr, 0);
    path = "kept";
    EXPECT_EQ(Run(cancelled,
                  [&](CDialog& d)
                  {
                      // Site B is selected before the Cancel, so the unchanged path below shows
                      // that a selection alone hands nothing back.
                      Pick(d, "Site B");
                      return false;
                  }),
              IDCANCEL);
    EXPECT_EQ(path, "kept");
}

TEST_F(FieldConfigTest, SaveTakesAFolderOrAConfigurationsFolderAndTheTypedName)
{
    CString path;
    CString name;
    CString description;
    COpenSaveFieldConfigDialog dialog(&path, &name, &description, 1);
    EXPECT_EQ(Run(dialog,
                  [&](CDialog& d)
                  {
                      EXPECT_EQ(d.GetDlgItemText(IDC_FIELD_OPEN), "&Save");
                      EXPECT_TRUE(d.GetDlgItem(IDC_FIELD_NAME)->IsWindowVisible());
                      Pick(d, "Region");
                      // Saving needs a name as well as a place: the folder is picked, but the
                      // button stays disabled until a name is typed and is disabled again when the
                      // name is emptied.
                      EXPECT_FALSE(OpenEnabled(d)) << "no name yet";
                      d.SetDlgItemText(IDC_FIELD_NAME, "New site");
                      EXPECT_TRUE(OpenEnabled(d));
                      d.SetDlgItemText(IDC_FIELD_NAME, "");
                      EXPECT_FALSE(OpenEnabled(d));
                      // A configuration picked is saved again in its own folder's parent.
                      Pick(d, "Site A");
                      // Picking a configuration fills in its name, which makes the button usable
                      // without typing.
                      EXPECT_EQ(d.GetDlgItemText(IDC_FIELD_NAME), "Site A");
                      EXPECT_TRUE(OpenEnabled(d));
                      d.SetDlgItemText(IDC_FIELD_DESCRIPTION, "Alpha site, new antennas");
                      d.ClickDlgButton(IDC_FIELD_OPEN);
                      return true;
                  }),
              IDOK);
    // Saving hands back the parent of the configuration's folder: for Site A that is root + "/",
    // where opening gave root + "/Site A/".
    EXPECT_EQ(std::string(path), root + "/");
    EXPECT_EQ(name, "Site A");
    EXPECT_EQ(description, "Alpha site, new antennas");

    COpenSaveFieldConfigDialog inFolder(&path, &name, nullptr, 1);
    EXPECT_EQ(Run(inFolder,
                  [&](CDialog& d)
                  {
                      // The name is typed before the folder is picked, and picking a plain folder
                      // must leave it as typed.
                      d.SetDlgItemText(IDC_FIELD_NAME, "Site C");
                      Pick(d, "Empty");
                      EXPECT_TRUE(OpenEnabled(d));
                      // When saving with a name present, a double click on a plain folder accepts
                      // it and ends the dialog, whereas when opening it does nothing.
                      DoubleClick(d);
                      return true;
                  }),
              IDOK);
    // For a plain folder the path is that folder itself, not its parent.
    EXPECT_EQ(std::string(path), root + "/Region/Empty/");
    EXPECT_EQ(name, "Site C");
}

TEST_F(FieldConfigTest, InvalidCharactersGoOneByOneWithTheirMessage)
{
    struct Row
    {
        const char* typed;
        const char* kept;
        std::vector<std::string> shown;
    };
    // Each refused character has a message of its own, in the order typed: "a:b*c?" gives three
    // messages and leaves "abc". Dots depend on the rest of the name: ".." loses both, while "Site
    // 2.old" keeps its dot.
    const Row rows[] = {
        {"Site/1", "Site1", {"Invalid character: /"}},
        {"a:b*c?", "abc", {"Invalid character: :", "Invalid character: *", "Invalid character: ?"}},
        {"\\\"<>|x",
         "x",
         {"Invalid character: \\", "Invalid character: \"", "Invalid character: <", "Invalid character: >",
          "Invalid character: |"}},
        {"..", "", {"Invalid character: .", "Invalid character: ."}},
        {"a\tb", "ab", {"Invalid character: \t"}},
        {"Site 2.old", "Site 2.old", {}},
    };
    CString path;
    CString name;
    COpenSaveFieldConfigDialog dialog(&path, &name, nullptr, 1);
    Run(dialog,
        [&](CDialog& d)
        {
            for (const Row& row : rows)
            {
                boxes.clear();
                // The longest row shows five messages, so six leaves room for one too many to be
                // noticed by the comparison below.
                WatchBoxes(6);
                d.SetDlgItemText(IDC_FIELD_NAME, row.typed);
                // The text is read back straight after it is set, so the check has to run on the
                // change itself and not wait for the button.
                EXPECT_EQ(d.GetDlgItemText(IDC_FIELD_NAME), row.kept) << row.typed;
                EXPECT_EQ(boxes, row.shown) << row.typed;
                // The script picks no tree item, so the name that is left decides: "abc" enables
                // the button, while the empty text left from ".." does not.
                EXPECT_EQ(OpenEnabled(d), *row.kept != '\0') << row.typed;
                velk::ui::ClearScripts();
            }
            return false;
        });
}

TEST_F(FieldConfigTest, AFieldFolderThatIsNotThereGivesTheRootAlone)
{
    // Replaces the value from SetUp before the dialog is made. The folder is never created, and
    // the slash at the end of the setting must not show in the root's label.
    SetRegValue("File", "Field Tech Directory", CString(Path("gone/").c_str()), 1);
    CString path;
    CString name;
    COpenSaveFieldConfigDialog dialog(&path, &name, nullptr, 0);
    std::string tree;
    Run(dialog,
        [&](CDialog& d)
        {
            Describe(Tree(d), Tree(d).GetRootItem(), 0, tree);
            return false;
        });
    // A missing folder is no error to the user: the dialog still opens, with a root item that has
    // no children.
    EXPECT_EQ(tree, "+ " + Path("gone") + "\n");
}

} // namespace
