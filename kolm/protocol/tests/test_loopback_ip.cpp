// A request and its reply through the real TCP/IP link, over loopback to a controller of the link's
// own tests that speaks the direct framing.
#include "protocol_fixture.h"

#include "kolm/protocol/request_builders.h"
#include "rvelk_ip/tests/fake_controller.h"
#include "test_support/ip_route.h"

#include <chrono>
#include <string>
#include <thread>

namespace kolmtest
{
namespace
{

using CBytes = FakeController::Bytes;

CBytes Confirm(std::uint8_t reference, std::uint8_t segmentSize, std::uint8_t result)
{
    return {0xAB, 0x82, 0x00, 0x04, 0x01, reference, segmentSize, result};
}

// One data frame of the station link carrying the whole PDU.
CBytes StationSegment(const CBytes& pdu)
{
    const std::size_t length = pdu.size();
    CBytes frame = {
        0xAB, 0x82, static_cast<std::uint8_t>((length + 6) >> 8), static_cast<std::uint8_t>(length + 6),
        0x04, 0xA2, static_cast<std::uint8_t>((length + 2) >> 8), static_cast<std::uint8_t>(length + 2),
        0,    1};
    frame.insert(frame.end(), pdu.begin(), pdu.end());
    return frame;
}

bool WaitFor(FakeController& controller, std::size_t count)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (controller.ReceivedCount() < count)
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class LoopbackIpTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        record = velk_test::UseIpRoute(controller.Port());
    }
    void TearDown() override
    {
        velk_test::LeaveIpRoute();
        ProtocolTest::TearDown();
    }

    FakeController controller;
    RVELKIP_Connection record;
};

TEST_F(LoopbackIpTest, ARequestAndItsReplyCrossTheRealLink)
{
    const kolm::TcomMessages& m = kolm::Messages();
    ASSERT_EQ(
        Connect_Velk_to_BSC(g_tcom_hwnd, LINK_STATION, m.estInd, m.relInd, m.infoInd, m.udataInd, &record, 0),
        0);
    std::string problem;
    std::thread station(
        [&]
        {
            // The connect request, then the request 14 in one frame of 11 bytes.
            if (!WaitFor(controller, 27))
                return void(problem = "no connect request");
            controller.Take(27);
            controller.Send(Confirm(9, 255, 0));
            if (!WaitFor(controller, 11))
                return void(problem = "no request");
            const CBytes frame = controller.Take(11);
            if (frame[10] != 14)
                return void(problem = "not request 14");
            controller.Send(StationSegment({15, 0, 7, 0, 3}));
        });
    EXPECT_EQ(StartTCOM_KolmTimeout(connect_tmo, 5000), 0);
    EXPECT_EQ(g_tcom_state, state_connected);
    int component = 0, function = 0;
    EXPECT_EQ(TCOM_GetCompRevAndFuncRev(component, function), 0);
    station.join();
    EXPECT_EQ(problem, "");
    EXPECT_EQ(component, 7);
    EXPECT_EQ(function, 3);
}

} // namespace
} // namespace kolmtest
