// The controller endpoint's side of the direct framing, seen from a plain socket: the connect
// definition confirmed with the segment size or refused for its BSC password, heartbeats answered, a
// removal confirmed and closed; and the same behind an adjunct processor's tunnel.
#include "tools/station_sim/station_tcp.h"

#include "general/conv_tables.h"
#include "rvelk_ip/internal/ocp_message.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{

using station_sim::Bytes;

class Client
{
public:
    explicit Client(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() { ::close(m_fd); }
    void Send(const Bytes& bytes) { ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Exactly `count` bytes, or what came before the peer closed or 2 s passed.
    Bytes Read(std::size_t count)
    {
        Bytes out;
        while (out.size() < count)
        {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0)
                break;
            std::uint8_t buffer[512];
            const ssize_t n = ::recv(m_fd, buffer, std::min(sizeof buffer, count - out.size()), 0);
            if (n <= 0)
                break;
            out.insert(out.end(), buffer, buffer + n);
        }
        return out;
    }
    bool connected = false;

private:
    int m_fd = -1;
};

TEST(StationTcp, SpeaksTheControllersSideOfTheFraming)
{
    station_sim::StationModel model;
    station_sim::TcpStation station(model);
    ASSERT_TRUE(station.Listening());
    Client client(station.Port());
    ASSERT_TRUE(client.connected);

    Bytes connect(27, 0);
    connect[0] = 0xAB;
    connect[1] = 0x82;
    connect[3] = 23;
    connect[5] = 9; // the reference
    client.Send(connect);
    EXPECT_EQ(client.Read(8), (Bytes{0xAB, 0x82, 0, 4, 1, 9, 245, 0}));
    EXPECT_EQ(station.Connects(), 1);

    client.Send({0xAB, 0x82, 0, 1, 6});
    EXPECT_EQ(client.Read(5), (Bytes{0xAB, 0x82, 0, 1, 7}));

    // Request 14 in one station segment; the reply comes back the same way.
    client.Send({0xAB, 0x82, 0, 7, 4, 0xA2, 0, 3, 0, 1, 14});
    EXPECT_EQ(client.Read(15), (Bytes{0xAB, 0x82, 0, 11, 4, 0xA2, 0, 7, 0, 1, 15, 0, 7, 0, 3}));

    client.Send({0xAB, 0x82, 0, 2, 2, 0});
    EXPECT_EQ(client.Read(5), (Bytes{0xAB, 0x82, 0, 1, 3}));
    EXPECT_TRUE(client.Read(1).empty()); // and the connection ends
}

// The terminal's own connect request, as its framing builds it.
Bytes ConnectRequest(const CRVELK_IP_Message& framing, const char* bscPassword, std::uint8_t reference = 9)
{
    return framing.GetConnectMessage("2A000800", bscPassword, reference, 0);
}

TEST(StationTcp, RefusesAConnectWhoseBscPasswordIsNotTheOneExpected)
{
    const struct
    {
        const char* what;
        std::optional<std::string> expected;
        const char* sent;
        std::uint8_t refusal; // set for every connect
        std::uint8_t answer;
    } cases[] = {
        {"none expected", std::nullopt, "ANY1", 0, 0},
        {"none expected, none sent", std::nullopt, "", 0, 0},
        {"the one expected", "BSC0001", "BSC0001", 0, 0},
        {"another", "BSC0001", "BSC0002", 0, crIncorrectPassword},
        {"another case", "BSC0001", "bsc0001", 0, crIncorrectPassword},
        {"a longer one", "BSC0001", "BSC00011", 0, crIncorrectPassword},
        {"none sent", "BSC0001", "", 0, crIncorrectPassword},
        {"the refusal set first", "BSC0001", "BSC0001", 195, 195},
    };
    for (const auto& c : cases)
    {
        station_sim::StationModel model;
        model.SetBscPassword(c.expected);
        model.SetConnectRefusal(c.refusal);
        station_sim::TcpStation station(model);
        ASSERT_TRUE(station.Listening());
        Client client(station.Port());
        ASSERT_TRUE(client.connected);
        client.Send(ConnectRequest(CRVELK_IP_Message(), c.sent));
        EXPECT_EQ(client.Read(8), (Bytes{0xAB, 0x82, 0, 4, 1, 9, 245, c.answer})) << c.what;
        EXPECT_EQ(station.Connects(), c.answer == 0 ? 1 : 0) << c.what;
    }

    // Refused, the terminal drops the connection and comes again with the right password.
    station_sim::StationModel model;
    model.SetBscPassword("BSC0001");
    station_sim::TcpStation station(model);
    {
        Client client(station.Port());
        client.Send(ConnectRequest(CRVELK_IP_Message(), "WRONG01"));
        EXPECT_EQ(client.Read(8).back(), crIncorrectPassword);
    }
    Client again(station.Port());
    again.Send(ConnectRequest(CRVELK_IP_Message(), "BSC0001", 10));
    EXPECT_EQ(again.Read(8), (Bytes{0xAB, 0x82, 0, 4, 1, 10, 245, 0}));
    EXPECT_EQ(station.Connects(), 1);
}

// The terminal's framing of the tunnel route reads what the endpoint sends.
std::vector<Received_Msg> Messages(COCP_Message& framing, const Bytes& bytes)
{
    EXPECT_EQ(framing.AddData(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())),
              1);
    std::vector<Received_Msg> messages;
    while (framing.MessageExist())
        messages.push_back(framing.GetNextMessage());
    return messages;
}

TEST(StationTcp, BehindAnAdjunctProcessorSpeaksTheTunnelsFraming)
{
    station_sim::StationModel model;
    model.SetBscPassword("BSC0001");
    station_sim::TcpStation station(model, "127.0.0.1", 0, station_sim::TcpStation::Route::tunnel);
    ASSERT_TRUE(station.Listening());
    const std::pair<const char*, std::uint8_t> tries[] = {{"WRONG01", crIncorrectPassword}, {"BSC0001", 0}};
    for (const auto& [sent, answer] : tries)
    {
        COCP_Message framing;
        Client client(station.Port());
        ASSERT_TRUE(client.connected);
        // The open request names the BSC port; its confirm opens the way for the connect request.
        client.Send(framing.GetConnectMessage("2A000800", sent, 3, 12000));
        std::vector<Received_Msg> read = Messages(framing, client.Read(6));
        ASSERT_EQ(read.size(), 1u) << sent;
        EXPECT_EQ(read[0].type, TUNNEL_OPEN_RESULT);
        EXPECT_EQ(read[0].status, 0);
        const Bytes request = framing.GetConnectMessage("2A000800", sent, 3, 12000);
        ASSERT_EQ(request.size(), 27u);
        client.Send(request);
        read = Messages(framing, client.Read(8));
        ASSERT_EQ(read.size(), 1u) << sent;
        EXPECT_EQ(read[0].type, CONNECT_DEFINITION_CONFIRM);
        EXPECT_EQ(read[0].result, answer) << sent;
        if (answer != 0)
            continue;
        EXPECT_EQ(station.Connects(), 1);

        // Request 14 in one station segment, in the tunnel's header; the reply comes back in it.
        client.Send({0, 7, OCP_DATA_REQ, 0, 4, 0xA2, 0, 3, 0, 1, 14});
        read = Messages(framing, client.Read(15));
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].type, TRANSFER_DATA);
        EXPECT_EQ(read[0].data, (Bytes{15, 0, 7, 0, 3}));

        Bytes removal(6);
        framing.GetDisconnectMsg(removal.data(), 129);
        client.Send(removal);
        read = Messages(framing, client.Read(5));
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].type, CONNECT_REMOVAL_CONFIRM);
        EXPECT_TRUE(client.Read(1).empty()); // and the connection ends
    }
}

} // namespace
