// Set Kolm password from the running terminal: the station object's entry opens the wizard, the list
// is picked in the open dialog, and the run goes to two simulated controllers behind an adjunct
// processor. The stand-in SSH client stands for the adjunct processor's SSH server: it takes the Drel
// password, says the tunnel is up and forwards nothing, so the terminal's end of the tunnel is the
// controller's endpoint itself (the real tunnel has its own tests in rvelk_ip). The first controller
// refuses a wrong BSC password as a controller does; the second station's software has no password.
#include "program_fixture.h"

#include "velk/dialogs/connection/set_kolm_password_wizard_dialog.h"
#include "velk/objects/station/station_objects.h"
#include "velk/resources/command_ids.h"

#include "general/error_handler.h"
#include "general/general_log.h"
#include "kolm/protocol/signal_catalogue.h"
#include "outside/configure/configure.h"
#include "tools/station_sim/station_model.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

namespace fs = std::filesystem;
using namespace velk::resources;
using shell_test::SimulatorProgramTest;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// One station behind its controller, on the first free port of those the IP dialog takes.
struct Controller
{
    Controller(const char* bscPassword, std::vector<std::uint8_t> capabilities)
    {
        model.SetBscPassword(std::string(bscPassword));
        model.SetCapabilities(std::move(capabilities));
        for (int port = 12000; port <= 12110 && endpoint == nullptr; ++port)
        {
            endpoint = std::make_unique<station_sim::TcpStation>(model, "127.0.0.1", port,
                                                                 station_sim::TcpStation::Route::tunnel);
            if (!endpoint->Listening())
                endpoint.reset();
        }
    }
    std::string Port() const { return std::to_string(endpoint->Port()); }
    int PasswordWrites() const
    {
        int writes = 0;
        for (const station_sim::Bytes& request : model.Requests())
            writes +=
                !request.empty() && request[0] == static_cast<std::uint8_t>(kolm::Signal::setStationPassword);
        return writes;
    }

    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> endpoint;
};

class SetKolmPasswordProgramTest : public SimulatorProgramTest
{
protected:
    void SetUp() override
    {
        SimulatorProgramTest::SetUp();
        const fs::path bin = folder / "bin";
        fs::create_directories(bin);
        fs::copy_file(fs::path(VELK_SOURCE_DIR) / "rvelk_ip/tests/testdata/fake_plink", bin / "plink");
        // The client's own record of its input holds the Drel password it was given: it lies outside
        // the terminal's folders, which must hold no password.
        char record[] = "/tmp/velk-ssh-client-XXXXXX";
        ASSERT_NE(mkdtemp(record), nullptr);
        m_client = record;
        const fs::path scenario = m_client / "scenario";
        std::ofstream(scenario) << "out Using username \"tech\".\\r\\ntech@127.0.0.1's password: \n"
                                   "expect\n"
                                   "out \\nSent password\\nAccess granted\\nLocal port forwarding\\n\n"
                                   "idle\n";
        m_oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
        setenv("PATH", (bin.string() + ":" + m_oldPath).c_str(), 1);
        setenv("VELK_FAKE_PLINK_LOG", (m_client / "plink").c_str(), 1);
        setenv("VELK_FAKE_PLINK_SCENARIO", scenario.c_str(), 1);
    }
    void TearDown() override
    {
        SimulatorProgramTest::TearDown();
        setenv("PATH", m_oldPath.c_str(), 1);
        unsetenv("VELK_FAKE_PLINK_LOG");
        unsetenv("VELK_FAKE_PLINK_SCENARIO");
        std::error_code error;
        fs::remove_all(m_client, error);
    }

    // What a prompt of the password dialog showed, and what was typed into it.
    struct Prompt
    {
        const char* drel;
        const char* bsc;
    };
    struct Shown
    {
        bool drelEnabled;
        std::string drel, bsc;
        bool notice;
    };
    struct Run
    {
        bool offered = false;
        std::string log;
        std::string finish;
        bool cancelEnabled = true;
        std::vector<Shown> shown;
    };

    // The station object's entry: the list picked in the open dialog (or typed), the new password
    // typed twice (none: Clear password), OK; the password dialog answered prompt by prompt; the log
    // and the buttons as the run left them; Finish. No message box comes up meanwhile.
    Run RunWizard(const std::string& list, bool pick, const char* password,
                  const std::vector<Prompt>& prompts)
    {
        Run run;
        boxes.clear();
        NoteBoxes(4);
        const int boxScripts = velk::ui::PendingScripts();
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                m_dialogs.push_back(d.GetTemplateId());
                if (pick)
                    d.ClickDlgButton(IDC_SELECT_FILE);
                else
                    d.SetDlgItemText(IDC_CONNECTION_FILE, list.c_str());
                if (password != nullptr)
                {
                    d.SetDlgItemText(IDC_NEW_PASSWORD, password);
                    d.SetDlgItemText(IDC_CONFIRM_PASSWORD, password);
                }
                else
                    d.ClickDlgButton(IDC_CLEAR_PASSWORD);
                d.ClickDlgButton(IDC_WIZARD_OK);
                if (auto* const wizard = dynamic_cast<CSetKolm_PasswordWizardDialog*>(&d))
                    run.log = wizard->LogText().GetString();
                run.finish = d.GetDlgItemText(IDC_WIZARD_OK).GetString();
                run.cancelEnabled = d.GetDlgItem(IDCANCEL)->IsWindowEnabled() != FALSE;
                d.ClickDlgButton(IDC_WIZARD_OK);
            });
        if (pick)
            velk::ui::ScriptDialog(
                [list](velk::ui::CDialog& d)
                {
                    d.SetDlgItemText(cmb13, list.c_str());
                    d.ClickDlgButton(IDOK);
                });
        for (const Prompt& prompt : prompts)
            velk::ui::ScriptDialog(
                [this, &run, prompt](velk::ui::CDialog& d)
                {
                    m_dialogs.push_back(d.GetTemplateId());
                    run.shown.push_back({d.GetDlgItem(IDC_DREL_PASSWORD)->IsWindowEnabled() != FALSE,
                                         d.GetDlgItemText(IDC_DREL_PASSWORD).GetString(),
                                         d.GetDlgItemText(IDC_STATION_BSC_PASSWORD).GetString(),
                                         d.GetDlgItem(IDC_CONNECTION_FAILED)->IsWindowVisible() != FALSE});
                    d.SetDlgItemText(IDC_DREL_PASSWORD, prompt.drel);
                    d.SetDlgItemText(IDC_STATION_BSC_PASSWORD, prompt.bsc);
                    d.ClickDlgButton(IDOK);
                });
        run.offered = shell_test::RunEntry(CKolm_Obj::Get(), ID_SET_KOLM_PASSWORD);
        EXPECT_EQ(velk::ui::PendingScripts(), boxScripts) << "every dialog scripted opened";
        EXPECT_TRUE(boxes.empty()) << boxes.front();
        velk::ui::ClearScripts();
        return run;
    }

    fs::path m_client;
    std::string m_oldPath;
};

std::string Entry(const Controller& controller, const char* moIndex, const char* drelPort = "22")
{
    return "<connectionparameters><drelsettings><drelusername>tech</drelusername><drelipaddress>127.0.0.1"
           "</drelipaddress><drelportno>" +
           std::string(drelPort) +
           "</drelportno></drelsettings><bscparameters><ipaddress>127.0.0.1"
           "</ipaddress><portno>" +
           controller.Port() + "</portno><moindex>" + moIndex +
           "</moindex></bscparameters></connectionparameters>";
}

// The first station is asked twice, its controller refusing the wrong BSC password; the second,
// behind the same Drel, takes the Drel password over; the third is behind another Drel and back on the
// first controller.
TEST_F(SetKolmPasswordProgramTest, TheWizardSetsThePasswordOfEachListedStationAndASecondRunTakesTheRest)
{
    const char* const kNew = "NewPass8";
    const char* const kDrel = "drelSecret7";
    const char* const kDrelOther = "drelOther3";
    const char* const kWrongBsc = "WRONGBSC1";
    const char* const kBsc1 = "BSCPASS01";
    const char* const kBsc2 = "BSCPASS02";
    Controller first(kBsc1, {static_cast<std::uint8_t>(kcTerminalPassword)});
    Controller second(kBsc2, {});
    ASSERT_NE(first.endpoint, nullptr);
    ASSERT_NE(second.endpoint, nullptr);
    const fs::path list = folder / "stations.xml";
    std::ofstream(list, std::ios::binary) << "<?xml version=\"1.0\"?>\n<connectionlist>\n"
                                          << Entry(first, "8") << "\n"
                                          << Entry(second, "9") << "\n"
                                          << Entry(first, "10", "23") << "\n</connectionlist>\n";

    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    // Every trace and log line kept, so that a password in any of them would show.
    EnableTraces(1);
    EnableVelkTraces(1);
    SetTraceLevel(TRACED);

    const auto at = [](const char* mo, const Controller& controller, const char* drelPort)
    {
        return "\r\nConnecting to Kolm with MO index " + std::string(mo) +
               " on BSC 127.0.0.1:" + controller.Port() + " at Drel 127.0.0.1:" + drelPort +
               "...\r\nConnected\r\n";
    };
    const std::string updated = "Password updated\r\n";
    const std::string unsupported = "Error: Software does not support password in Kolm.\r\n";
    const fs::path data = GetVelkDataFilesPath();
    const fs::path result1 = data / "setkolmpassword1.xml";
    const Run run = RunWizard(list.string(), true, kNew,
                              {{kDrel, kWrongBsc}, {kDrel, kBsc1}, {kDrel, kBsc2}, {kDrelOther, kBsc1}});
    EXPECT_TRUE(run.offered) << "Set Kolm password... on the station object";
    EXPECT_EQ(run.log, "Opening " + list.string() + "\r\n" + at("8", first, "22") + updated +
                           at("9", second, "22") + unsupported + at("10", first, "23") + updated +
                           "All Kolms processed.\r\n" + result1.string() +
                           " written with result from operation.\r\n")
        << DataFile("velk.err");
    EXPECT_EQ(m_dialogs,
              (std::vector<UINT>{IDD_SET_KOLM_PASSWORD, IDD_DREL_BSC_PASSWORD, IDD_DREL_BSC_PASSWORD,
                                 IDD_DREL_BSC_PASSWORD, IDD_DREL_BSC_PASSWORD}));
    ASSERT_EQ(run.shown.size(), 4u);
    const struct
    {
        const char* drel;
        const char* bsc;
        bool notice;
    } shown[] = {{"", "", false}, {kDrel, kWrongBsc, true}, {kDrel, "", false}, {"", "", false}};
    for (std::size_t i = 0; i < run.shown.size(); ++i)
    {
        EXPECT_TRUE(run.shown[i].drelEnabled) << i;
        EXPECT_EQ(run.shown[i].drel, shown[i].drel) << i;
        EXPECT_EQ(run.shown[i].bsc, shown[i].bsc) << i;
        EXPECT_EQ(run.shown[i].notice, shown[i].notice) << i;
    }
    EXPECT_EQ(run.finish, "Finish");
    EXPECT_FALSE(run.cancelEnabled);

    EXPECT_EQ(first.model.Password(), kNew) << "the station's password is the new one, as typed";
    EXPECT_EQ(first.endpoint->Connects(), 2) << "the refused connect is no connection";
    EXPECT_EQ(second.endpoint->Connects(), 1);
    EXPECT_EQ(second.PasswordWrites(), 0);
    EXPECT_EQ(second.model.Password(), "");
    EXPECT_LT(State(), 3) << "disconnected after the last station";
    // Each tunnel got its own Drel's password: the one typed, taken over, and the other Drel's.
    EXPECT_EQ(ReadText(m_client / "plink.stdin"),
              std::string(kDrel) + "\n" + kDrel + "\n" + kDrel + "\n" + kDrelOther + "\n");

    // The result: the updated entries commented out, the second left to run again.
    const std::string result = ReadText(result1);
    EXPECT_EQ(Count(result, " Password was updated. -->\r\n\t<!--connectionparameters>\r\n"), 2u) << result;
    EXPECT_EQ(Count(result, "\t</connectionparameters-->\r\n"), 2u) << result;
    EXPECT_EQ(Count(result, " Password not updated: Kolm password not supported in SW. -->\r\n"
                            "\t<connectionparameters>\r\n"),
              1u)
        << result;
    EXPECT_LT(result.find("<moindex>8<"), result.find("<moindex>9<"));

    // The result file run again, typed in and clearing: only the second station is reached.
    m_dialogs.clear();
    const Run again = RunWizard(result1.string(), false, nullptr, {{kDrel, kBsc2}});
    EXPECT_EQ(m_dialogs, (std::vector<UINT>{IDD_SET_KOLM_PASSWORD, IDD_DREL_BSC_PASSWORD}));
    EXPECT_EQ(again.log, "Opening " + result1.string() + "\r\n" + at("9", second, "22") + unsupported +
                             "All Kolms processed.\r\n" + (data / "setkolmpassword2.xml").string() +
                             " written with result from operation.\r\n");
    EXPECT_EQ(first.endpoint->Connects(), 2);
    EXPECT_EQ(second.endpoint->Connects(), 2);
    EXPECT_EQ(first.model.Password(), kNew);
    EXPECT_EQ(ReadText(result1), result) << "an earlier result is never replaced";
    EXPECT_EQ(Count(ReadText(data / "setkolmpassword2.xml"), "connectionparameters>"), 2u);

    // No password typed, refused or taken over is in any file, log or trace the terminal wrote.
    LogStoredMessages();
    frame->DestroyWindow();
    m_velk.ExitInstance();
    m_started = false;
    int files = 0;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder))
    {
        if (!file.is_regular_file())
            continue;
        ++files;
        const std::string text = ReadText(file.path());
        for (std::string secret : {kNew, kDrel, kDrelOther, kWrongBsc, kBsc1, kBsc2})
        {
            EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << file.path();
            for (char& c : secret)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << file.path();
        }
    }
    EXPECT_GT(files, 3);
    EXPECT_NE(DataFile("velk.err").find("TRACEBACK"), std::string::npos) << "the traces were written";
}

} // namespace
