// The four connection dialogs as they stand in their states: each control's id, kind, text, enabled,
// visible and place in pixels (from the template's dialog units) kept as a golden table, and each
// window's picture kept as a golden image sampled inside its controls.
#include "../../tests/dialogs_fixture.h"

#include "velk/dialogs/connection/add_new_dialog.h"
#include "velk/dialogs/connection/connection_parameters_dialog.h"
#include "velk/dialogs/connection/kolm_connection.h"
#include "velk/dialogs/connection/set_kolm_password_wizard_dialog.h"

#include "outside/configure/configure.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"

#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>

namespace
{

namespace fs = std::filesystem;
using dialogs_test::DialogsTest;
using namespace velk::resources;

// Names a control for the table from its template entry. The button type is a number in the low
// bits of the style, so it is masked out and compared as a whole. The edit styles are separate
// flags, so several can be added in a fixed order, as in "edit password number".
std::string KindOf(const velk::ui::DialogControl& control)
{
    using velk::ui::ControlKind;
    switch (control.kind)
    {
    case ControlKind::kStatic:
        return "static";
    case ControlKind::kButton:
        switch (control.style & BS_TYPEMASK)
        {
        case BS_DEFPUSHBUTTON:
            return "default button";
        case BS_AUTORADIOBUTTON:
            return "auto radio button";
        case BS_GROUPBOX:
            return "group box";
        default:
            return "button";
        }
    case ControlKind::kEdit:
        return std::string("edit") + ((control.style & ES_READONLY) ? " read-only" : "") +
               ((control.style & ES_PASSWORD) ? " password" : "") +
               ((control.style & ES_NUMBER) ? " number" : "");
    case ControlKind::kComboBox:
        return "combo box";
    case ControlKind::kTreeView:
        return "tree view";
    default:
        return "other";
    }
}

// Where a line break stands in a text, "\n" in the table.
std::string OneLine(const CString& text)
{
    // Keeps each control on one row of the table, even when its text has several lines. Characters
    // other than the line feed pass through unchanged.
    std::string line;
    for (const char c : std::string_view(text.GetString()))
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

// Builds the text that is compared with the golden file: one line for the window, then one for
// each control in template order. Id and kind come from the template; text, state and place come
// from the live window.
std::string Table(velk::ui::CDialog& d)
{
    RECT client{};
    d.GetClientRect(&client);
    std::string table = std::to_string(d.GetTemplateId()) + " \"" + OneLine(d.GetWindowText()) + "\" " +
                        std::to_string(client.right) + " x " + std::to_string(client.bottom) + "\n";
    const std::vector<velk::ui::CWnd*>& controls = d.Controls();
    const std::span<const velk::ui::DialogControl> rows = d.GetTemplate()->controls;
    // The controls and the template rows are matched by position, so index i must mean the same
    // control in both lists; the loop ends with the shorter one.
    for (std::size_t i = 0; i < rows.size() && i < controls.size(); ++i)
    {
        const velk::ui::CWnd& control = *controls[i];
        const QWidget* widget = control.GetWidget();
        // Measured from the dialog's own corner, so the place is right even for a widget that sits
        // inside another one.
        const QPoint at = widget->mapTo(d.GetWidget(), QPoint(0, 0));
        // Four numbers of at most 11 characters, three separators and the closing zero make 48, so
        // 64 is enough.
        char place[64];
        std::snprintf(place, sizeof place, "%d,%d %dx%d", at.x(), at.y(), widget->width(), widget->height());
        table += std::to_string(rows[i].id) + " | " + KindOf(rows[i]) + " | \"" +
                 OneLine(control.GetWindowText()) + "\" | " +
                 (control.IsWindowEnabled() ? "enabled" : "disabled") + " | " +
                 (control.IsWindowVisible() ? "visible" : "hidden") + " | " + place +
                 ((rows[i].style & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
                          d.IsDlgButtonChecked(rows[i].id) == BST_CHECKED
                      ? " | checked"
                      : "") +
                 "\n";
        // Only a tree view passes this cast; its items and selection would not show in the row
        // above, so they follow on lines of their own.
        if (auto* tree = dynamic_cast<velk::ui::CTreeCtrl*>(controls[i]))
        {
            // The items, "*" before a bold one, and the one selected.
            table += dialogs_test::Items(*tree);
            const HTREEITEM selected = tree->GetSelectedItem();
            table += std::string("selected: ") +
                     (selected != nullptr ? tree->GetItemText(selected).GetString() : "none") + "\n";
        }
    }
    return table;
}

// Samples inside every control and on the window's face between them.
std::vector<QPoint> Samples(velk::ui::CDialog& d)
{
    // The first point lies on the window's face near the corner, ahead of the points taken from
    // the controls.
    std::vector<QPoint> samples{{3, 3}};
    for (velk::ui::CWnd* control : d.Controls())
    {
        const QWidget* widget = control->GetWidget();
        const QRect inside(widget->mapTo(d.GetWidget(), QPoint(0, 0)), widget->size());
        // Two points for each control: its centre, and one 4 pixels in from the left edge at half
        // height. A control of 50 x 14 at 10,20 gives 34,26 and 14,27.
        samples.push_back(inside.center());
        samples.push_back(inside.topLeft() + QPoint(4, inside.height() / 2));
    }
    return samples;
}

// The table and the picture of a dialog in one state, under `name`.
void Keep(velk::ui::CDialog& d, const std::string& name)
{
    // Both checks only record a failure and go on, so a changed table does not keep the picture
    // from being compared, and the script still reaches the click that closes the dialog.
    EXPECT_GOLDEN(Table(d), name + ".txt");
    EXPECT_TRUE(velk_test::ImageMatchesGolden(d.GetWidget()->grab().toImage(), name + ".png", Samples(d)));
}

// The PCM dialog standing alone, then cascaded; the IP dialog with the Drel off, then on.
TEST_F(DialogsTest, TheConnectDialogsBeforeAndAfterTheirRadioButtonIsClicked)
{
    // The dialogs are of different types, so a row holds a function that makes one; each is built
    // only when its turn comes.
    struct Row
    {
        std::function<std::unique_ptr<velk::ui::CDialog>()> make;
        int radio;
        const char* before;
        const char* after;
    };
    const Row rows[] = {
        {[] { return std::make_unique<CConnectKolm_Dialog>(); }, IDC_CASCADE, "connect_kolm_stand_alone",
         "connect_kolm_cascade"},
        {[] { return std::make_unique<CConnectRVELKIP_Dialog>(); }, IDC_DREL, "connect_rvelkip_sarn",
         "connect_rvelkip_drel"},
    };
    for (const Row& row : rows)
    {
        const std::unique_ptr<velk::ui::CDialog> dialog = row.make();
        velk::ui::ScriptDialog(
            [&row](velk::ui::CDialog& d)
            {
                // Both states come from the same open window, so the two goldens differ only by
                // what the radio click changes.
                Keep(d, row.before);
                d.ClickDlgButton(row.radio);
                Keep(d, row.after);
                d.ClickDlgButton(IDCANCEL);
            });
        EXPECT_EQ(dialog->DoModal(), IDCANCEL) << row.before;
    }
}

TEST_F(DialogsTest, TheFavoriteListAtOpeningAndWithAFolderAConnectionAndTheRootSelected)
{
    const fs::path favorites = fs::path(GetVelkDataFilesPath()) / "Favorite List";
    // A directory is a folder of the list and an .rcp file in it a connection, shown without its
    // extension. Both must exist before the dialog opens and reads them.
    fs::create_directories(favorites / "Depot");
    ConnectionParameterPost post;
    post.Record().bscAddress = "10.2.2.2";
    post.Record().bscPort = "12002";
    post.Record().bscMOIndex = "2";
    ASSERT_TRUE(post.Save((favorites / "Depot" / "Yard.rcp").string()));

    CConnectRVELKIP_Dialog ip;
    // Two scripts for two windows, in the order in which they open. The Favorites click of the
    // first opens the list, which the second script serves and cancels; then the first goes on to
    // its own Cancel.
    velk::ui::ScriptDialog(
        [](velk::ui::CDialog& d)
        {
            d.ClickDlgButton(IDC_FAVORITES);
            d.ClickDlgButton(IDCANCEL);
        });
    velk::ui::ScriptDialog(
        [](velk::ui::CDialog& d)
        {
            velk::ui::CTreeCtrl& tree = dialogs_test::TreeOf(d);
            // Kept before anything is expanded or selected, so this golden records what the dialog
            // does by itself.
            Keep(d, "favorite_list_opening");
            // The tree is opened once, from the root downwards, so the three goldens below start
            // from the same open branches.
            tree.Expand(tree.GetRootItem(), TVE_EXPAND);
            tree.Expand(dialogs_test::ItemAt(tree, "Depot"), TVE_EXPAND);
            for (const auto& [item, name] : {std::pair{"Depot", "favorite_list_folder"},
                                             {"Depot/Yard", "favorite_list_connection"},
                                             {"", "favorite_list_root"}})
            {
                // Items are named by their path below the root, and the empty path is the root
                // itself.
                tree.SelectItem(dialogs_test::ItemAt(tree, item));
                Keep(d, name);
            }
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_EQ(ip.DoModal(), IDCANCEL);
}

// A run's password dialog behind an adjunct processor at the first prompt, and without one after a
// failed attempt; what each button hands back.
TEST_F(DialogsTest, TheStationPasswordDialogAndWhatItsButtonsAnswer)
{
    using Answer = KolmConnectionSteps::Answer;
    // An empty golden name means that no picture is kept; the last case is there only for the
    // answer of its button.
    const struct
    {
        bool drelUsed, notice;
        const char* golden;
        int button;
        Answer answer;
        const char* drel;
        const char* bsc;
    } cases[] = {
        {true, false, "drel_bsc_password_drel", IDOK, Answer::Ok, "drel-typed", "Bsc-typed"},
        {false, true, "drel_bsc_password_notice", IDC_SKIP_KOLM, Answer::Skip, "drel-old", "bsc-old"},
        {true, true, "", IDC_SKIP_ALL, Answer::SkipAll, "drel-old", "bsc-old"},
    };
    for (const auto& c : cases)
    {
        velk::ui::ScriptDialog(
            [&c](velk::ui::CDialog& d)
            {
                EXPECT_EQ(d.GetDlgItemText(IDC_STATION_BSC_PASSWORD), "bsc-old");
                // Without the adjunct processor its password is not shown, yet the caller's
                // "drel-old" must still come back unchanged from the Skip case.
                EXPECT_EQ(d.GetDlgItemText(IDC_DREL_PASSWORD), c.drelUsed ? "drel-old" : "");
                if (*c.golden)
                    Keep(d, c.golden);
                // Both boxes are typed into in each case, so the old values after Skip and Skip
                // all prove that only OK hands the typed ones over.
                d.SetDlgItemText(IDC_DREL_PASSWORD, "drel-typed");
                d.SetDlgItemText(IDC_STATION_BSC_PASSWORD, "Bsc-typed");
                d.ClickDlgButton(c.button);
                EXPECT_EQ(d.GetDlgItemText(IDC_STATION_BSC_PASSWORD), "") << "no password stays in an edit";
            });
        CString drel = "drel-old", bsc = "bsc-old";
        // The two strings go in as the values to show and come back as the answer, so they are set
        // anew for each case.
        EXPECT_EQ(CDrel_BSC_PasswordDialog::Ask(drel, bsc, c.drelUsed, c.notice), c.answer);
        EXPECT_EQ(drel, c.drel);
        EXPECT_EQ(bsc, c.bsc);
    }
}

// The password wizard as it opens, while its run asks a station's passwords, and finished.
TEST_F(DialogsTest, ThePasswordWizardInItsThreeStates)
{
    // Plays the station's part for the wizard: each step succeeds at once, with no connection
    // made. The question for the passwords comes while the run is under way, which is the moment
    // to record the wizard's running state.
    struct Steps : KolmConnectionSteps
    {
        ConnectResultType ConnectOnce(const RVELKIP_Connection&) override { return crNoError; }
        Answer AskPasswords(CString& drel, CString& bsc, bool, bool) override
        {
            std::string table = Table(*wizard);
            // Each pass searches from the start until no path is left, which ends because the
            // replacement does not contain the path. `folder` has to be filled in before the run:
            // an empty text would be found again without end.
            for (std::size_t at; (at = table.find(folder)) != std::string::npos;)
                table.replace(at, folder.size(), "<folder>");
            // The path shown differs from run to run: its table alone is kept.
            EXPECT_GOLDEN(table, "set_kolm_password_running.txt");
            drel = "drelpass";
            bsc = "BSC0001";
            return Answer::Ok;
        }
        bool HasCapability(Kolm_CapabilitieType) override { return true; }
        ServiceResult SetPassword(const CString&) override { return srOK; }
        void Disconnect() override {}
        velk::ui::CDialog* wizard = nullptr;
        std::string folder;
    } steps;
    steps.folder = GetVelkDataFilesPath();
    const std::string list = (fs::path(steps.folder) / "list.xml").string();
    // One connection, written as plain XML; unlike a saved .rcp file, this list is not scrambled.
    WriteBytes(list, "<connectionlist><connectionparameters><drelsettings><drelusername>ops</drelusername>"
                     "<drelipaddress>10.0.0.1</drelipaddress><drelportno>22</drelportno></drelsettings>"
                     "<bscparameters><ipaddress>10.0.0.2</ipaddress><portno>3000</portno><moindex>00000001"
                     "</moindex></bscparameters></connectionparameters></connectionlist>");
    // The pass with the list gives the run a station to ask passwords for. The finished picture is
    // taken in the other pass, where no path that changes from run to run stands in the window.
    for (const bool withList : {true, false})
    {
        CSetKolm_PasswordWizardDialog wizard(&steps);
        // Set before DoModal, since AskPasswords reads the window through this pointer while the
        // dialog is running.
        steps.wizard = &wizard;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                if (withList)
                {
                    // Taken before the file's path is typed in, so the picture is the same
                    // wherever the test folder lies.
                    Keep(d, "set_kolm_password_input");
                    d.SetDlgItemText(IDC_CONNECTION_FILE, list.c_str());
                }
                d.SetDlgItemText(IDC_NEW_PASSWORD, "NewPass1");
                d.SetDlgItemText(IDC_CONFIRM_PASSWORD, "NewPass1");
                // The same button serves twice: this click starts the run, and the one at the end
                // of the script is Finish.
                d.ClickDlgButton(IDC_WIZARD_OK);
                if (!withList)
                    Keep(d, "set_kolm_password_finished");
                d.ClickDlgButton(IDC_WIZARD_OK);
            });
        EXPECT_EQ(wizard.DoModal(), IDOK) << "Finish closes the wizard";
    }
}

TEST_F(DialogsTest, TheNewDialog)
{
    CAddNew_Dialog dialog;
    // The location is given before the window opens, so that the golden is taken with it in place.
    dialog.SetLocation("Favorite List");
    velk::ui::ScriptDialog(
        [](velk::ui::CDialog& d)
        {
            Keep(d, "add_new");
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

} // namespace
