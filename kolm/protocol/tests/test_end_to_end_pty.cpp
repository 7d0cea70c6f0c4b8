// The message layer against the station simulator through the real serial link over a pty: the link
// open, a request and its decoded reply, a long element, and the station's faults.
#include "protocol_fixture.h"

#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/request_builders.h"
#include "outside/pls_ylda/internal/pls_ylda_internal.h"
#include "tools/station_sim/station_pty.h"

namespace kolmtest
{
namespace
{

// PutSetting writes below this key of the current user. SetUp must have put the port number and
// its device there before it starts the link.
const char* const kSerialKey = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial";

// A key that can't be opened fails the test and leaves this helper before anything is written.
// ASSERT_EQ returns from the function it stands in, which is why the function is void.
void PutSetting(const char* name, const BYTE* value, DWORD size, DWORD type)
{
    HKEY h = nullptr;
    ASSERT_EQ(
        RegCreateKeyEx(HKEY_CURRENT_USER, kSerialKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr),
        ERROR_SUCCESS);
    RegSetValueEx(h, name, 0, type, value, size);
    RegCloseKey(h);
}

class EndToEndPtyTest : public ProtocolTest
{
protected:
    // The order matters: the pty must be open before its path can be stored, and the settings must
    // be stored before the link is started. The wait at the end is needed because starting the
    // link doesn't by itself mean that the connection is up.
    void SetUp() override
    {
        ProtocolTest::SetUp();
        ASSERT_TRUE(station.Open());
        velk::pls_ylda::ResetModule();
        const DWORD port = 1;
        PutSetting("COM Port", reinterpret_cast<const BYTE*>(&port), sizeof port, REG_DWORD);
        const std::string& device = station.SlavePath();
        // The stored size is the length of the path, without a terminating zero.
        PutSetting("COM1 Device", reinterpret_cast<const BYTE*>(device.data()),
                   static_cast<DWORD>(device.size()), REG_SZ);
        kolm::SetLinkSeam(kolm::DefaultLinkSeam());
        g_tcp_ip_mode = 0;
        const kolm::TcomMessages& m = kolm::Messages();
        // Success is a nonzero value here, unlike the calls around it, which return 0.
        ASSERT_NE(pls_ylda_start_link(g_tcom_hwnd, 0, m.estInd, m.relInd, m.udataInd, 63, 0, 0), 0);
        ASSERT_EQ(StartTCOM_KolmTimeout(connect_tmo, 5000), 0);
        ASSERT_EQ(g_tcom_state, state_connected);
    }
    // The link module is reset while the station still exists, since the members are destroyed
    // only after TearDown.
    void TearDown() override
    {
        velk::pls_ylda::ResetModule();
        ProtocolTest::TearDown();
    }

    // Declared before the station, which is constructed from it; members are built in this order
    // and destroyed in reverse.
    station_sim::StationModel model;
    station_sim::PtyStation station{model};
};

TEST_F(EndToEndPtyTest, ARequestAndItsReplyCrossTheSerialLink)
{
    EXPECT_EQ(station.Opens(), 1);
    model.SetRevisions(0x0102, 9);
    int component = 0, function = 0;
    // The 1 is no failure: it is the upper byte of revision 0x0102, while the whole value arrives
    // in component.
    EXPECT_EQ(TCOM_GetCompRevAndFuncRev(component, function), 1); // the result is the high byte
    EXPECT_EQ(component, 0x0102);
    EXPECT_EQ(function, 9);

    const std::vector<BYTE> data(1200, 0x7E); // every byte a flag: each is stuffed on the line
    EXPECT_EQ(TCOM_WriteElement(44, 1200, data.data()), 0);
    EXPECT_EQ(model.Elements().at(44), station_sim::Bytes(1200, 0x7E));
    // A frame dropped and then sent again would still leave the right bytes in the element, so the
    // drops are checked separately.
    EXPECT_EQ(station.FramesDropped(), 0u);
}

TEST_F(EndToEndPtyTest, WithTracesOnNoFileHoldsTheStationPassword)
{
    // Tracing has to be on before the two requests, as both carry the password.
    TraceEverythingInto(settingsDir);
    EXPECT_EQ(TCOM_SetKolm_Password("Qx7#pass"), 0);
    EXPECT_EQ(TCOM_VerifyPassword("Qx7#pass"), 0);
    EXPECT_EQ(FilesHolding(settingsDir, "Qx7#pass"), std::vector<std::string>{});
    StopTracing();
}

TEST_F(EndToEndPtyTest, TheStationsFaultsReachTheWaitingRequest)
{
    // Shortens the wait in the no-reply case. The late case must stay below this limit: its 100
    // against 300 still gives result 0.
    kolm::SetReplyTimeLimit(300);
    struct Case
    {
        const char* fault;
        int result;
    };
    const Case cases[] = {{"reject@35", 16}, {"no-reply@35", 15}, {"corrupt@35", 12}, {"late:100@35", 0}};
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

// The fault names no request number, unlike those with @35, and the waiting call ends with 24
// instead of running into its time limit.
TEST_F(EndToEndPtyTest, AReleaseEndsTheWaitWithDisconnected)
{
    model.AddFault(*station_sim::ParseFault("release"));
    EXPECT_EQ(TCOM_StartOscAdjust(), 24);
    EXPECT_EQ(g_tcom_state, state_disconnected);
}

// The result is the same 24 as for an ordinary release, so a caller can't tell the two apart by
// it.
TEST_F(EndToEndPtyTest, ALineFailureEndsTheWait)
{
    model.AddFault(*station_sim::ParseFault("line-failure"));
    // The hung-up line drops every link: a release for the waiting request.
    EXPECT_EQ(TCOM_StartOscAdjust(), 24);
    EXPECT_EQ(g_tcom_state, state_disconnected);
}

} // namespace
} // namespace kolmtest
