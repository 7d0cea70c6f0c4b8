// The message layer against the station simulator through the real TCP/IP link over loopback: the
// connect definition, requests and their decoded replies, a long element in many segments, and the
// station's faults as the waiting request sees them.
#include "protocol_fixture.h"

#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/request_builders.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_tcp.h"

namespace kolmtest
{
namespace
{

class EndToEndIpTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        ASSERT_TRUE(station.Listening());
        record = velk_test::UseIpRoute(station.Port());
        const kolm::TcomMessages& m = kolm::Messages();
        ASSERT_EQ(Connect_Velk_to_BSC(g_tcom_hwnd, LINK_STATION, m.estInd, m.relInd, m.infoInd, m.udataInd,
                                      &record, 0),
                  0);
        ASSERT_EQ(StartTCOM_KolmTimeout(connect_tmo, 5000), 0);
        ASSERT_EQ(g_tcom_state, state_connected);
    }
    void TearDown() override
    {
        velk_test::LeaveIpRoute();
        ProtocolTest::TearDown();
    }

    station_sim::StationModel model;
    station_sim::TcpStation station{model};
    RVELKIP_Connection record;
};

TEST_F(EndToEndIpTest, TheStationAnswersTheCatalogue)
{
    EXPECT_EQ(station.Connects(), 1);
    int component = 0, function = 0;
    EXPECT_EQ(TCOM_GetCompRevAndFuncRev(component, function), 0);
    EXPECT_EQ(component, 7);
    EXPECT_EQ(function, 3);

    model.SetCapabilities({26, 53});
    KolmCapabilityMap capabilities;
    EXPECT_EQ(TCOM_GetCapabilities(capabilities), 0);
    bool has = false;
    EXPECT_TRUE(capabilities.Lookup(static_cast<Kolm_CapabilitieType>(53), has) && has);

    model.SetResult(35, 4);
    EXPECT_EQ(TCOM_StartOscAdjust(), 4);
}

TEST_F(EndToEndIpTest, ElementsReachTheStationWholeAcrossSegments)
{
    const BYTE data[] = {0x12, 0x34};
    EXPECT_EQ(TCOM_WriteElement(1, 2, data), 0);
    Kolm_Identity identity;
    identity.name = "ALPHA";
    EXPECT_EQ(TCOM_WriteKolmElement(17, kKolmIdentityElement, identity), 0);

    // 40 alarms and 10 ARAE entries: three PDUs of up to 1201 bytes, each in several segments.
    ExternalAlarmList alarms;
    ARAE_FaultList faults;
    std::vector<std::unique_ptr<ExternalAlarm>> ownAlarms;
    std::vector<std::unique_ptr<ARAE_Fault>> ownFaults;
    for (int i = 0; i < 40; ++i)
    {
        ownAlarms.push_back(std::make_unique<ExternalAlarm>());
        ownAlarms.back()->inletNo = static_cast<BYTE>(i);
        alarms.Add(ownAlarms.back().get());
    }
    for (int i = 0; i < 10; ++i)
    {
        ownFaults.push_back(std::make_unique<ARAE_Fault>());
        ownFaults.back()->inletNo = static_cast<BYTE>(200 + i);
        faults.Add(ownFaults.back().get());
    }
    EXPECT_EQ(TCOM_SetAlarmInlets(alarms, faults), 0);

    const std::map<int, station_sim::Bytes> elements = model.Elements();
    EXPECT_EQ(elements.at(1), (station_sim::Bytes{0x12, 0x34}));
    ASSERT_EQ(elements.at(17).size(), 120u);
    EXPECT_EQ(elements.at(17)[4], 'A');
    EXPECT_EQ(elements.at(17)[5], 0);
    // The last piece of element 28: its flags, 4 alarms, then 8 ARAE entries from the ninth on.
    const station_sim::Bytes& last = elements.at(28);
    ASSERT_EQ(last.size(), 308u);
    EXPECT_EQ(last[1], 1);
    EXPECT_EQ(last[2], 4);
    EXPECT_EQ(last[3 + 4 * 66], 8);
    EXPECT_EQ(last[4 + 4 * 66], 202);
    EXPECT_EQ(model.Requests().size(), 5u);
}

TEST_F(EndToEndIpTest, WithTracesOnNoFileHoldsTheStationPassword)
{
    TraceEverythingInto(settingsDir);
    EXPECT_EQ(TCOM_SetKolm_Password("Qx7#pass"), 0);
    EXPECT_EQ(TCOM_VerifyPassword("Qx7#pass"), 0);
    // The dumps are on, so the other frames were written down; the password is in none of the files.
    EXPECT_NE(FilesHolding(settingsDir, "SEND SOCKET DATA"), std::vector<std::string>{});
    EXPECT_EQ(FilesHolding(settingsDir, "Qx7#pass"), std::vector<std::string>{});
    StopTracing();
}

TEST_F(EndToEndIpTest, TheStationsFaultsReachTheWaitingRequest)
{
    kolm::SetReplyTimeLimit(300);
    struct Case
    {
        const char* fault;
        int result;
    };
    // Each fault hits one request 35; the request after it finds the station well again.
    const Case cases[] = {
        {"reject@35", 16}, {"no-reply@35", 15}, {"wrong@35", 15}, {"corrupt@35", 12}, {"late:100@35", 0},
    };
    for (const Case& c : cases)
    {
        station_sim::Fault fault = *station_sim::ParseFault(c.fault);
        fault.count = 1;
        model.AddFault(fault);
        EXPECT_EQ(TCOM_StartOscAdjust(), c.result) << c.fault;
        EXPECT_EQ(TCOM_StartOscAdjust(), 0) << "after " << c.fault;
        model.ClearFaults();
    }
}

TEST_F(EndToEndIpTest, AReleaseEndsTheWaitWithDisconnected)
{
    model.AddFault(*station_sim::ParseFault("release"));
    EXPECT_EQ(TCOM_StartOscAdjust(), 24);
    EXPECT_EQ(g_tcom_state, state_disconnected);
}

TEST_F(EndToEndIpTest, ALineFailureEndsTheWait)
{
    model.AddFault(*station_sim::ParseFault("line-failure"));
    // The link reports the dead connection as a release.
    EXPECT_EQ(TCOM_StartOscAdjust(), 24);
    EXPECT_EQ(g_tcom_state, state_disconnected);
}

} // namespace
} // namespace kolmtest
