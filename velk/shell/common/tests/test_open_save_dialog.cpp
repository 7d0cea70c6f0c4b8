// The IDB file dialog driven by id in a temporary folder: the titles, the extension rule, the filter's
// extension on a saved name, a read-only file keeping the dialog open, an existing file left whole.
#include "common_fixture.h"

#include "velk/shell/common/open_save_dialog.h"

#include <QComboBox>

#include <algorithm>
#include <sys/stat.h>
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
    };
    const Row rows[] = {
        {1, "one", "one.dbb"},
        {1, "two.dbb", "two.dbb"},
        {2, "three.dbb", "three.dbb.dbt"}, // the dialog reports no other extension: ".dbt" is added
        {2, "four.dbt", "four.dbt"},
    };
    for (const Row& row : rows)
    {
        auto save = Dialog(FALSE);
        save->SetFilterIndex(row.filter);
        EXPECT_EQ(Run(*save, {row.typed}, row.filter), IDOK) << row.typed;
        EXPECT_EQ(std::string(save->GetPathName()), Path(row.handedBack)) << row.typed;
        EXPECT_FALSE(std::filesystem::exists(Path(row.handedBack)))
            << row.typed << ": the check leaves no file";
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

// The site-data dialog's own filter gives a saved name its extension, and neither an accepted name,
// a refused one nor a cancel leaves a file behind.
TEST_F(OpenSaveDialogTest, TheSiteDataDialogLeavesNoFileBehind)
{
    const char* const filter = "Site Specific Data files (*.ssb)|*.ssb||";
    const auto files = [this]
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            names.push_back(entry.path().lexically_relative(folder).string());
        std::sort(names.begin(), names.end());
        return names;
    };
    // A FIFO takes no writer while nobody reads it: the name is refused as read only, and stays.
    ASSERT_EQ(::mkfifo(Path("taken.ssb").c_str(), 0600), 0);
    const std::vector<std::string> before = files();
    const std::string start = Path("start.ssb"); // the dialog opens in the test's folder

    CRecordedDialog accepted(FALSE, filter, "ssb", start.c_str());
    EXPECT_EQ(Run(accepted, {"site"}), IDOK);
    EXPECT_EQ(std::string(accepted.GetPathName()), Path("site.ssb"));

    CRecordedDialog refused(FALSE, filter, "ssb", start.c_str());
    AnswerBoxes({IDYES, IDOK});
    EXPECT_EQ(Run(refused, {"taken"}), IDCANCEL);
    EXPECT_EQ(boxes,
              (std::vector<std::string>{Path("taken.ssb") + " already exists.\nDo you want to replace it?",
                                        Path("taken.ssb") + " is read only."}));

    CRecordedDialog cancelled(FALSE, filter, "ssb", start.c_str());
    EXPECT_EQ(Run(cancelled, {}), IDCANCEL);
    EXPECT_EQ(files(), before);
}

// A name typed with its folder is the file the user meant, wherever it is: a full path, a path from
// the dialog's folder, one from the home folder, with blanks and dots in the names.
TEST_F(OpenSaveDialogTest, ATypedPathNamesItsOwnFolder)
{
    const std::string home = Path("home");
    const char* const savedHome = std::getenv("HOME");
    const std::string keptHome = savedHome != nullptr ? savedHome : "";
    setenv("HOME", home.c_str(), 1);
    Write("start.dbb", "x");
    Write("site.dbb", "the dialog's own folder holds a file of the same name");
    struct Row
    {
        std::string typed;
        std::string chosen;
    };
    const Row rows[] = {
        {Path("elsewhere/site.dbb"), Path("elsewhere/site.dbb")},
        {Path("other place/site v2.1.dbb"), Path("other place/site v2.1.dbb")},
        {"elsewhere/site.dbb", Path("elsewhere/site.dbb")},
        {"./other place/../elsewhere/site.dbb", Path("elsewhere/site.dbb")},
        {"~/my sites/north.site.dbb", home + "/my sites/north.site.dbb"},
    };
    for (const Row& row : rows)
        Write(row.chosen.substr(folder.string().size() + 1), "x");
    for (const BOOL open : {TRUE, FALSE})
        for (const Row& row : rows)
        {
            SCOPED_TRACE(std::string(open ? "open " : "save ") + row.typed);
            auto dialog = Dialog(open);
            boxes.clear();
            AnswerBoxes({IDYES}); // replace it?
            EXPECT_EQ(Run(*dialog, {row.typed}), IDOK);
            EXPECT_EQ(std::string(dialog->GetPathName()), row.chosen);
            EXPECT_EQ(boxes.size(), open ? 0u : 1u) << (boxes.empty() ? "" : boxes.front());
            velk::ui::ClearScripts();
        }
    if (savedHome != nullptr)
        setenv("HOME", keptHome.c_str(), 1);
    else
        unsetenv("HOME");
}

} // namespace
