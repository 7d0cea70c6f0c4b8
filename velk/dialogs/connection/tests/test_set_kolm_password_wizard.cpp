// The station password wizard's rules for a new password and the name its result file gets.
#include "velk/dialogs/connection/set_kolm_password_wizard_dialog.h"

#include "../../tests/dialogs_fixture.h"

#include "velk/dialogs/connection/kolm_connection.h"
#include "velk/resources/connect_dialog_resources.h"

#include "velk/objects/station/station_objects.h"
#include "velk/operation/registrations.h"
#include "velk/resources/command_ids.h"

#include "outside/configure/configure.h"
#include "platform/core/safe_save.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace
{

TEST(CPassword, EightToFiftyLettersAndDigitsAreTakenAsTyped)
{
    const struct
    {
        std::string text;
        bool valid;
    } cases[] = {
        {"Abc12345", true},
        {std::string(50, 'z'), true},
        {"Abc1234", false},
        {std::string(51, 'Z'), false},
        {"Abc 12345", false},
        {"Abc_12345", false},
        {"Abc\xe9"
         "12345",
         false}, // a letter of the code page beyond A to Z
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPassword(8, 50, c.text.c_str()).IsValid(), c.valid) << c.text;

    const CPassword password(8, 50, "MiXed123");
    EXPECT_EQ(password, "MiXed123") << "the case is kept";
    EXPECT_TRUE(password.Matches("MiXed123"));
    EXPECT_FALSE(password.Matches("mixed123"));
    EXPECT_FALSE(password.Matches("MiXed1234"));
}

TEST(ResultFile, TheFirstFreeNumberIsClaimedAndNoEarlierFileIsReplaced)
{
    std::string pattern = (fs::temp_directory_path() / "velk-result-file-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    std::ofstream(folder / "setkolmpassword1.xml", std::ios::binary) << "first run";
    fs::create_symlink(folder / "gone.xml", folder / "setkolmpassword2.xml");

    const std::string claimed = ClaimResultFile(folder.string());
    EXPECT_EQ(claimed, (folder / "setkolmpassword3.xml").string());
    KolmConnectionArray stations;
    stations.Add(KolmConnection("00000001", "3000", "10.0.0.2", "", "", ""));
    ASSERT_TRUE(KolmConnectionWriter(stations).Write(claimed));
    EXPECT_EQ(ClaimResultFile(folder.string()), (folder / "setkolmpassword4.xml").string());

    std::ifstream first(folder / "setkolmpassword1.xml", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "first run");
    EXPECT_FALSE(fs::exists(folder / "gone.xml")) << "a link in the way is never followed";
    EXPECT_EQ(ClaimResultFile((folder / "missing").string()), "");
    fs::remove_all(folder);
}

using dialogs_test::DialogsTest;
using namespace velk::resources;

// Every station connects at once and takes the password, which is noted.
struct TakingStations : KolmConnectionSteps
{
    ConnectResultType ConnectOnce(const RVELKIP_Connection&) override { return crNoError; }
    Answer AskPasswords(CString& drel, CString& bsc, bool, bool) override
    {
        drel = "drelpass";
        bsc = "BSC0001";
        return Answer::Ok;
    }
    bool HasCapability(Kolm_CapabilitieType) override { return true; }
    ServiceResult SetPassword(const CString& password) override
    {
        set.push_back(password.str());
        return srOK;
    }
    void Disconnect() override {}
    std::vector<std::string> set;
};

// Opens the wizard, lets `input` fill it, presses OK and hands the dialog to `check` before it closes.
CString RunWizard(KolmConnectionSteps& steps, const std::function<void(velk::ui::CDialog&)>& input,
                  const std::function<void(velk::ui::CDialog&)>& check)
{
    CSetKolm_PasswordWizardDialog wizard(&steps);
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            input(d);
            d.ClickDlgButton(IDC_WIZARD_OK);
            check(d);
            d.ClickDlgButton(IDCANCEL);
            d.EndDialog(IDCANCEL);
        });
    wizard.DoModal();
    return wizard.LogText();
}

TEST_F(DialogsTest, TheWizardRefusesAPasswordOutsideItsRulesOrUnconfirmedAndRunsNothing)
{
    const struct
    {
        const char* typed;
        const char* confirm;
        bool box;
    } cases[] = {
        {"Abc1234", "Abc1234", true},     {"A123456789012345678901234567890123456789012345678901", "", true},
        {"Abc 12345", "Abc 12345", true}, {"Abc_12345", "Abc_12345", true},
        {"Abc12345", "Abc12346", false},
    };
    for (const auto& c : cases)
    {
        TakingStations steps;
        std::vector<std::string> boxes;
        NoteBoxes(boxes, 1);
        const CString log = RunWizard(
            steps,
            [&](velk::ui::CDialog& d)
            {
                d.SetDlgItemText(IDC_NEW_PASSWORD, c.typed);
                d.SetDlgItemText(IDC_CONFIRM_PASSWORD, c.confirm);
            },
            [&](velk::ui::CDialog& d)
            {
                EXPECT_EQ(d.GetDlgItemText(IDC_NEW_PASSWORD), "") << c.typed;
                EXPECT_EQ(d.GetDlgItemText(IDC_CONFIRM_PASSWORD), "") << c.typed;
                EXPECT_EQ(d.GetDlgItem(IDC_PASSWORD_CONFIRMATION)->IsWindowVisible() != FALSE, !c.box)
                    << c.typed;
                EXPECT_EQ(d.GetDlgItemText(IDC_WIZARD_OK), "OK") << c.typed;
                EXPECT_TRUE(d.GetDlgItem(IDC_CONNECTION_FILE)->IsWindowEnabled()) << c.typed;
            });
        EXPECT_EQ(log, "") << c.typed;
        if (c.box)
            EXPECT_EQ(boxes,
                      std::vector<std::string>{"Password must be 8-50 characters,\r\nand within the ranges "
                                               "a-z, A-Z, 0-9"})
                << c.typed;
        else
            EXPECT_TRUE(boxes.empty());
        velk::ui::ClearScripts();
    }
}

TEST_F(DialogsTest, TheWizardSaysWhyAListGaveNoStations)
{
    const std::string damaged = (fs::path(GetVelkDataFilesPath()) / "damaged.xml").string();
    WriteBytes(damaged, "<connectionlist><connectionparameters>");
    const std::string empty = (fs::path(GetVelkDataFilesPath()) / "empty.xml").string();
    WriteBytes(empty, "<connectionlist/>");
    const struct
    {
        std::string path;
        const char* said;
    } cases[] = {
        {"", "No Kolms found.\r\nError: Could not find file.\r\n"},
        {damaged, "No Kolms found.\r\nError: Could not get any connections from file.\r\n"},
        {empty, "No Kolms found.\r\n"},
    };
    for (const auto& c : cases)
    {
        TakingStations steps;
        const CString log = RunWizard(
            steps,
            [&](velk::ui::CDialog& d)
            {
                d.SetDlgItemText(IDC_CONNECTION_FILE, c.path.c_str());
                d.ClickDlgButton(IDC_CLEAR_PASSWORD);
            },
            [](velk::ui::CDialog& d)
            {
                EXPECT_EQ(d.GetDlgItemText(IDC_WIZARD_OK), "Finish");
                EXPECT_FALSE(d.GetDlgItem(IDCANCEL)->IsWindowEnabled());
            });
        EXPECT_EQ(log.str(), "Opening " + c.path + "\r\n" + c.said);
        EXPECT_TRUE(steps.set.empty());
    }
    EXPECT_FALSE(fs::exists(fs::path(GetVelkDataFilesPath()) / "setkolmpassword1.xml"))
        << "no stations, no result file";
}

TEST_F(DialogsTest, TheWizardRunsTheListWithThePasswordAsTypedAndWritesTheNextResultFile)
{
    const fs::path data = GetVelkDataFilesPath();
    WriteBytes((data / "setkolmpassword1.xml").string(), "one");
    WriteBytes((data / "setkolmpassword2.xml").string(), "two");
    const std::string list = (data / "list.xml").string();
    WriteBytes(list, "<connectionlist><connectionparameters><drelsettings><drelusername>ops</drelusername>"
                     "<drelipaddress>10.0.0.1</drelipaddress><drelportno>22</drelportno></drelsettings>"
                     "<bscparameters><ipaddress>10.0.0.2</ipaddress><portno>3000</portno><moindex>00000001"
                     "</moindex></bscparameters></connectionparameters></connectionlist>");
    for (const bool clear : {false, true})
    {
        TakingStations steps;
        const CString log = RunWizard(
            steps,
            [&](velk::ui::CDialog& d)
            {
                d.SetDlgItemText(IDC_CONNECTION_FILE, list.c_str());
                d.SetDlgItemText(IDC_NEW_PASSWORD, "MiXed123");
                d.SetDlgItemText(IDC_CONFIRM_PASSWORD, "MiXed123");
                if (clear)
                {
                    d.ClickDlgButton(IDC_CLEAR_PASSWORD);
                    EXPECT_EQ(d.GetDlgItemText(IDC_NEW_PASSWORD), "");
                    EXPECT_FALSE(d.GetDlgItem(IDC_NEW_PASSWORD)->IsWindowEnabled());
                    EXPECT_FALSE(d.GetDlgItem(IDC_CONFIRM_PASSWORD)->IsWindowEnabled());
                }
            },
            [](velk::ui::CDialog&) {});
        EXPECT_EQ(steps.set, std::vector<std::string>{clear ? "" : "MiXed123"});
        const std::string result =
            (data / (clear ? "setkolmpassword4.xml" : "setkolmpassword3.xml")).string();
        EXPECT_TRUE(log.str().ends_with("Password " + std::string(clear ? "cleared" : "updated") +
                                        "\r\nAll Kolms processed.\r\n" + result +
                                        " written with result from operation.\r\n"))
            << log.str();
        EXPECT_NE(ReadBytes(result).find("<!--connectionparameters>"), std::string::npos);
    }
    EXPECT_EQ(ReadBytes((data / "setkolmpassword1.xml").string()), "one");
    EXPECT_EQ(ReadBytes((data / "setkolmpassword2.xml").string()), "two");

    // A result that cannot be written is reported with its path, and leaves no empty file behind.
    velk::SetSafeSaveHook([](velk::SafeSaveStep step) { return step != velk::SafeSaveStep::Written; });
    TakingStations steps;
    const CString log = RunWizard(
        steps,
        [&](velk::ui::CDialog& d)
        {
            d.SetDlgItemText(IDC_CONNECTION_FILE, list.c_str());
            d.ClickDlgButton(IDC_CLEAR_PASSWORD);
        },
        [](velk::ui::CDialog&) {});
    velk::SetSafeSaveHook(nullptr);
    const std::string meant = (data / "setkolmpassword5.xml").string();
    EXPECT_TRUE(log.str().ends_with("All Kolms processed.\r\nError: Could not write " + meant + ".\r\n"))
        << log.str();
    EXPECT_FALSE(fs::exists(meant));
}

TEST(SetKolmPasswordEntry, OnTheStationOfATerminalRemoteOverIpAndOnlyWhileNotConnected)
{
    ASSERT_TRUE(operation::BindRegistrant(CSetKolm_PasswordWizardDialog::kClassName,
                                          &CSetKolm_PasswordWizardDialog::InitOperations));
    const COperationTable& table = CKolm_Obj::OperTable();
    for (const int type : {0, 1, 2})
    {
        CKolm_Obj::DeleteOperFunc(ID_SET_KOLM_PASSWORD, ID_SET_KOLM_PASSWORD_FOOTER,
                                  &CSetKolm_PasswordWizardDialog::Operate);
        operation::RegistrationFacts facts;
        facts.terminalType = type;
        operation::WalkRegistrants(operation::UpdateRegistrants(), facts,
                                   [](const operation::Registrant& row, int argument)
                                   {
                                       if (std::string(row.className) ==
                                           CSetKolm_PasswordWizardDialog::kClassName)
                                           row.init(argument);
                                   });
        int entries = 0;
        for (int i = 0; i < table.OwnCount(); ++i)
            if (table.Own(i).nameID == ID_SET_KOLM_PASSWORD)
            {
                ++entries;
                EXPECT_EQ(table.Own(i).footerID, ID_SET_KOLM_PASSWORD_FOOTER);
                EXPECT_EQ(table.Own(i).enabledMask, 3u) << "Init and Local IDB alone";
                EXPECT_EQ(table.Own(i).itemType, oitPlain);
            }
        EXPECT_EQ(entries, type == 2 ? 1 : 0) << "terminal type " << type;
    }
    CKolm_Obj::DeleteOperFunc(ID_SET_KOLM_PASSWORD, ID_SET_KOLM_PASSWORD_FOOTER,
                              &CSetKolm_PasswordWizardDialog::Operate);
}

} // namespace
