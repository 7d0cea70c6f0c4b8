// The Favorite List over the IP connect dialog: the tree as the folder holds it, what a selection
// puts into the IP dialog, the three buttons with their texts, and what Cancel and OK leave behind.
#include "../../tests/dialogs_fixture.h"

#include "velk/dialogs/connection/add_new_dialog.h"
#include "velk/dialogs/connection/connection_parameter_directory.h"
#include "velk/dialogs/connection/connection_parameters_dialog.h"

#include "common/common.h"
#include "general/shared_constants.h"
#include "outside/configure/configure.h"
#include "platform/ui/tree_ctrl.h"

#include <QWidget>

#include <map>
#include <set>

namespace
{

namespace fs = std::filesystem;
using dialogs_test::DialogsTest;
using dialogs_test::ItemAt;
using dialogs_test::Items;
using dialogs_test::TreeOf;
using namespace velk::resources;
using Fields = std::map<int, std::string>;

constexpr int kFieldIds[] = {IDC_CONNECTION_NAME, IDC_DREL_USER, IDC_DREL_ADDRESS, IDC_DREL_PORT,
                             IDC_BSC_ADDRESS,     IDC_BSC_PORT,  IDC_MO_INDEX,     IDC_BSC_PASSWORD};

Fields Shown(velk::ui::CDialog& d)
{
    Fields shown;
    for (int id : kFieldIds)
        shown[id] = d.GetDlgItemText(id).GetString();
    shown[IDC_DREL] = d.IsDlgButtonChecked(IDC_DREL) == BST_CHECKED ? "drel" : "sarn";
    return shown;
}

// Save, Remove and Add Folder enabled, as "SRA" with "-" for a disabled one.
std::string Buttons(velk::ui::CDialog& d)
{
    std::string state;
    for (const auto& [id, letter] :
         {std::pair{IDC_SAVE_CONNECTION, 'S'}, {IDC_REMOVE, 'R'}, {IDC_ADD_FOLDER, 'A'}})
        state += d.GetDlgItem(id)->IsWindowEnabled() ? letter : '-';
    return state;
}

class FavoriteListTest : public DialogsTest
{
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        favorites = fs::path(GetVelkDataFilesPath()) / "Favorite List";
    }
    // A saved connection written as the list writes it.
    void Saved(const std::string& relative, const RVELKIP_Connection& record)
    {
        fs::create_directories((favorites / relative).parent_path());
        ConnectionParameterPost post;
        post.Record() = record;
        ASSERT_TRUE(post.Save((favorites / relative).string()));
    }
    // The IP dialog opened with `typed` in its fields, its Favorites pressed, `inList` run in the list
    // (which ends the list) and `after` once the list has gone; then the IP dialog is cancelled.
    void WithList(const Fields& typed,
                  const std::function<void(velk::ui::CDialog&, velk::ui::CDialog&)>& inList,
                  const std::function<void(velk::ui::CDialog&)>& after = {})
    {
        CConnectRVELKIP_Dialog ip;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                if (typed.contains(IDC_DREL))
                    d.ClickDlgButton(IDC_DREL);
                for (const auto& [id, text] : typed)
                    if (id != IDC_DREL)
                        d.SetDlgItemText(id, text.c_str());
                d.ClickDlgButton(IDC_FAVORITES);
                if (after)
                    after(d);
                d.ClickDlgButton(IDCANCEL);
            });
        velk::ui::ScriptDialog([&](velk::ui::CDialog& list) { inList(list, ip); });
        EXPECT_EQ(ip.DoModal(), IDCANCEL);
        EXPECT_EQ(velk::ui::PendingScripts(), 0);
        velk::ui::ClearScripts();
    }
    // The New dialog's answer: the name typed, then OK.
    static void Name(const std::string& name)
    {
        velk::ui::ScriptDialog(
            [name](velk::ui::CDialog& d)
            {
                d.SetDlgItemText(IDC_NEW_NAME, name.c_str());
                d.ClickDlgButton(IDOK);
            });
    }

    fs::path favorites;
};

RVELKIP_Connection Record(const char* bsc, const char* port, const char* mo, const char* drel = "",
                          const char* drelPort = "", const char* user = "")
{
    RVELKIP_Connection record;
    record.bscAddress = bsc;
    record.bscPort = port;
    record.bscMOIndex = mo;
    record.drelAddress = drel;
    record.drelSshPort = drelPort;
    record.drelUserName = user;
    return record;
}

const Fields kTyped = {{IDC_BSC_ADDRESS, "10.0.0.1"},
                       {IDC_BSC_PORT, "12001"},
                       {IDC_MO_INDEX, "1"},
                       {IDC_BSC_PASSWORD, "TYPED01"}};

TEST_F(FavoriteListTest, ASelectionPutsItsConnectionIntoTheIpDialogAndAFolderPutsBackWhatItHeld)
{
    Saved("Depot/yard.rcp", Record("10.2.2.2", "12002", "2", "10.9.9.9", "22", "tech"));
    Saved("plain.rcp", Record("10.3.3.3", "12003", "3"));
    fs::create_directories(favorites / "Empty");
    WriteBytes((favorites / "broken.rcp").string(), "damaged");
    WriteBytes((favorites / "notes.txt").string(), "not listed");

    struct Step
    {
        const char* select; // a path of item texts
        Fields shown;       // what the IP dialog shows afterwards (over the opening fields)
        std::string buttons;
        std::string box; // empty: none
    };
    const std::string broken = "Could not get information from file\n" + (favorites / "broken.rcp").string();
    const Fields yard = {{IDC_CONNECTION_NAME, "yard"},
                         {IDC_DREL_USER, "tech"},
                         {IDC_DREL_ADDRESS, "10.9.9.9"},
                         {IDC_DREL_PORT, "22"},
                         {IDC_BSC_ADDRESS, "10.2.2.2"},
                         {IDC_BSC_PORT, "12002"},
                         {IDC_MO_INDEX, "2"},
                         {IDC_DREL, "drel"}};
    const Fields plain = {
        {IDC_CONNECTION_NAME, "plain"}, {IDC_DREL_USER, ""},     {IDC_DREL_ADDRESS, ""}, {IDC_DREL_PORT, ""},
        {IDC_BSC_ADDRESS, "10.3.3.3"},  {IDC_BSC_PORT, "12003"}, {IDC_MO_INDEX, "3"},    {IDC_DREL, "sarn"}};
    const Step steps[] = {
        {"Depot/yard", yard, "-R-", ""},  {"Depot", {}, "S-A", ""},
        {"plain", plain, "-R-", ""},      {"Depot/yard", yard, "-R-", ""}, // loaded once, shown again
        {"broken", yard, "-R-", broken},  {"plain", plain, "-R-", ""},
        {"broken", plain, "-R-", broken}, // each time
        {"Empty", {}, "SRA", ""},         {"", {}, "S-A", ""},
    };
    std::string opened;
    std::string buttonsAtOpening;
    WithList(kTyped,
             [&](velk::ui::CDialog& list, velk::ui::CDialog& ipDialog)
             {
                 velk::ui::CTreeCtrl& tree = TreeOf(list);
                 opened = Items(tree);
                 buttonsAtOpening = Buttons(list);
                 velk::ui::CDialog* const ip = &ipDialog;
                 Fields opening = Shown(*ip);
                 for (const Step& step : steps)
                 {
                     std::vector<std::string> boxes;
                     NoteBoxes(boxes, 1);
                     ASSERT_TRUE(tree.SelectItem(ItemAt(tree, step.select))) << step.select;
                     Fields expected = opening;
                     for (const auto& [id, text] : step.shown)
                         expected[id] = text;
                     EXPECT_EQ(Shown(*ip), expected) << step.select;
                     EXPECT_EQ(Buttons(list), step.buttons) << step.select;
                     EXPECT_EQ(boxes.empty() ? "" : boxes[0], step.box) << step.select;
                     velk::ui::ClearScripts();
                 }
                 list.ClickDlgButton(IDCANCEL);
             });
    EXPECT_EQ(opened, "*Favorite List\n  *Depot\n    yard\n  *Empty\n  broken\n  plain\n");
    EXPECT_EQ(buttonsAtOpening, "---");
}

TEST_F(FavoriteListTest,
       CancelAfterBrowsingLeavesTheIpDialogAsItWasAndOkTheLastChoiceWithAnEmptyFocusedPassword)
{
    Saved("one.rcp", Record("10.1.1.1", "12001", "1", "10.9.9.9", "22", "tech"));
    Saved("two.rcp", Record("10.2.2.2", "12002", "2"));
    const Fields typed = {{IDC_BSC_ADDRESS, "10.0.0.5"}, {IDC_BSC_PORT, "12005"},
                          {IDC_MO_INDEX, "5"},           {IDC_BSC_PASSWORD, "TYPED05"},
                          {IDC_DREL_USER, "mine"},       {IDC_DREL_ADDRESS, "10.8.8.8"},
                          {IDC_DREL_PORT, "2222"},       {IDC_DREL, ""}};
    Fields before, afterCancel;
    WithList(
        typed,
        [&](velk::ui::CDialog& list, velk::ui::CDialog& ip)
        {
            before = Shown(ip);
            velk::ui::CTreeCtrl& tree = TreeOf(list);
            tree.SelectItem(ItemAt(tree, "one"));
            tree.SelectItem(ItemAt(tree, "two"));
            list.ClickDlgButton(IDCANCEL);
        },
        [&](velk::ui::CDialog& ip) { afterCancel = Shown(ip); });
    EXPECT_EQ(afterCancel, before);
    EXPECT_EQ(before[IDC_BSC_PASSWORD], "TYPED05");

    Fields afterOk;
    int focus = 0;
    WithList(
        typed,
        [&](velk::ui::CDialog& list, velk::ui::CDialog&)
        {
            velk::ui::CTreeCtrl& tree = TreeOf(list);
            tree.SelectItem(ItemAt(tree, "two"));
            tree.SelectItem(ItemAt(tree, "one"));
            list.ClickDlgButton(IDOK);
        },
        [&](velk::ui::CDialog& ip)
        {
            afterOk = Shown(ip);
            const QWidget* w = ip.GetWidget()->window()->focusWidget();
            if (velk::ui::CWnd* const f = velk::ui::CWnd::FromWidget(w))
                focus = f->GetDlgCtrlID();
        });
    const Fields one = {
        {IDC_CONNECTION_NAME, "one"}, {IDC_DREL_USER, "tech"},       {IDC_DREL_ADDRESS, "10.9.9.9"},
        {IDC_DREL_PORT, "22"},        {IDC_BSC_ADDRESS, "10.1.1.1"}, {IDC_BSC_PORT, "12001"},
        {IDC_MO_INDEX, "1"},          {IDC_BSC_PASSWORD, ""},        {IDC_DREL, "drel"}};
    EXPECT_EQ(afterOk, one);
    EXPECT_EQ(focus, IDC_BSC_PASSWORD);
}

TEST_F(FavoriteListTest, AddFolderSaveAndRemoveChangeTheDiskOnlyWhereTheirTextsAllowIt)
{
    std::string empty;
    std::vector<std::string> boxes;
    std::string tree;
    fs::path bscOnly;
    WithList(
        {{IDC_BSC_PASSWORD, "TYPED01"}},
        [&](velk::ui::CDialog& list, velk::ui::CDialog& ipDialog)
        {
            EXPECT_TRUE(fs::is_directory(favorites)) << "made when missing";
            velk::ui::CTreeCtrl& t = TreeOf(list);
            empty = Items(t);
            velk::ui::CDialog* const ip = &ipDialog;
            auto press = [&](int button, const char* name, const std::string& box)
            {
                boxes.clear();
                NoteBoxes(boxes, 1);
                if (name != nullptr)
                    Name(name);
                list.ClickDlgButton(button);
                EXPECT_EQ(boxes.empty() ? "" : boxes[0], box) << button << " " << (name ? name : "");
                velk::ui::ClearScripts();
            };
            t.SelectItem(t.GetRootItem());
            press(IDC_SAVE_CONNECTION, "nothing", "Error: No info to be saved.");
            ip->SetDlgItemText(IDC_BSC_ADDRESS, "10.4.4.4");
            press(IDC_SAVE_CONNECTION, "bsc only", "");
            EXPECT_EQ(ip->GetDlgItemText(IDC_CONNECTION_NAME), "bsc only") << "shown with its name";
            press(IDC_ADD_FOLDER, "Depot", "");
            fs::create_directory(favorites / "Outside");
            const std::set<std::string> before = Entries(folder);
            for (const char* name : {"bsc only", "BSC ONLY", "Depot", "Outside"})
                press(IDC_SAVE_CONNECTION, name, "Error: could not create a file with that name.");
            for (const char* name : {"Depot", "bsc only.rcp", "Outside"})
                press(IDC_ADD_FOLDER, name, "Error: could not create a folder with that name.");
            // Typed names that would reach out of the list or hide in it.
            for (const char* name : {"..", "../../x", "a/b", "a\\b", ".hidden", "tab\there"})
            {
                press(IDC_SAVE_CONNECTION, name, "Error: could not create a file with that name.");
                press(IDC_ADD_FOLDER, name, "Error: could not create a folder with that name.");
            }
            EXPECT_EQ(Entries(folder), before);

            // Remove: the root never (its button stays disabled), a folder only while it holds
            // nothing. An empty folder's Remove stays enabled while a connection is saved into it.
            EXPECT_EQ(Buttons(list), "S-A");
            t.SelectItem(ItemAt(t, "Depot"));
            EXPECT_EQ(Buttons(list), "SRA");
            ip->SetDlgItemText(IDC_BSC_ADDRESS, "10.5.5.5");
            press(IDC_SAVE_CONNECTION, "inside", "");
            press(IDC_REMOVE, nullptr, "Error: This directory can not be removed.");
            t.SelectItem(ItemAt(t, "Depot/inside"));
            press(IDC_REMOVE, nullptr, "");
            EXPECT_FALSE(fs::exists(favorites / "Depot" / "inside.rcp"));
            EXPECT_EQ(ItemAt(t, "Depot/inside"), nullptr);
            EXPECT_EQ(t.GetSelectedItem(), nullptr) << "nothing stays selected";
            EXPECT_EQ(Buttons(list), "---");
            WriteBytes((favorites / "Depot" / "notes.txt").string(), "x");
            t.SelectItem(ItemAt(t, "Depot"));
            press(IDC_REMOVE, nullptr,
                  "Error: The directory could not be removed.\n(Maybe there is other files stored in it.)");
            EXPECT_TRUE(fs::is_directory(favorites / "Depot"));
            fs::remove(favorites / "Depot" / "notes.txt");
            t.SelectItem(ItemAt(t, "Depot"));
            press(IDC_REMOVE, nullptr, "");
            EXPECT_FALSE(fs::exists(favorites / "Depot"));
            tree = Items(t);
            bscOnly = favorites / "bsc only.rcp";
            list.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(empty, "*Favorite List\n") << "the bold root alone";
    EXPECT_EQ(tree, "*Favorite List\n  bsc only\n") << "a folder made beside the list is not read in again";
    const std::string text = ConnectionParameterPost::Scramble(ReadBytes(bscOnly.string()));
    EXPECT_EQ(text,
              "<connectionparameters><drelsettings><drelusername></drelusername><drelipaddress>"
              "</drelipaddress><drelportno></drelportno></drelsettings><bscparameters><ipaddress>10.4.4.4"
              "</ipaddress><portno></portno><moindex></moindex></bscparameters></connectionparameters>\r\n");
}

TEST_F(FavoriteListTest, TheNewDialogWantsANameOfAtMostThirtyCharacters)
{
    std::vector<std::string> boxes;
    NoteBoxes(boxes, 1);
    int limit = 0;
    CAddNew_Dialog ask;
    ask.SetLocation("Depot");
    std::string location;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            location = d.GetDlgItemText(IDC_NEW_LOCATION).GetString();
            limit =
                static_cast<int>(dynamic_cast<velk::ui::CEdit*>(d.GetDlgItem(IDC_NEW_NAME))->GetLimitText());
            d.ClickDlgButton(IDOK);
            EXPECT_TRUE(d.IsModalLoopRunning()) << "stays open";
            d.SetDlgItemText(IDC_NEW_NAME, "Site 7");
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(ask.DoModal(), IDOK);
    EXPECT_EQ(ask.GetResult(), CAddNew_Dialog::kOk);
    EXPECT_EQ(ask.GetName(), "Site 7");
    EXPECT_EQ(location, "Depot");
    EXPECT_EQ(limit, 30);
    EXPECT_EQ(boxes, std::vector<std::string>{"Name missing."});

    CAddNew_Dialog cancelled;
    EXPECT_EQ(cancelled.GetResult(), CAddNew_Dialog::kNone);
    velk::ui::ScriptDialog([](velk::ui::CDialog& d) { d.ClickDlgButton(IDCANCEL); });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetResult(), CAddNew_Dialog::kCancelled);
}

// The list lies where the setting says, anywhere: its last part names the root, made when missing.
TEST_F(FavoriteListTest, TheListIsRootedWhereTheSettingPoints)
{
    const std::pair<const char*, std::pair<const char*, const char*>> splits[] = {
        {"/a/b/Favs", {"Favs", "/a/b"}},
        {"C:\\x\\Favs", {"Favs", "C:\\x"}},
        {"/Favs", {"Favs", "/"}},
        {"Favs", {"Favs", ""}},
        {"a\\b/c", {"c", "a\\b"}}};
    for (const auto& [path, parts] : splits)
    {
        EXPECT_EQ(CConnectionParameters_Dialog::RetrieveName(path), parts.first) << path;
        EXPECT_EQ(CConnectionParameters_Dialog::RetrievePath(path), parts.second) << path;
    }
    fs::create_directories(folder / "elsewhere");
    Saved("not this.rcp", Record("10.1.1.1", "12001", "1"));
    MakeFileKey();
    SetRegValue(velk::constants::kFileKey, velk::constants::kConnectionParameterPath,
                (folder / "elsewhere" / "My Favs").string().c_str(), 1);
    std::string tree;
    WithList({},
             [&](velk::ui::CDialog& list, velk::ui::CDialog&)
             {
                 tree = Items(TreeOf(list));
                 list.ClickDlgButton(IDCANCEL);
             });
    EXPECT_EQ(tree, "*My Favs\n");
    EXPECT_TRUE(fs::is_directory(folder / "elsewhere" / "My Favs"));
}

// A saved connection's values are no safer than typed ones: OK checks them by the same rules.
TEST_F(FavoriteListTest, ValuesFromASavedConnectionGoThroughTheIpDialogsRules)
{
    Saved("octal.rcp", Record("010.1.1.5", "12000", "1"));
    Saved("port.rcp", Record("10.1.1.5", "99999", "1"));
    for (const auto& [name, text] : {std::pair{"octal", "Invalid BSC IP Address.\r\n"},
                                     {"port", "Valid BSC Port number is 12000 - 12110.\r\n"}})
    {
        std::vector<std::string> boxes;
        CConnectRVELKIP_Dialog ip;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                d.ClickDlgButton(IDC_FAVORITES);
                d.SetDlgItemText(IDC_BSC_PASSWORD, "TYPED01");
                NoteBoxes(boxes, 1);
                d.ClickDlgButton(IDOK);
                d.ClickDlgButton(IDCANCEL);
            });
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& list)
            {
                velk::ui::CTreeCtrl& tree = TreeOf(list);
                tree.SelectItem(ItemAt(tree, name));
                list.ClickDlgButton(IDOK);
            });
        EXPECT_EQ(ip.DoModal(), IDCANCEL) << name;
        ASSERT_EQ(boxes.size(), 1u) << name;
        EXPECT_EQ(boxes[0], text) << name;
        velk::ui::ClearScripts();
    }
}

} // namespace
