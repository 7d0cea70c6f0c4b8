// The link services of CApp against the station simulator: over the real TCP/IP link the terminal
// state through connect, read and disconnect, kolm's progress, release and monitor callbacks as the
// facade translates them; over the real serial link on a pty the stored station password, which
// reaches no file.
#include "facade_fixture.h"

#include "velk/facade/kolm_app.h"

#include "common/registry_helpers.h"
#include "test_support/idb_builder.h"
#include "kolm/protocol/kolm_transfer.h"
#include "outside/pls_ylda/internal/pls_ylda_internal.h"
#include "rvelk_ip/rvelk_ip.h"
#include "rvelk_ip/internal/rvelk_ip_internal.h"
#include "test_support/serial_line.h"
#include "tools/station_sim/station_pty.h"
#include "tools/station_sim/station_tcp.h"

#include <memory>

namespace facade_test
{
namespace
{

struct ProgressSeen
{
    int percent;
    std::string text;
    bool operator==(const ProgressSeen&) const = default;
};
std::vector<ProgressSeen> g_progress;
int g_answer = prrGoOn;
bool g_raiseInProgress = false;
std::vector<int> g_releases;

ProgressRptResponse Progress(BYTE percent, CString& text)
{
    g_progress.push_back({percent, text.str()});
    // A progress callback that failed: the error is still pending when it returns.
    if (g_raiseInProgress)
        VELK_RAISE("pObj != NULL");
    return static_cast<ProgressRptResponse>(g_answer);
}

void Released(int reason)
{
    g_releases.push_back(reason);
}

// The station holds a main unit (expected) and a transceiver (prepared).
class AppOverIpTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        g_progress.clear();
        g_answer = prrGoOn;
        g_raiseInProgress = false;
        g_releases.clear();
        setenv("VELK_TERMINAL_TYPE", "2", 1);
        idb_builder::ImageRequest request;
        request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0},
                         {dbh_MainFunction, 2, static_cast<FuncType>(1), 0, 'P'}};
        model.SetImage(idb_builder::Build(request).image);
        tcp = std::make_unique<station_sim::TcpStation>(model);
        ASSERT_TRUE(tcp->Listening());
        velk::rvelk_ip::ResetModuleForTest();
        ASSERT_TRUE(RVELK_IP_ModuleStart());
        // No names file beside the test program decides what the IDB read accepts.
        kolm::SetAcceptedRadioUnitNames({});
        record.bscAddress = "127.0.0.1";
        record.bscPort.Format("%d", tcp->Port());
        record.bscPassword = "Bsc-Pw-42";
        record.bscMOIndex = "2A000800";
        app = MakeApp(Progress, Released);
        ASSERT_EQ(app->GetVelk_State(), oms_kolm_velk_state_init);
        app->SetCommunicationMode(1);
    }
    void TearDown() override
    {
        if (app->GetVelk_State() >= oms_kolm_velk_state_connected_no_IDB)
            app->DisconnectKolm(1);
        FacadeTest::TearDown();
        RVELK_IP_ModuleStop();
        velk::rvelk_ip::ResetModuleForTest();
        tcp.reset();
    }

    ServiceResult Connect()
    {
        ConnectResultType outcome = crProtocolError;
        const ServiceResult result = app->ConnectKolm(&record, outcome, 0);
        EXPECT_EQ(outcome, crNoError);
        return result;
    }

    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> tcp;
    RVELKIP_Connection record;
    CApp* app = nullptr;
};

TEST_F(AppOverIpTest, TheStateRunsThroughConnectReadAndDisconnect)
{
    EXPECT_EQ(Connect(), srOK);
    EXPECT_EQ(app->GetVelk_State(), oms_kolm_velk_state_connected_no_IDB);
    EXPECT_EQ(Kolm_ReadIDB(), oms_kolm_result_ok);
    EXPECT_EQ(app->GetVelk_State(), oms_kolm_velk_state_connected);
    EXPECT_TRUE(app->IsPrepared(static_cast<FuncType>(1), 0, ""));
    EXPECT_FALSE(app->IsPrepared(static_cast<FuncType>(0), 0, ""));
    EXPECT_EQ(app->GetSocketError(), 0);
    EXPECT_EQ(app->DisconnectKolm(0), srOK);
    EXPECT_EQ(app->WaitDisconnectKolm(), srOK);
    EXPECT_EQ(app->GetVelk_State(), oms_kolm_velk_state_local);
    // The read reported its progress, percentage first.
    ASSERT_FALSE(g_progress.empty());
    EXPECT_EQ(g_progress.front(), (ProgressSeen{0, "Reading IDB..."}));
    EXPECT_EQ(g_progress.back(), (ProgressSeen{100, "Reading IDB..."}));
    EXPECT_TRUE(g_releases.empty());
}

struct ProgressCase
{
    const char* name;
    int answer;
    bool raises;
    OMS_kolm_result_type read;
};

void PrintTo(const ProgressCase& c, std::ostream* out)
{
    *out << c.name;
}

class AppProgressOverIpTest : public AppOverIpTest, public ::testing::WithParamInterface<ProgressCase>
{
};

TEST_P(AppProgressOverIpTest, AProgressAnswerReachesKolmAsGoOnCancelledOrNotOk)
{
    const ProgressCase& c = GetParam();
    ASSERT_EQ(Connect(), srOK);
    g_answer = c.answer;
    g_raiseInProgress = c.raises;
    EXPECT_EQ(Kolm_ReadIDB(), c.read);
    // What kolm heard is the facade's translation; the callback heard the percentage and the text.
    CString text = "Reading IDB...";
    EXPECT_EQ(CKolm_App::ProgressReport(text, 50), c.read);
    EXPECT_EQ(g_progress.back(), (ProgressSeen{50, "Reading IDB..."}));
    g_raiseInProgress = false;
    ClearErrorStatus();
}

INSTANTIATE_TEST_SUITE_P(Answers, AppProgressOverIpTest,
                         ::testing::Values(ProgressCase{"GoOn", prrGoOn, false, oms_kolm_result_ok},
                                           ProgressCase{"Cancel", prrCancel, false, oms_kolm_result_cancel},
                                           ProgressCase{"Other", 7, false, oms_kolm_result_not_ok},
                                           ProgressCase{"Failed", prrGoOn, true, oms_kolm_result_not_ok}),
                         [](const ::testing::TestParamInfo<ProgressCase>& info) { return info.param.name; });

TEST_F(AppOverIpTest, TheStationsReleaseReachesTheDisconnectedCallback)
{
    ASSERT_EQ(Connect(), srOK);
    ASSERT_EQ(Kolm_ReadIDB(), oms_kolm_result_ok);
    model.AddFault(*station_sim::ParseFault("release"));
    EXPECT_EQ(app->DisconnectBattery(), srDisconnected);
    EXPECT_EQ(g_releases.size(), 1u);
}

TEST_F(AppOverIpTest, AMonitorReportArrivingDuringACallReachesTheMonitorManager)
{
    station_sim::StationData data = model.Data();
    data.monitorResult = 0;
    data.monitorData = {0x11, 0x22, 0x33};
    model.SetData(data);
    ASSERT_EQ(Connect(), srOK);
    ASSERT_EQ(Kolm_ReadIDB(), oms_kolm_result_ok);
    char name[] = "MO State";
    Kolm_StartMonitor(name, static_cast<OMS_kolm_node_type>(0), 0x0102,
                      static_cast<OMS_kolm_mon_datatype_type>(3));
    // The report comes while the facade waits for the station's next answer.
    EXPECT_EQ(app->DisconnectBattery(), srOK);
    ASSERT_EQ(monitors.reports.size(), 1u);
    EXPECT_EQ(monitors.reports[0].id, 0x0102);
    EXPECT_EQ(monitors.reports[0].result, 0);
    EXPECT_EQ(monitors.reports[0].data, (std::vector<unsigned char>{0x11, 0x22, 0x33}));
}

// A text as a byte dump shows it: its bytes in decimal, one blank apart.
std::string AsDumped(const std::string& text)
{
    std::string dumped;
    for (const unsigned char c : text)
        dumped += (dumped.empty() ? "" : " ") + std::to_string(c);
    return dumped;
}

// Every file the test wrote, as one text.
std::string AllFiles(const std::filesystem::path& folder)
{
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            all += ReadFile(entry.path());
    return all;
}

class AppOverSerialTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        ASSERT_TRUE(station.Open());
        // The serial line is the pty's other end.
        velk_test::UseSerialLine(station.SlavePath());
    }
    void TearDown() override
    {
        if (CApp::GetAppObj() && CApp::GetAppObj()->GetVelk_State() >= oms_kolm_velk_state_connected_no_IDB)
            CApp::GetAppObj()->DisconnectKolm(1);
        FacadeTest::TearDown();
        velk::pls_ylda::ResetModule();
    }

    station_sim::StationModel model;
    station_sim::PtyStation station{model};
};

TEST_F(AppOverSerialTest, DisconnectKeepsOrForgetsTheStationPasswordWhichReachesNoFile)
{
    model.SetPassword("Stn-Pw-7731");
    model.SetCapabilities({66}); // the station verifies the password
    EnableVelkTraces(1);
    EnableTraces(1);
    SetTraceLevel(5);
    InitLogFile((folder / "velk.log").c_str());
    CApp* app = MakeApp();
    EXPECT_EQ(app->ConnectKolm(63, 0, 0, 0, "Stn-Pw-7731"), srOK);
    EXPECT_EQ(app->GetVelk_State(), oms_kolm_velk_state_connected_no_IDB);
    EXPECT_EQ(app->DisconnectKolm(0), srOK);
    EXPECT_EQ(app->GetVelk_State(), oms_kolm_velk_state_init);
    // The password of the last connect is kept, and is used in place of the one given now.
    EXPECT_EQ(app->ConnectKolm(63, 0, 0, 0, "Bad-Pw-1188"), srOK);
    EXPECT_EQ(app->DisconnectKolm(1), srOK);
    // Forgotten: the station now hears the wrong one and drops the link.
    EXPECT_EQ(app->ConnectKolm(63, 0, 0, 0, "Bad-Pw-1188"), srAuthenticationFailed);
    EXPECT_EQ(app->GetVelk_State(), oms_kolm_velk_state_init);
    CloseLogFile();

    const std::string written = AllFiles(folder);
    EXPECT_NE(written.find("SEND PLS_YLDA DATA"), std::string::npos) << "the dumps were on";
    for (const char* password : {"Stn-Pw-7731", "Bad-Pw-1188"})
    {
        EXPECT_EQ(written.find(password), std::string::npos) << password;
        EXPECT_EQ(written.find(AsDumped(password)), std::string::npos) << password;
    }
}

} // namespace
} // namespace facade_test
