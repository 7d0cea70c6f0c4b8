// The Favorite List from the running terminal: Connect opens the IP dialog, whose Favorites fill it
// from a saved connection; the station simulator on loopback is the station. A saved connection's
// values pass the same checks as typed ones, down to the SSH tunnel's. Over a PCM line the PCM
// dialog hands its TEI and timeslot to the link.
#include "program_fixture.h"

#include "velk/dialogs/connection/connection_parameter_post.h"
#include "velk/objects/station/station_objects.h"

#include "platform/ui/tree_ctrl.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{

namespace fs = std::filesystem;
using namespace velk::resources;
using shell_test::kConnect;
using shell_test::ProgramTest;

class FavoritesProgramTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        favorites = folder / "data" / "Favorite List";
    }
    void Saved(const std::string& relative, const RVELKIP_Connection& record)
    {
        fs::create_directories((favorites / relative).parent_path());
        ConnectionParameterPost post;
        post.Record() = record;
        ASSERT_TRUE(post.Save((favorites / relative).string()));
    }
    // Connect sent by id; the IP dialog's Favorites pressed, the one saved connection chosen in the
    // list and OK, the password typed again and OK. What the IP dialog showed after the list is noted.
    void ConnectThroughFavorites(CMainFrame* frame, const char* password)
    {
        velk::ui::ScriptDialog(
            [this, password](velk::ui::CDialog& d)
            {
                m_dialogs.push_back(d.GetTemplateId());
                d.ClickDlgButton(IDC_FAVORITES);
                shownUser = d.GetDlgItemText(IDC_DREL_USER).GetString();
                shownName = d.GetDlgItemText(IDC_CONNECTION_NAME).GetString();
                d.SetDlgItemText(IDC_BSC_PASSWORD, password);
                d.ClickDlgButton(IDOK);
            });
        velk::ui::ScriptDialog(
            [this](velk::ui::CDialog& d)
            {
                m_dialogs.push_back(d.GetTemplateId());
                // The saved connection is the first item down the first children.
                auto* tree = dynamic_cast<velk::ui::CTreeCtrl*>(d.GetDlgItem(IDC_PARAMETER_SET_TREE));
                HTREEITEM at = tree->GetRootItem();
                while (tree->GetChildItem(at) != nullptr)
                    at = tree->GetChildItem(at);
                chosen = tree->GetItemText(at).GetString();
                tree->SelectItem(at);
                d.ClickDlgButton(IDOK);
            });
        frame->SendMessage(WM_COMMAND, kConnect);
        velk::ui::ClearScripts();
    }

    fs::path favorites;
    std::string shownUser;
    std::string shownName;
    std::string chosen;
};

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

RVELKIP_Connection Station(int port)
{
    RVELKIP_Connection record;
    record.bscAddress = "127.0.0.1";
    record.bscPort.Format("%d", port);
    record.bscMOIndex = "8";
    return record;
}

TEST_F(FavoritesProgramTest, ASavedConnectionChosenInTheFavoritesConnectsWithThePasswordTypedAgain)
{
    StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}}, {}));
    Saved("Depot/Simulator.rcp", Station(m_station->Port()));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);

    NoteBoxes(4);
    ConnectThroughFavorites(frame, "fav0rite");
    EXPECT_EQ(m_dialogs, (std::vector<UINT>{IDD_CONNECT_RVELKIP, IDD_CONNECTION_PARAMETERS}));
    EXPECT_EQ(chosen, "Simulator");
    EXPECT_EQ(shownName, "Simulator");
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(State(), 3) << DataFile("velk.err");
    EXPECT_EQ(m_station->Connects(), 1);

    const std::string mru = ConnectionParameterPost::Scramble(DataFile("mruparameters.rcp"));
    EXPECT_NE(mru.find("<ipaddress>127.0.0.1</ipaddress><portno>" + std::to_string(m_station->Port()) +
                       "</portno><moindex>8</moindex>"),
              std::string::npos)
        << mru;
    for (const char* secret : {"fav0rite", "FAV0RITE"})
        EXPECT_EQ(mru.find(secret), std::string::npos);
}

// A user name that the SSH client would read as an option, or split at its blank, is shown as the
// file holds it and refused by the tunnel before any client starts.
TEST_F(FavoritesProgramTest, ASavedConnectionsHostileDrelUserNameIsRefusedByTheTunnelWithNoSshClientStarted)
{
    StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}}, {}));
    const fs::path bin = folder / "bin";
    fs::create_directories(bin);
    fs::copy_file(fs::path(VELK_SOURCE_DIR) / "rvelk_ip/tests/testdata/fake_plink", bin / "plink");
    const fs::path scenario = folder / "scenario";
    std::ofstream(scenario) << "# nothing to say\n";
    const std::string log = (folder / "plink").string();
    const std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    setenv("VELK_FAKE_PLINK_LOG", log.c_str(), 1);
    setenv("VELK_FAKE_PLINK_SCENARIO", scenario.c_str(), 1);
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    // A plain user name starts the client (the stand-in then ends at once); the others never do.
    const std::pair<const char*, bool> users[] = {
        {"-oProxyCommand=x", false}, {"tech nician", false}, {"tech", true}};
    for (const auto& [user, started] : users)
    {
        RVELKIP_Connection record = Station(m_station->Port());
        record.drelAddress = "127.0.0.1";
        record.drelSshPort = "22";
        record.drelUserName = user;
        fs::remove(favorites / "Hostile.rcp");
        fs::remove(log + ".argv");
        Saved("Hostile.rcp", record);
        NoteBoxes(4);
        ConnectThroughFavorites(frame, "secret12");
        EXPECT_EQ(shownUser, user) << "shown as the file holds it";
        EXPECT_NE(State(), 3) << user;
        EXPECT_FALSE(boxes.empty()) << "the failed connect is told for " << user;
        EXPECT_EQ(fs::exists(log + ".argv"), started) << user;
        if (started)
        {
            EXPECT_NE(ReadText(log + ".argv").find("tech"), std::string::npos) << ReadText(log + ".argv");
        }
        boxes.clear();
    }
    setenv("PATH", oldPath.c_str(), 1);
    unsetenv("VELK_FAKE_PLINK_LOG");
    unsetenv("VELK_FAKE_PLINK_SCENARIO");
}

// The PCM line's layer-1 server is a stand-in that answers whether the line is free and carries
// nothing: the PCM dialog's TEI and timeslot reach the link, and the connect ends where the stand-in
// ends.
TEST_F(FavoritesProgramTest, OverAPcmLineConnectOpensThePcmDialogAndHandsItsTeiAndTimeslotToTheLink)
{
    setenv("VELK_TERMINAL_TYPE", "1", 1);
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    NoteBoxes(4);
    velk::ui::ScriptDialog(
        [this](velk::ui::CDialog& d)
        {
            m_dialogs.push_back(d.GetTemplateId());
            d.ClickDlgButton(IDC_CASCADE);
            d.SetDlgItemText(IDC_TIMESLOT, "7");
            d.ClickDlgButton(IDOK);
        });
    frame->SendMessage(WM_COMMAND, kConnect);
    velk::ui::ClearScripts();
    EXPECT_EQ(m_dialogs, std::vector<UINT>{IDD_CONNECT_KOLM});
    CVelk_Obj* const terminal = CObjectManager::Get()->GetVelkObj();
    ASSERT_NE(terminal, nullptr);
    EXPECT_EQ(terminal->GetTEI(), 62);
    EXPECT_EQ(terminal->GetTimeslot(), 7);
    EXPECT_NE(State(), 3);
    ASSERT_FALSE(boxes.empty()) << DataFile("velk.err");
    EXPECT_NE(boxes.front().find("Could not connect the Velk and the Kolm!"), std::string::npos)
        << boxes.front();
}

} // namespace
