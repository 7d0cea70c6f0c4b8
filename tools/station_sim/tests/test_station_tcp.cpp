// The controller endpoint's side of the direct framing, seen from a plain socket: the connect
// definition confirmed with the segment size, heartbeats answered, a removal confirmed and closed.
#include "tools/station_sim/station_tcp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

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

} // namespace
