// The terminal end to end, in-process: the program started as main starts it (terminal type 2, remote
// over TCP/IP), its commands sent by id to the main window as the menu and the toolbar send them, the
// real dialogs answered by script, and the station simulator on a loopback port as the station.
#include "view_bar_fixture.h"

#include "velk/facade/quil_client_if.h"
#include "velk/objects/object_manager.h"
#include "velk/resources/connect_dialog_resources.h"
#include "velk/shell/velk_main.h"

#include "idb_builder.h"
#include "kolm/kolm.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui_script.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_tcp.h"

#include <QMessageBox>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;

constexpr UINT kConnect = 46042;

// The Quil link comes up at once; the station link is what these tests are about.
struct QuilUp : objects_test::QuilClientDouble
{
    ServiceResult Connect(RVELKIP_Connection*) override
    {
        quilState = dstConnected;
        return srOK;
    }
};

class ProgramTest : public shell_test::ViewBarTest
{
protected:
    void SetUp() override
    {
        shell_test::ViewBarTest::SetUp();
        setenv("VELK_TERMINAL_TYPE", "2", 1);
        kolm::SetAcceptedRadioUnitNames({});
    }
    void TearDown() override
    {
        velk::ui::ClearScripts();
        if (CApp* a = CObjectManager::GetApp(); a != nullptr && a->GetVelk_State() >= 3)
            a->DisconnectKolm(1);
        if (CApp* a = CObjectManager::GetApp(); a != nullptr)
            a->WaitDisconnectKolm();
        if (CMainFrame::Get() != nullptr)
            CMainFrame::Get()->DestroyWindow();
        if (m_started)
            m_velk.ExitInstance();
        SetQuil_Client(&quil);
        if (m_station != nullptr)
        {
            velk_test::LeaveIpRoute();
            kolm::SetLinkSeam(kolm::DefaultLinkSeam());
            m_station.reset();
        }
        // The program's start took the error handler to its own file.
        ErrorHandlerCreate(0, ErrPath().c_str());
        ClearErrorStatus();
        unsetenv("VELK_TERMINAL_TYPE");
        shell_test::ViewBarTest::TearDown();
    }

    // The station simulator holding `image` on the first free port the IP dialog takes (12000 to
    // 12110).
    void StationHolding(const idb_builder::Bytes& image)
    {
        station.SetImage(image);
        for (int port = 12000; port <= 12110 && m_station == nullptr; ++port)
        {
            m_station = std::make_unique<station_sim::TcpStation>(station, "127.0.0.1", port);
            if (!m_station->Listening())
                m_station.reset();
        }
        ASSERT_NE(m_station, nullptr);
        velk_test::UseIpRoute(m_station->Port());
    }

    // The program's start as main makes it; no error is left raised by it.
    CMainFrame* StartProgram()
    {
        static const char* argv[] = {"velk"};
        m_velk.SetArguments(1, argv);
        const BOOL started = m_velk.InitInstance();
        m_started = true;
        EXPECT_TRUE(started);
        EXPECT_EQ(GetErrorStatus(), 0) << DataFile("velk.err");
        EXPECT_EQ(DataFile("velk.err"), "") << "the start leaves no error";
        SetQuil_Client(&m_quil);
        return started ? CMainFrame::Get() : nullptr;
    }

    // The IP connect dialog answered as a technician fills it in for the simulator; its form noted.
    void AnswerIpDialog(const char* password)
    {
        velk::ui::ScriptDialog(
            [this, password](velk::ui::CDialog& d)
            {
                m_dialogs.push_back(d.GetTemplateId());
                d.SetDlgItemText(IDC_BSC_ADDRESS, "127.0.0.1");
                d.SetDlgItemText(IDC_BSC_PORT, std::to_string(m_station->Port()).c_str());
                d.SetDlgItemText(IDC_MO_INDEX, "8");
                d.SetDlgItemText(IDC_BSC_PASSWORD, password);
                d.ClickDlgButton(IDOK);
            });
    }
    // Every box from here on noted and answered OK.
    void NoteBoxes(int count)
    {
        for (int i = 0; i < count; ++i)
            velk::ui::ScriptMessageBox(
                [this](QMessageBox& box) -> std::optional<int>
                {
                    boxes.push_back(box.text().toStdString());
                    return IDOK;
                });
    }
    std::string DataFile(const char* name) const { return facade_test::ReadFile(folder / "data" / name); }
    static int State() { return CObjectManager::GetApp()->GetVelk_State(); }

    CVelkApp m_velk;
    bool m_started = false;
    QuilUp m_quil;
    std::unique_ptr<station_sim::TcpStation> m_station;
    std::vector<UINT> m_dialogs;
};

TEST_F(ProgramTest, ConnectByIdOpensTheIpDialogAndTheTypedValuesReachTheStationWithoutThePasswordInAnyFile)
{
    idb_builder::ImageRequest request;
    request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
    StationHolding(idb_builder::Build(request).image);
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);

    NoteBoxes(4);
    AnswerIpDialog("tYped7pw");
    frame->SendMessage(WM_COMMAND, kConnect);
    velk::ui::ClearScripts();
    EXPECT_EQ(m_dialogs, std::vector<UINT>{IDD_CONNECT_RVELKIP}) << DataFile("velk.err");
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(m_station->Connects(), 1);
    EXPECT_EQ(State(), 3) << "connected, the station's IDB not read";

    CObjectManager::GetApp()->DisconnectKolm(1);
    CObjectManager::GetApp()->WaitDisconnectKolm();
    frame->DestroyWindow();
    m_velk.ExitInstance();
    m_started = false;
    for (const char* name : {"velk.err", "velk.log"})
        for (const char* secret : {"tYped7pw", "TYPED7PW"})
            EXPECT_EQ(DataFile(name).find(secret), std::string::npos) << name;
}

} // namespace
