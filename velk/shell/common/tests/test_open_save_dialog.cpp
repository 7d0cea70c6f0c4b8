// The IDB file dialog driven by id in a temporary folder: the titles, the extension rule, the filter's
// extension on a saved name, a read-only file keeping the dialog open, an existing file left whole.
#include "common_fixture.h"

#include "velk/shell/common/open_save_dialog.h"

#include <QComboBox>

#include <unistd.h>

namespace
{

using common_test::CommonTest;
using velk::ui::CDialog;

constexpr const char* kIdbFilter = "IDB files (*.dbb)|*.dbb|Text IDB files (*.dbt)|*.dbt||";

// Notes whether each name the user accepted was taken (the dialog ends) or refused (it stays open).
class CRecordedDialog : public COpenSaveDialog
{
public:
    using COpenSaveDialog::COpenSaveDialog;
    std::vector<bool> stayedOpen;
    bool ended = false;

protected:
    BOOL OnFileNameOK() override
    {
        const BOOL keep = COpenSaveDialog::OnFileNameOK();
        stayedOpen.push_back(keep != FALSE);
        ended = keep == FALSE;
        return keep;
    }
};

class OpenSaveDialogTest : public CommonTest
{
protected:
    // Runs the dialog, typing each name in turn (with the filter chosen, from 1) and pressing OK; noted
    // after each press: whether the dialog stayed open. Cancel ends it when it is still open.
    INT_PTR Run(CRecordedDialog& dialog, const std::vector<std::string>& names, int filter = 0)
    {
        title.clear();
        velk::ui::ScriptDialog(
            [&, names, filter](CDialog& d)
            {
                title = d.GetWindowText().GetString();
                if (filter != 0)
                    static_cast<QComboBox*>(d.GetDlgItem(cmb1)->GetWidget())->setCurrentIndex(filter - 1);
                for (const std::string& name : names)
                {
                    if (dialog.ended)
                        break;
                    d.SetDlgItemText(cmb13, name.c_str());
                    d.ClickDlgButton(IDOK);
                }
                if (!dialog.ended)
                    d.ClickDlgButton(IDCANCEL);
            });
        return dialog.DoModal();
    }
    std::unique_ptr<CRecordedDialog> Dialog(BOOL open, const char* filter = kIdbFilter)
    {
        initialName = Path("start.dbb");
        return std::make_unique<CRecordedDialog>(open, filter, "dbb", initialName.c_str());
    }

    std::string title;
    std::string initialName;
};

TEST_F(OpenSaveDialogTest, TitlesAndTheExtensionRule)
{
    auto open = Dialog(TRUE, "IDB files (*.dbb)|*.dbb|Backup copies (*.bak)|*.bak||");
    Write("site.bak", "x");
    Write("site.ack", "x");
    Write("site.db", "x");
    Write("site.back", "x");
    WatchBoxes(4);
    // "ack" stands inside "Backup" and "*.bak": anywhere in the filter text counts.
    EXPECT_EQ(Run(*open, {"site.db", "site.back", "site.ack"}), IDOK);
    EXPECT_EQ(title, "Open IDB");
    EXPECT_EQ(open->stayedOpen, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(boxes, (std::vector<std::string>{"db is not a valid file extension!",
                                               "back is not a valid file extension!"}));
    EXPECT_EQ(std::string(open->GetPathName()), Path("site.ack"));

    boxes.clear();
    auto save = Dialog(FALSE);
    save->SetTitle("Export Site Data");
    WatchBoxes(1);
    EXPECT_EQ(Run(*save, {"site.DBT"}), IDOK) << "the case of an extension in the filter does not count";
    EXPECT_EQ(title, "Export Site Data");
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(std::string(save->GetPathName()), Path("site.DBT")) << "an accepted other extension is kept";

    auto plain = Dialog(FALSE);
    EXPECT_EQ(Run(*plain, {}), IDCANCEL);
    EXPECT_EQ(title, "Save IDB");
}

TEST_F(OpenSaveDialogTest, SavedNameGetsTheFilterExtensionAndAnExistingFileStaysWhole)
{
    struct Row
    {
        int filter;
        const char* typed;
        const char* handedBack;
        bool writeChecked; // an extension other than the default one ends the checks when it is valid
    };
    const Row rows[] = {
        {1, "one", "one.dbb", true},
        {1, "two.dbb", "two.dbb", true},
        {2, "three.dbb", "three.dbb.dbt", true}, // the dialog reports no other extension: ".dbt" is added
        {2, "four.dbt", "four.dbt", false},
    };
    for (const Row& row : rows)
    {
        auto save = Dialog(FALSE);
        save->SetFilterIndex(row.filter);
        EXPECT_EQ(Run(*save, {row.typed}, row.filter), IDOK) << row.typed;
        EXPECT_EQ(std::string(save->GetPathName()), Path(row.handedBack)) << row.typed;
        EXPECT_EQ(std::filesystem::exists(Path(row.handedBack)), row.writeChecked) << row.typed;
    }

    Write("kept.dbb", "the station's IDB");
    auto again = Dialog(FALSE);
    velk::ui::ScriptMessageBoxAnswer(IDYES); // replace it?
    EXPECT_EQ(Run(*again, {"kept.dbb"}), IDOK);
    EXPECT_EQ(Read(Path("kept.dbb")), "the station's IDB");
}

TEST_F(OpenSaveDialogTest, AFileThatCannotBeWrittenKeepsTheDialogOpen)
{
    // "locked" becomes "locked.dbb" (the default extension), then "locked.dbb.dbt" (filter 2): a folder
    // there cannot be opened for writing, whoever runs the test; a file without write permission
    // cannot either, but for the super-user.
    std::filesystem::create_directories(Path("locked.dbb.dbt"));
    std::vector<std::string> names = {"locked"};
    std::vector<std::string> expected = {Path("locked.dbb.dbt") + " is read only."};
    if (::geteuid() != 0)
    {
        Write("readonly.dbt", "x");
        std::filesystem::permissions(Path("readonly.dbt"), std::filesystem::perms::owner_read);
        names.push_back("readonly.dbt");
        expected.push_back(Path("readonly.dbt") + " already exists.\nDo you want to replace it?");
        expected.push_back(Path("readonly.dbt") + " is read only.");
    }
    names.push_back("free.dbt");
    auto save = Dialog(FALSE);
    save->SetFilterIndex(2);
    AnswerBoxes({IDOK, IDYES, IDOK});
    EXPECT_EQ(Run(*save, names, 2), IDOK);
    std::vector<bool> kept(names.size() - 1, true);
    kept.push_back(false);
    EXPECT_EQ(save->stayedOpen, kept);
    EXPECT_EQ(boxes, expected);
    EXPECT_EQ(std::string(save->GetPathName()), Path("free.dbt"));
}

} // namespace
