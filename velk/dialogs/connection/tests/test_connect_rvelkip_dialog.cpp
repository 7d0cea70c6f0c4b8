// The IP connect dialog: the most recently used connection (without its password) between two runs,
// the checks of OK with their texts and focus, the Drel option, the name that typing clears, Reset,
// the automation road, and the saved-connection file's format.
#include "../../tests/dialogs_fixture.h"

#include <QWidget>

#include <map>

namespace
{

using dialogs_test::DialogsTest;
using namespace velk::resources;

using Fields = std::map<int, std::string>;

// The controls as a user leaves them: the combo boxes' texts and the password; `drel` clicks a radio.
void Fill(velk::ui::CDialog& d, const Fields& fields, int radio = 0)
{
    // The route is chosen before the texts go in, because the Drel boxes are disabled until its
    // radio button is clicked. A radio of 0 leaves the route as the dialog opened with it.
    if (radio != 0)
        d.ClickDlgButton(radio);
    for (const auto& [id, text] : fields)
        d.SetDlgItemText(id, text.c_str());
}

// Reads the texts of the eight boxes by control id. The radio buttons are not among them, so a
// test that cares about the route asks for it separately.
Fields Shown(velk::ui::CDialog& d)
{
    Fields shown;
    for (int id : {IDC_CONNECTION_NAME, IDC_DREL_USER, IDC_DREL_ADDRESS, IDC_DREL_PORT, IDC_BSC_ADDRESS,
                   IDC_BSC_PORT, IDC_MO_INDEX, IDC_BSC_PASSWORD})
        shown[id] = d.GetDlgItemText(id).GetString();
    return shown;
}

// A complete set for the direct route that OK accepts as it stands; tests lay their changes over
// it. The password is in lower case so that the change to upper case can be seen.
const Fields kDirect = {{IDC_BSC_ADDRESS, "10.1.2.3"},
                        {IDC_BSC_PORT, "12000"},
                        {IDC_MO_INDEX, "0005"},
                        {IDC_BSC_PASSWORD, "abc123"}};

TEST_F(DialogsTest, IpDialogRemembersTheLastConnectionWithoutItsPasswordAndHandsTheMoId)
{
    Fields first;
    bool drelOffAtFirst = false;
    bool drelBoxesDisabled = false;
    {
        // Each of the three runs has a dialog object of its own, so what a later window shows
        // cannot come from members filled in an earlier run.
        CConnectRVELKIP_Dialog dialog;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                first = Shown(d);
                // Both buttons are asked, since one being checked does not prove that the other is
                // off.
                drelOffAtFirst = d.IsDlgButtonChecked(IDC_SARN) == BST_CHECKED &&
                                 d.IsDlgButtonChecked(IDC_DREL) == BST_UNCHECKED;
                drelBoxesDisabled = !d.GetDlgItem(IDC_DREL_ADDRESS)->IsWindowEnabled();
                Fill(d, kDirect);
                d.ClickDlgButton(IDOK);
            });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        RVELKIP_Connection got;
        dialog.GetRVELKIP_Data(got);
        EXPECT_EQ(got.bscAddress, "10.1.2.3");
        EXPECT_EQ(got.bscPort, "12000");
        // The record handed over carries the MO id built from the number, so the typed "0005"
        // gives the same id as a plain "5" does in the automation test below.
        EXPECT_EQ(got.bscMOIndex, "2A000500") << "leading zeros give the MO id of 5";
        EXPECT_EQ(got.bscPassword, "ABC123") << "handed over in upper case";
        EXPECT_TRUE(got.drelAddress.IsEmpty());
    }
    for (const auto& [id, text] : first)
        EXPECT_EQ(text, "") << "no file yet: empty, control " << id;
    EXPECT_TRUE(drelOffAtFirst);
    EXPECT_TRUE(drelBoxesDisabled);
    const std::string text = MruText();
    // The file keeps the index as it was typed, zeros included, and not the MO id; the next
    // opening can therefore show "0005" again.
    EXPECT_NE(text.find("<moindex>0005</moindex>"), std::string::npos) << text;
    // Both spellings are looked for: the password is typed in lower case but handed over in upper
    // case, and either could have reached the file.
    EXPECT_EQ(text.find("abc123"), std::string::npos);
    EXPECT_EQ(text.find("ABC123"), std::string::npos);

    // Through the adjunct processor this time; the next opening shows it all but the password.
    {
        CConnectRVELKIP_Dialog dialog;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                // From here on `first` holds the second opening; the checks on the first one have
                // already been made above.
                first = Shown(d);
                // The BSC address, port and index are left out on purpose: OK can succeed only if
                // the window brought them back itself. The password has to be typed again because
                // it is not remembered.
                Fill(d,
                     {{IDC_DREL_USER, "tech"},
                      {IDC_DREL_ADDRESS, "192.168.0.9"},
                      {IDC_DREL_PORT, "22"},
                      {IDC_BSC_PASSWORD, "PASS99"}},
                     IDC_DREL);
                d.ClickDlgButton(IDOK);
            });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        RVELKIP_Connection got;
        dialog.GetRVELKIP_Data(got);
        EXPECT_EQ(got.drelAddress, "192.168.0.9");
        EXPECT_EQ(got.drelSshPort, "22");
        EXPECT_EQ(got.drelUserName, "tech");
    }
    EXPECT_EQ(first[IDC_BSC_ADDRESS], "10.1.2.3");
    EXPECT_EQ(first[IDC_MO_INDEX], "0005");
    EXPECT_EQ(first[IDC_BSC_PASSWORD], "");
    Fields again;
    bool drelOn = false;
    CConnectRVELKIP_Dialog dialog;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            again = Shown(d);
            // The route is remembered along with the texts: the second run ended on the Drel, so
            // the third opens with that button checked and the port box enabled without a click.
            drelOn = d.IsDlgButtonChecked(IDC_DREL) == BST_CHECKED &&
                     d.GetDlgItem(IDC_DREL_PORT)->IsWindowEnabled();
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(drelOn);
    EXPECT_EQ(again[IDC_DREL_USER], "tech");
    EXPECT_EQ(again[IDC_DREL_ADDRESS], "192.168.0.9");
    EXPECT_EQ(again[IDC_DREL_PORT], "22");
    // Typed in the first run only, this port has by now been read from the file and written back
    // once without change.
    EXPECT_EQ(again[IDC_BSC_PORT], "12000");
    EXPECT_EQ(again[IDC_BSC_PASSWORD], "");
    EXPECT_EQ(MruText().find("PASS99"), std::string::npos);
    // The error file is searched as well, because a password must not leak through a message
    // either.
    EXPECT_EQ(ErrFile().find("PASS99"), std::string::npos);
}

TEST_F(DialogsTest, IpDialogOkShowsTheFirstFailingRuleAndKeepsTheFocusOnItsControl)
{
    const std::string pw =
        "Valid characters in password are A-Z and 0-9.\r\nMin. 6 and max. 15 characters.\r\n";
    // One case: `change` is laid over kDirect, an empty `text` means that OK accepts, and a
    // `focus` of 0 means that the focus is not compared.
    struct Row
    {
        const char* name;
        Fields change; // over kDirect
        bool drel;
        std::string text; // empty: accepted
        int focus;
    };
    const Fields drel = {{IDC_DREL_USER, "tech"}, {IDC_DREL_ADDRESS, "192.168.0.9"}, {IDC_DREL_PORT, "22"}};
    // Takes the base by value, so kDirect and `drel` stay as they are. An entry of `over` replaces
    // the one with the same control id, or is added if the base has none.
    auto with = [&](Fields base, const Fields& over)
    {
        for (const auto& [id, text] : over)
            base[id] = text;
        return base;
    };
    // The numeric rows sit right at the limits: 11999 and 12111 are refused while 12000 and 12110
    // pass, and 2048 is refused while 2047 passes. A refused row breaks one rule only, so the box
    // and the focus can be tied to it.
    const Row rows[] = {
        {"no password", {{IDC_BSC_PASSWORD, ""}}, false, "Not all required BSC fields are filled.\r\n", 0},
        {"drel port missing", with(drel, {{IDC_DREL_PORT, ""}}), true,
         "Not all required Drel fields are filled.\r\n", 0},
        {"drel user of 21", with(drel, {{IDC_DREL_USER, std::string(21, 'u')}}), true,
         "Please enter no more than 20 characters\r\n", IDC_DREL_USER},
        {"drel address", with(drel, {{IDC_DREL_ADDRESS, "192.168.0.300"}}), true,
         "Invalid Drel IP Address.\r\n", IDC_DREL_ADDRESS},
        {"drel port 0", with(drel, {{IDC_DREL_PORT, "0"}}), true, "Valid Drel Port number is 1 - 65535.\r\n",
         IDC_DREL_PORT},
        {"broadcast",
         {{IDC_BSC_ADDRESS, "255.255.255.255"}},
         false,
         "Invalid BSC IP Address.\r\n",
         IDC_BSC_ADDRESS},
        // Only strict dotted decimal naming a host: no short, octal or unspecified forms.
        {"short form",
         {{IDC_BSC_ADDRESS, "192.168.0"}},
         false,
         "Invalid BSC IP Address.\r\n",
         IDC_BSC_ADDRESS},
        {"leading zero",
         {{IDC_BSC_ADDRESS, "010.1.1.5"}},
         false,
         "Invalid BSC IP Address.\r\n",
         IDC_BSC_ADDRESS},
        {"leading zeros",
         {{IDC_BSC_ADDRESS, "192.168.001.010"}},
         false,
         "Invalid BSC IP Address.\r\n",
         IDC_BSC_ADDRESS},
        {"unspecified",
         {{IDC_BSC_ADDRESS, "0.0.0.0"}},
         false,
         "Invalid BSC IP Address.\r\n",
         IDC_BSC_ADDRESS},
        {"drel leading zero", with(drel, {{IDC_DREL_ADDRESS, "010.1.1.5"}}), true,
         "Invalid Drel IP Address.\r\n", IDC_DREL_ADDRESS},
        {"drel short form", with(drel, {{IDC_DREL_ADDRESS, "192.168.0"}}), true,
         "Invalid Drel IP Address.\r\n", IDC_DREL_ADDRESS},
        {"10.1.1.5", {{IDC_BSC_ADDRESS, "10.1.1.5"}}, false, "", 0},
        {"127.0.0.1", {{IDC_BSC_ADDRESS, "127.0.0.1"}}, false, "", 0},
        {"port 11999",
         {{IDC_BSC_PORT, "11999"}},
         false,
         "Valid BSC Port number is 12000 - 12110.\r\n",
         IDC_BSC_PORT},
        {"port 12111",
         {{IDC_BSC_PORT, "12111"}},
         false,
         "Valid BSC Port number is 12000 - 12110.\r\n",
         IDC_BSC_PORT},
        {"mo 2048", {{IDC_MO_INDEX, "2048"}}, false, "Valid MO Index is 0 - 2047.\r\n", IDC_MO_INDEX},
        {"mo -1", {{IDC_MO_INDEX, "-1"}}, false, "Valid MO Index is 0 - 2047.\r\n", IDC_MO_INDEX},
        {"password of 5", {{IDC_BSC_PASSWORD, "abc12"}}, false, pw, IDC_BSC_PASSWORD},
        {"password with a hyphen", {{IDC_BSC_PASSWORD, "abc-123"}}, false, pw, IDC_BSC_PASSWORD},
        {"drel off: its boxes unchecked", {{IDC_DREL_ADDRESS, "bad"}, {IDC_DREL_PORT, "x"}}, false, "", 0},
        {"mo 2047, port 12110", {{IDC_MO_INDEX, "2047"}, {IDC_BSC_PORT, "12110"}}, false, "", 0},
    };
    for (const Row& row : rows)
    {
        // An accepted row writes this file. Left in place, it would fill the next row's window
        // with old values and make the "nothing written" check at the end of the loop fail.
        std::filesystem::remove(CConnectRVELKIP_Dialog::MruPath());
        std::vector<std::string> boxes;
        NoteBoxes(boxes, 1);
        // Stays -1 if the script never reaches the focus check, which keeps that case apart from
        // 0, where no control was found.
        int focus = -1;
        CConnectRVELKIP_Dialog dialog;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                Fill(d, with(kDirect, row.change), row.drel ? static_cast<int>(IDC_DREL) : 0);
                // An accepted OK ends the dialog and the script returns at once. A refused one
                // leaves the window open, so the focus can be read before Cancel closes it.
                d.ClickDlgButton(IDOK);
                if (row.text.empty())
                    return;
                // The focus window is the control, or the edit of a combo box.
                focus = 0;
                // The window's own focus child: offscreen the window need not be the active one.
                const QWidget* w = d.GetWidget()->window()->focusWidget();
                // The edit inside a combo box is a widget without a CWnd of its own; one step up
                // leads to the combo box, whose id the table names.
                if (w != nullptr && velk::ui::CWnd::FromWidget(w) == nullptr)
                    w = w->parentWidget();
                if (velk::ui::CWnd* const f = velk::ui::CWnd::FromWidget(w))
                    focus = f->GetDlgCtrlID();
                d.ClickDlgButton(IDCANCEL);
            });
        const INT_PTR answer = dialog.DoModal();
        // Nothing set up for this row may carry over into the next, such as the box that an
        // accepted row never shows.
        velk::ui::ClearScripts();
        if (row.text.empty())
        {
            EXPECT_EQ(answer, IDOK) << row.name;
            EXPECT_TRUE(boxes.empty()) << row.name;
            RVELKIP_Connection got;
            dialog.GetRVELKIP_Data(got);
            // No accepted row uses the Drel, so both fields must come back empty, even in the row
            // that typed "bad" and "x" into the disabled boxes.
            EXPECT_TRUE(got.drelAddress.IsEmpty() && got.drelSshPort.IsEmpty()) << row.name;
            continue;
        }
        EXPECT_EQ(answer, IDCANCEL) << row.name;
        ASSERT_EQ(boxes.size(), 1u) << row.name;
        // The box shows the text without its closing line break.
        std::string expected = row.text;
        // Only line breaks at the end are taken off; the one between the two sentences of the
        // password text stays.
        while (!expected.empty() && (expected.back() == '\n' || expected.back() == '\r'))
            expected.pop_back();
        // Twenty characters are enough to tell the BSC texts from the Drel ones, as in "Not all
        // required BSC" against "Not all required Dre". For the password text they end long before
        // its inner line break.
        EXPECT_NE(boxes[0].find(expected.substr(0, 20)), std::string::npos) << row.name << ": " << boxes[0];
        if (row.focus != 0)
        {
            EXPECT_EQ(focus, row.focus) << row.name;
        }
        EXPECT_FALSE(std::filesystem::exists(CConnectRVELKIP_Dialog::MruPath()))
            << row.name << ": nothing written";
    }
}

TEST_F(DialogsTest, IpDialogTypingClearsTheNameAndResetEmptiesEveryFieldButTheDrelOption)
{
    RVELKIP_Connection supplied;
    supplied.bscAddress = "10.1.2.3";
    supplied.bscPort = "12001";
    supplied.bscMOIndex = "7";
    supplied.bscPassword = "WIZARD1";
    supplied.drelAddress = "10.9.9.9";
    supplied.drelSshPort = "22";
    supplied.drelUserName = "op";
    CConnectRVELKIP_Dialog dialog;
    // The values are checked first and put into the dialog only after they passed; DoModal then
    // opens with them instead of the last connection.
    ASSERT_TRUE(dialog.CheckMacroData(supplied));
    dialog.PutMacroData(supplied);
    Fields opened, typed, reset;
    bool drelAfterReset = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            opened = Shown(d);
            d.SetDlgItemText(IDC_BSC_PORT, "12002");
            // The text set above stands for the typing, and the notification that goes with it is
            // sent by hand. In the manner of Win32 the low word holds the control id, the high
            // word the notification code, and the last argument the control's handle.
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BSC_PORT, CBN_EDITCHANGE),
                          reinterpret_cast<LPARAM>(d.GetDlgItem(IDC_BSC_PORT)->GetSafeHwnd()));
            typed = Shown(d);
            d.ClickDlgButton(IDC_RESET);
            reset = Shown(d);
            drelAfterReset = d.IsDlgButtonChecked(IDC_DREL) == BST_CHECKED;
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The test never sets this name: the dialog gives it to values that came from automation.
    EXPECT_EQ(opened[IDC_CONNECTION_NAME], "Wizard");
    EXPECT_EQ(opened[IDC_BSC_PASSWORD], "WIZARD1") << "automation's password is shown";
    EXPECT_EQ(opened[IDC_DREL_USER], "op");
    // The box shows the index as it was supplied; the MO id appears only in the record that
    // GetRVELKIP_Data hands over.
    EXPECT_EQ(opened[IDC_MO_INDEX], "7");
    EXPECT_EQ(typed[IDC_CONNECTION_NAME], "");
    EXPECT_EQ(typed[IDC_BSC_PORT], "12002");
    // This covers the password and the connection name too, since Shown reads all eight boxes.
    for (const auto& [id, text] : reset)
        EXPECT_EQ(text, "") << "control " << id;
    // The supplied Drel address had switched the route to the Drel, and Reset empties the boxes
    // without switching it back.
    EXPECT_TRUE(drelAfterReset);
}

TEST_F(DialogsTest, IpDialogAutomationRefusesABadPortWithItsTextAndConfirmsGoodValuesWithoutAWindow)
{
    // One fault only, a port just below 12000; the other values are good, so the message has to
    // name the port.
    RVELKIP_Connection bad;
    bad.bscAddress = "10.1.2.3";
    bad.bscPort = "11999";
    bad.bscMOIndex = "5";
    bad.bscPassword = "SECRET9";
    {
        // No window may be shown: the message goes to the error file.
        g_visualMode = 0;
        CConnectRVELKIP_Dialog dialog;
        // The check gets a copy, so `bad` keeps its values for the next block and for the good
        // record built from it, whatever the check does to its argument.
        RVELKIP_Connection copy = bad;
        EXPECT_FALSE(dialog.CheckMacroData(copy));
        const std::string errors = ErrFile();
        EXPECT_NE(errors.find("Supplied automation parameters were not correct !"), std::string::npos)
            << errors;
        EXPECT_NE(errors.find("Valid BSC Port number is 12000 - 12110."), std::string::npos) << errors;
        // The report names the faulty port but must not quote the password that came with it.
        EXPECT_EQ(errors.find("SECRET9"), std::string::npos);
    }
    {
        // The same refusal again, now with windows allowed: the text goes to a message box instead
        // of only to the error file.
        g_visualMode = 1;
        std::vector<std::string> boxes;
        NoteBoxes(boxes, 1);
        CConnectRVELKIP_Dialog dialog;
        RVELKIP_Connection copy = bad;
        EXPECT_FALSE(dialog.CheckMacroData(copy));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("The following parameters were not correct:"), std::string::npos) << boxes[0];
        EXPECT_NE(boxes[0].find("Valid BSC Port number is 12000 - 12110."), std::string::npos) << boxes[0];
        // Refused values: the window opens as from the menu (the last connection, here none).
        Fields opened;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                opened = Shown(d);
                d.ClickDlgButton(IDCANCEL);
            });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        // Neither the refused 11999 nor the name "Wizard" may show up, since PutMacroData was
        // never called for these values.
        EXPECT_EQ(opened[IDC_BSC_PORT], "");
        EXPECT_EQ(opened[IDC_CONNECTION_NAME], "");
    }
    // Back to running without windows, because the rest of the test confirms the values without
    // calling DoModal.
    g_visualMode = 0;
    RVELKIP_Connection good = bad;
    good.bscPort = "12110";
    good.bscPassword = "secret9";
    good.drelUserName = "left over"; // no Drel address: the direct route, the Drel fields dropped
    CConnectRVELKIP_Dialog dialog;
    ASSERT_TRUE(dialog.CheckMacroData(good));
    dialog.PutMacroData(good);
    // This takes the place of a click on OK: after the check and the put, it confirms the values,
    // and only then is the record fetched. The index 5 has become the MO id and the password is in
    // upper case, just as after a window's OK.
    dialog.CheckMacroOk();
    RVELKIP_Connection got;
    dialog.GetRVELKIP_Data(got);
    EXPECT_EQ(got.bscMOIndex, "2A000500");
    EXPECT_EQ(got.bscPassword, "SECRET9");
    EXPECT_EQ(got.connectionName, "Wizard");
    EXPECT_TRUE(got.drelUserName.IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(CConnectRVELKIP_Dialog::MruPath()))
        << "only a window's OK writes it";
}

TEST_F(DialogsTest, SavedConnectionFileHoldsAllNineElementsScrambledAndRefusesAMissingLeaf)
{
    const std::string path = (folder / "one.rcp").string();
    ConnectionParameterPost post;
    // The three Drel fields are left empty, to see that their elements are written all the same.
    post.Record().bscAddress = "10.1.2.3";
    post.Record().bscPort = "12000";
    post.Record().bscMOIndex = "8";
    // Set in the record only to prove that Save leaves it out; the unscrambled text is searched
    // for it below.
    post.Record().bscPassword = "NEVERSTORED";
    ASSERT_TRUE(post.Save(path));
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.find("connectionparameters"), std::string::npos) << "scrambled";
    // Scramble undoes itself: here it turns the file's bytes back into text, and in the loop below
    // it turns text into a file that Load can read.
    const std::string text = ConnectionParameterPost::Scramble(bytes);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins so. The last tag is left open to match an empty leaf written as one tag or as
    // two.
    EXPECT_EQ(text.rfind("<connectionparameters><drelsettings><drelusername", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(text.find("NEVERSTORED"), std::string::npos);
    for (const char* leaf : {"drelipaddress", "drelportno", "ipaddress", "portno", "moindex"})
        EXPECT_NE(text.find(leaf), std::string::npos) << leaf;

    ConnectionParameterPost back;
    // A value that Load has to wipe: were empty leaves skipped instead of read, "before" would
    // still be there afterwards.
    back.Record().drelUserName = "before";
    ASSERT_TRUE(back.Load(path));
    EXPECT_EQ(back.Record().bscAddress, "10.1.2.3");
    EXPECT_EQ(back.Record().bscMOIndex, "8");
    EXPECT_TRUE(back.Record().drelUserName.IsEmpty()) << "the empty Drel leaves read back empty";
    EXPECT_FALSE(back.Load(path)) << "a post is read once";

    // A complete BSC part shared by two rows, so that their different results come from the
    // drelsettings part alone.
    const std::string bsc = "<bscparameters><ipaddress>1.2.3.4</ipaddress><portno>12000</portno>"
                            "<moindex>1</moindex></bscparameters>";
    struct Row
    {
        const char* name;
        std::string text;
        bool reads;
    };
    // The drelsettings part may be missing as a whole, but once it is there each of its leaves
    // must be too. An empty leaf counts as present: the third row fails for its missing moindex,
    // not for the empty address and port.
    const Row rows[] = {
        {"no drelsettings", "<connectionparameters>" + bsc + "</connectionparameters>\r\n", true},
        {"drelsettings without drelportno",
         "<connectionparameters><drelsettings><drelusername/><drelipaddress/></drelsettings>" + bsc +
             "</connectionparameters>\r\n",
         false},
        {"no moindex",
         "<connectionparameters><bscparameters><ipaddress/><portno/></bscparameters></"
         "connectionparameters>\r\n",
         false},
        {"one byte", "x", false},
        {"no XML", "not a document\r\n", false},
    };
    for (const Row& row : rows)
    {
        WriteBytes(path, ConnectionParameterPost::Scramble(row.text));
        // A fresh post for each row, because a second Load on the same one is refused however good
        // the file is.
        ConnectionParameterPost read;
        read.Record().bscAddress = "kept";
        EXPECT_EQ(read.Load(path), row.reads) << row.name;
        EXPECT_EQ(read.Record().bscAddress, row.reads ? "1.2.3.4" : "kept") << row.name;
    }
    EXPECT_FALSE(ConnectionParameterPost().Load((folder / "missing.rcp").string()));
}

} // namespace
