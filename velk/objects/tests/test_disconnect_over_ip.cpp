// The release of the station link as the station simulator makes it, over the real TCP/IP link: the
// report the facade passes to the object manager, while connected and while an IDB is being read.
#include "objects_fixture.h"

#include "test_support/idb_builder.h"
#include "kolm/protocol/kolm_transfer.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_tcp.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using objects_test::ObjectsTest;

int g_resetReason = -99;
void ResetHeard(int reason)
{
    g_resetReason = reason;
}

// The station holds a main unit (expected) and a transceiver (prepared).
class DisconnectOverIpTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        setenv("VELK_TERMINAL_TYPE", "2", 1);
        idb_builder::ImageRequest request;
        request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0},
                         {dbh_MainFunction, 2, static_cast<FuncType>(1), 0, 'P'}};
        model.SetImage(idb_builder::Build(request).image);
        tcp = std::make_unique<station_sim::TcpStation>(model);
        ASSERT_TRUE(tcp->Listening());
        record = velk_test::UseIpRoute(tcp->Port());
        kolm::SetAcceptedRadioUnitNames({});
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->GetVelkObj(), nullptr);
        manager->ResetStarted(ResetHeard);
        g_resetReason = -99;
        ConnectResultType outcome = crProtocolError;
        ASSERT_EQ(CObjectManager::GetApp()->ConnectKolm(&record, outcome, 0), srOK);
        ASSERT_EQ(outcome, crNoError);
        ASSERT_EQ(manager->GetVelk_State(), oms_kolm_velk_state_connected_no_IDB);
        manager->Update();
        manager->GetVelkObj()->SetKolm_Password("Stn-Pw-7731");
        NewErrors();
    }
    void TearDown() override
    {
        if (CApp* app = CObjectManager::GetApp(); app != nullptr && app->GetVelk_State() >= 3)
            app->DisconnectKolm(1);
        ObjectsTest::TearDown();
        velk_test::LeaveIpRoute();
        kolm::SetLinkSeam(kolm::DefaultLinkSeam());
        tcp.reset();
    }

    static void TakeQuit()
    {
        MSG quit;
        while (PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        {
        }
    }

    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> tcp;
    RVELKIP_Connection record;
    CObjectManager* manager = nullptr;
};

TEST_F(DisconnectOverIpTest, TheStationsReleaseIsToldOnceAndReleasesTheLink)
{
    ASSERT_EQ(Kolm_ReadIDB(), oms_kolm_result_ok);
    ASSERT_EQ(manager->GetVelk_State(), oms_kolm_velk_state_connected);
    model.AddFault(*station_sim::ParseFault("release"));
    WatchBoxes();
    CObjectManager::GetApp()->DisconnectBattery();
    TakeQuit();
    // With the link's reason in the error file.
    EXPECT_NE(NewErrors().find("The Velk has been disconnected\r\nNo error.\nReason Code   0: "),
              std::string::npos);
    EXPECT_EQ(boxes, std::vector<std::string>{"The Velk has been disconnected"});
    EXPECT_EQ(frame.titles, std::vector<std::string>{""});
    // The link is released and its password forgotten.
    EXPECT_LT(manager->GetVelk_State(), oms_kolm_velk_state_connected_no_IDB);
    EXPECT_EQ(manager->GetVelkObj()->GetKolm_Password(), "");
    EXPECT_GE(viewUpdates, 1);
    EXPECT_NE(g_resetReason, -99);
}

TEST_F(DisconnectOverIpTest, AReleaseWhileTheIdbIsReadShowsNothingButReleasesAndUpdates)
{
    model.AddFault(*station_sim::ParseFault("release"));
    WatchBoxes();
    manager->GetIDB_Obj()->SetReadingOrInstalling(true);
    Kolm_ReadIDB();
    manager->GetIDB_Obj()->SetReadingOrInstalling(false);
    TakeQuit();
    // The read's own failure is the station library's to report; the drop is not told.
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "The Velk has been disconnected"), 0);
    EXPECT_EQ(NewErrors().find("The Velk has been disconnected"), std::string::npos);
    EXPECT_TRUE(frame.titles.empty());
    EXPECT_LT(manager->GetVelk_State(), oms_kolm_velk_state_connected_no_IDB);
    EXPECT_EQ(manager->GetVelkObj()->GetKolm_Password(), "");
    EXPECT_GE(viewUpdates, 1);
    EXPECT_NE(g_resetReason, -99);
}

TEST_F(DisconnectOverIpTest, ASecondLinkReleaseWhileTheStationLinkIsUpTellsAndReleasesBoth)
{
    WatchBoxes();
    // The Quil link reports its release while the station link is still connected.
    CObjectManager::DisconnectedReport(68);
    TakeQuit();
    EXPECT_EQ(boxes, std::vector<std::string>{"The Velk has been disconnected"});
    const std::string errors = NewErrors();
    EXPECT_NE(errors.find("Reason Code  68: "), std::string::npos) << errors;
    EXPECT_LT(manager->GetVelk_State(), oms_kolm_velk_state_connected_no_IDB);
    EXPECT_EQ(g_resetReason, 68);
}

struct Probe : CBaseObject
{
    explicit Probe(int index) : CBaseObject("Probe", index, 5, Velk_ObjectType(7)) {}
};

std::vector<std::string> g_told;
void Tell(void* /*handle*/, CBaseObject* /*object*/, const CString& name, const CString& value)
{
    g_told.push_back(std::string(name.GetString()) + "=" + value.GetString());
}
void Faults(void* /*handle*/, CBaseObject* /*object*/, const CString& /*name*/, CFaultMap* /*faultMap*/) {}

// Releasing the station link alone stops the station's monitors and leaves the second link's running:
// they go on reporting, and their object stays in the started-monitor list until the second link's
// own sweep.
TEST_F(DisconnectOverIpTest, TheStationLinkAloneLeavesTheSecondLinksMonitorsRunning)
{
    quil.scriptMonitors = true;
    g_told.clear();
    Probe second(1);
    Probe station(2);
    int secondHandle = 1;
    int stationHandle = 2;
    CArray<CString*> names;
    names.Add(new CString("OMS/W"));
    ASSERT_EQ(second.StartQuil_Mon(&secondHandle, names, nullptr, Tell), srOK);
    *names[0] = "BTS State";
    station.StartEventMon(&stationHandle, names, nullptr, Faults);
    ASSERT_EQ(manager->GetMonitorObjects()->GetSize(), 2);

    // The second link's sweep the other way round: the station's monitor stays, and its object.
    manager->StopAllMonitors(1);
    EXPECT_EQ(second.GetQuil_MonitorList().GetSize(), 0);
    ASSERT_EQ(manager->GetMonitorObjects()->GetSize(), 1);
    EXPECT_EQ((*manager->GetMonitorObjects())[0]->object, &station);
    EXPECT_EQ(std::count(monitors.events.begin(), monitors.events.end(), "stop BTS State,5,2,1"), 0);
    *names[0] = "OMS/W";
    ASSERT_EQ(second.StartQuil_Mon(&secondHandle, names, nullptr, Tell), srOK);
    delete names[0];
    ASSERT_EQ(manager->GetMonitorObjects()->GetSize(), 2);
    quil.calls.clear();
    monitors.events.clear();

    ASSERT_EQ(station.Disconnect(false, 0, false), srOK) << NewErrors();
    TakeQuit();
    EXPECT_LT(manager->GetVelk_State(), oms_kolm_velk_state_connected_no_IDB);
    EXPECT_EQ(monitors.events, (std::vector<std::string>{"stop BTS State,5,2,1"}));
    EXPECT_EQ(station.NoOfMonitors(), 1);
    // The second link heard nothing; its monitor still reports to its requester.
    EXPECT_TRUE(quil.calls.empty());
    ASSERT_EQ(manager->GetMonitorObjects()->GetSize(), 1);
    EXPECT_EQ((*manager->GetMonitorObjects())[0]->object, &second);
    CObjectManager::Quil_MonitorReport(&second, &secondHandle, "OMS/W", "7");
    EXPECT_EQ(g_told, std::vector<std::string>{"OMS/W=7"});

    // The second link's sweep ends it.
    manager->StopAllMonitors(1);
    EXPECT_EQ(second.GetQuil_MonitorList().GetSize(), 0);
    EXPECT_EQ(manager->GetMonitorObjects()->GetSize(), 0);
}

} // namespace
