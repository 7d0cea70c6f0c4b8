// The password dialog: the length check that keeps it open, Cancel as 2, the user line, the busy state
// around it, and no trace of the password in the error file or the log.
#include "operation_fixture.h"

#include "velk/operation/password_dialog.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/resources/velk_resources.h"

#include <QMessageBox>

#include <fstream>
#include <sstream>

namespace
{

using operation_test::OperationTest;
using velk::resources::IDC_PASSWORD_EDIT;
using velk::resources::IDC_PASSWORD_USER;

class PasswordDialogTest : public OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        ASSERT_NE(MakeManagers(), nullptr);
        journal.calls.clear();
    }

    // What the dialog showed when its script ran.
    struct Seen
    {
        bool userLineShown = false;
        std::string userLine;
        int busy = -1;
        bool stillOpenAfterOk = false;
    };
};

TEST_F(PasswordDialogTest, OkCancelAndTheLengthCheck)
{
    struct Row
    {
        const char* name;
        std::string typed;
        bool cancel;
        const char* userLine;
        int answer;
        std::string password;
        bool refusedFirst;
    };
    const std::string fifty(50, 'p');
    const std::string fiftyOne(51, 'q');
    const Row rows[] = {
        {"typed", "Secr3t!", false, "", 0, "Secr3t!", false},
        {"empty", "", false, "", 0, "", false},
        {"fifty", fifty, false, "", 0, fifty, false},
        {"cancelled", "typed", true, "", 2, "kept", false},
        {"51 refused, then cancelled", fiftyOne, true, "", 2, "kept", true},
        {"user line", "x", false, "Login as root@10.0.0.1", 0, "x", false},
    };
    for (const Row& row : rows)
    {
        Seen seen;
        std::vector<std::string> boxTexts;
        if (row.refusedFirst)
            velk::ui::ScriptMessageBox(
                [&boxTexts](QMessageBox& box) -> std::optional<int>
                {
                    boxTexts.push_back(box.text().toStdString());
                    return IDOK;
                });
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& dialog)
            {
                velk::ui::CWnd* const line = dialog.GetDlgItem(IDC_PASSWORD_USER);
                seen.userLineShown = line->IsWindowVisible();
                seen.userLine = line->GetWindowText().GetString();
                seen.busy = journal.busy;
                dialog.SetDlgItemText(IDC_PASSWORD_EDIT, row.typed.c_str());
                if (row.refusedFirst || !row.cancel)
                    dialog.ClickDlgButton(IDOK);
                seen.stillOpenAfterOk = dialog.IsWindowVisible() && !row.cancel;
                if (row.cancel)
                    dialog.ClickDlgButton(IDCANCEL);
            });
        journal.busy = 1;
        CString password("kept");
        EXPECT_EQ(AskKolm_Password(password, row.userLine), row.answer) << row.name;
        EXPECT_EQ(std::string(password.GetString()), row.password) << row.name;
        EXPECT_EQ(seen.busy, 0) << row.name << ": not busy while the dialog is open";
        EXPECT_EQ(journal.busy, row.answer == 0 ? 1 : 0) << row.name << ": busy again after OK";
        EXPECT_EQ(seen.userLineShown, *row.userLine != '\0') << row.name;
        if (*row.userLine != '\0')
        {
            EXPECT_EQ(seen.userLine, row.userLine);
        }
        if (row.refusedFirst)
        {
            ASSERT_EQ(boxTexts.size(), 1u) << row.name;
            EXPECT_NE(boxTexts[0].find("50"), std::string::npos) << boxTexts[0];
        }
        EXPECT_EQ(velk::ui::PendingScripts(), 0) << row.name;
    }
    // The password reached neither the error file nor the log.
    std::ifstream log((folder / "data" / "velk.log").string());
    std::stringstream logText;
    logText << log.rdbuf();
    for (const std::string& secret : {std::string("Secr3t!"), fifty, fiftyOne})
    {
        EXPECT_EQ(ErrFile().find(secret), std::string::npos);
        EXPECT_EQ(logText.str().find(secret), std::string::npos);
    }
}

// The terminal object asks through the dialog the operation layer installed: the message line shown,
// the edit masked, OK answering 0 with the typed text, Cancel 2 with the argument unchanged; the
// terminal object's stored password is not touched by asking.
TEST_F(PasswordDialogTest, TerminalObjectAsksThroughTheDialog)
{
    CVelk_Obj* const velk = CObjectManager::Get()->GetVelkObj();
    ASSERT_NE(velk, nullptr);
    velk->SetKolm_Password("stored");
    for (const bool cancel : {false, true})
    {
        bool masked = false;
        std::string line;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& dialog)
            {
                masked = (dialog.GetDlgItem(IDC_PASSWORD_EDIT)->GetStyle() & ES_PASSWORD) != 0;
                line = dialog.GetDlgItem(IDC_PASSWORD_USER)->GetWindowText().GetString();
                dialog.SetDlgItemText(IDC_PASSWORD_EDIT, "S3cr3t!");
                dialog.ClickDlgButton(cancel ? IDCANCEL : IDOK);
            });
        CString password("before");
        EXPECT_EQ(velk->GetKolm_PasswordFromUser(password, "Connection failed, incorrect password."),
                  cancel ? 2 : 0);
        EXPECT_STREQ(password.GetString(), cancel ? "before" : "S3cr3t!");
        EXPECT_TRUE(masked);
        EXPECT_EQ(line, "Connection failed, incorrect password.");
        EXPECT_EQ(velk->GetKolm_Password(), "stored");
        EXPECT_EQ(velk::ui::PendingScripts(), 0);
    }
    EXPECT_EQ(ErrFile().find("S3cr3t!"), std::string::npos);
}

} // namespace
