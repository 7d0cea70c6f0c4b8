/*
 * Tests the asynchronous sockets over real connections on the loopback interface, along with the
 * mapping of error codes and the check of address texts. Both ends of a connection live on the
 * test's own thread: a notification reaches a Probe, which records it or passes it to a handler
 * the test has set, and the test pumps messages until the outcome it waits for appears. Handlers
 * can therefore change the test's local variables without a lock.
 */
#include "platform/core/async_socket.h"

#include "platform/core/messages.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <functional>
#include <netdb.h>
#include <netinet/in.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

TEST(SocketErrors, ErrnoAndResolverResultsMapToTheCallersCodes)
{
    struct Row
    {
        int error;
        int wsa;
    };
    // Errnos may share a code: EAGAIN and EINPROGRESS both give 10035, ECONNRESET and EPIPE both
    // 10054. EDOM is a maths error, so its row pins the answer for an errno that has nothing to do
    // with sockets.
    const Row rows[] = {
        {0, 0},
        {EAGAIN, 10035},
        {EINPROGRESS, 10035},
        {EINVAL, 10022},
        {ETIMEDOUT, 10060},
        {ECONNREFUSED, 10061},
        {ENETUNREACH, 10051},
        {EHOSTUNREACH, 10065},
        {ECONNRESET, 10054},
        {EPIPE, 10054},
        {ECONNABORTED, 10053},
        {ENOTCONN, 10057},
        {EADDRINUSE, 10048},
        {EBADF, 10038},
        {EDOM, 10107},
    };
    for (const Row& row : rows)
        EXPECT_EQ(velk::WsaErrorFromErrno(row.error), row.wsa) << "errno " << row.error;
    EXPECT_EQ(velk::WsaErrorFromAddrInfo(EAI_NONAME), 11001);
    EXPECT_EQ(velk::WsaErrorFromAddrInfo(EAI_AGAIN), 11002);
    EXPECT_EQ(velk::WsaErrorFromAddrInfo(EAI_FAIL), 11003);
}

// A socket that records its notifications and hands them to the test.
class Probe : public CAsyncSocket
{
public:
    // A handler may be empty; its notification is then dropped, though OnSend still counts it.
    std::function<void(Probe&)> onReceive, onSend, onAccept;
    std::vector<int> connects, closes;
    int sends = 0;

    void OnReceive(int) override
    {
        if (onReceive)
            onReceive(*this);
    }
    void OnSend(int) override
    {
        ++sends;
        if (onSend)
            onSend(*this);
    }
    void OnAccept(int) override
    {
        if (onAccept)
            onAccept(*this);
    }
    void OnConnect(int error) override { connects.push_back(error); }
    void OnClose(int error) override { closes.push_back(error); }
};

// Alternates running the queued messages with a wait of at most 50 ms, so that the condition and
// the time limit are looked at again even when no message arrives. A condition that stays false
// turns it into a pump of fixed length, which gives an unwanted notification time to show up.
bool PumpUntil(const std::function<bool()>& done, int limitMs = 10000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        velk::PumpWaitingMessages();
        if (done())
            return true;
        MsgWaitForMultipleObjectsEx(0, nullptr, 50, QS_ALLINPUT, 0);
    }
    return true;
}

// Answers the port in host byte order; this is how a test learns what the system chose for a
// socket created with port 0.
UINT PortOf(CAsyncSocket& socket)
{
    sockaddr_in address{};
    int length = sizeof address;
    EXPECT_TRUE(socket.GetSockName(reinterpret_cast<SOCKADDR*>(&address), &length));
    return ntohs(address.sin_port);
}

// An address text is taken in strict dotted decimal only; digits and dots in another form are refused
// without a name lookup, so the lenient octal reading never picks another host.
TEST(SocketAddresses, OnlyStrictDottedDecimalAddresses)
{
    for (const char* text : {"10.1.1.5", "127.0.0.1", "0.0.0.0", "255.255.255.255"})
        EXPECT_TRUE(velk::IsDottedDecimalAddress(text)) << text;
    for (const char* text : {"192.168.0", "010.1.1.5", "192.168.001.010", "1.2.3.256", "1..2.3", "1.2.3.4.",
                             "1.2.3.4.5", "", " 1.2.3.4", "1.2.3.1234"})
        EXPECT_FALSE(velk::IsDottedDecimalAddress(text)) << text;
    velk::ResetMessageCore();
    CAsyncSocket client;
    ASSERT_TRUE(client.Create());
    EXPECT_FALSE(client.Connect("010.1.1.5", 12000));
    EXPECT_EQ(CAsyncSocket::GetLastError(), velk::WsaErrorFromAddrInfo(EAI_NONAME));
    client.Close();
}

class Loopback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velk::ResetMessageCore();
        ASSERT_TRUE(AfxSocketInit());
        ASSERT_TRUE(listener.Create(0, SOCK_STREAM, FD_ALL_EVENTS, "127.0.0.1"));
        ASSERT_TRUE(listener.Listen());
        listener.onAccept = [this](Probe& l) { ASSERT_TRUE(l.Accept(server)); };
    }

    // `client.connects` must be empty on entry, since exactly one connect result, 0, is expected
    // at the end.
    void ConnectClient()
    {
        ASSERT_TRUE(client.Create());
        const BOOL at = client.Connect("localhost", PortOf(listener));
        ASSERT_FALSE(at);
        ASSERT_EQ(CAsyncSocket::GetLastError(), WSAEWOULDBLOCK);
        // The connect result and the accept are separate notifications that may come in either
        // order, so both are awaited.
        ASSERT_TRUE(
            PumpUntil([&] { return !client.connects.empty() && server.m_hSocket != INVALID_SOCKET; }));
        ASSERT_EQ(client.connects, std::vector<int>{0});
    }

    // Reads whatever is waiting into `into`; the notification is re-armed by the read.
    static void Drain(Probe& s, std::string& into)
    {
        char buffer[8000];
        for (;;)
        {
            const int got = s.Receive(buffer, sizeof buffer);
            // 0 is the end of the stream and SOCKET_ERROR covers an empty buffer; both end the
            // reading, and the caller is not told which it was.
            if (got <= 0)
                return;
            into.append(buffer, static_cast<std::size_t>(got));
        }
    }

    Probe listener, server, client;
};

TEST_F(Loopback, BytesGoBothWaysThroughTheNotifications)
{
    ConnectClient();
    std::string atServer, atClient;
    server.onReceive = [&](Probe& s)
    {
        Drain(s, atServer);
        // TCP may deliver the four bytes in pieces; the answer goes out only once all of them have
        // been gathered.
        if (atServer == "ping")
        {
            EXPECT_EQ(s.Send("pong!", 5), 5);
        }
    };
    client.onReceive = [&](Probe& s) { Drain(s, atClient); };
    ASSERT_TRUE(PumpUntil([&] { return client.sends > 0; }));
    EXPECT_EQ(client.Send("ping", 4), 4);
    ASSERT_TRUE(PumpUntil([&] { return atClient == "pong!"; }));
    EXPECT_EQ(atServer, "ping");
    // Nothing waiting: the caller hears "would block", not an error.
    char byte;
    EXPECT_EQ(client.Receive(&byte, 1), SOCKET_ERROR);
    EXPECT_EQ(CAsyncSocket::GetLastError(), WSAEWOULDBLOCK);

    // An orderly close is told once, after the bytes sent before it.
    EXPECT_EQ(server.Send("bye", 3), 3);
    server.Close();
    ASSERT_TRUE(PumpUntil([&] { return !client.closes.empty(); }));
    EXPECT_EQ(atClient, "pong!bye");
    EXPECT_EQ(client.closes, std::vector<int>{0});
    EXPECT_EQ(client.Receive(&byte, 1), 0);
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(client.closes.size(), 1u);
}

TEST_F(Loopback, NotificationsComeAgainOnlyWhenReArmed)
{
    ConnectClient();
    int receives = 0;
    client.onReceive = [&](Probe&) { ++receives; };
    ASSERT_TRUE(PumpUntil([&] { return client.sends > 0; }));
    EXPECT_EQ(server.Send("one", 3), 3);
    ASSERT_TRUE(PumpUntil([&] { return receives > 0; }));
    EXPECT_EQ(server.Send("two", 3), 3);
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(receives, 1) << "no read since the last OnReceive";
    EXPECT_EQ(client.sends, 1) << "writable all along, but told once";

    char buffer[2];
    // Takes two of the six waiting bytes. The read re-arms OnReceive and the four left over bring
    // it again; the handler itself reads nothing, so the count stops at 2.
    EXPECT_EQ(client.Receive(buffer, sizeof buffer), 2);
    ASSERT_TRUE(PumpUntil([&] { return receives == 2; })) << "bytes are still waiting";
    // Selecting the events again re-arms OnSend, and as the socket is still writable it is told a
    // second time.
    EXPECT_TRUE(client.AsyncSelect(FD_READ | FD_WRITE | FD_CLOSE));
    ASSERT_TRUE(PumpUntil([&] { return client.sends == 2; }));
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(client.sends, 2);
}

TEST_F(Loopback, SixteenMebibytesEchoedInChunksArriveWhole)
{
    ConnectClient();
    const std::size_t total = 16u << 20;
    std::string data(total, '\0');
    // The i * 7 part repeats every 256 bytes; the other part adds one more at each multiple of
    // 8191, so the step from byte 8190 (242) to byte 8191 (250) is 8 instead of 7. Data out of
    // place by 256 bytes still differ at those points.
    for (std::size_t i = 0; i < total; ++i)
        data[i] = static_cast<char>((i * 7 + i / 8191) & 0xFF);

    std::string echoPending, echoed;
    std::size_t sent = 0;
    // Sends until the socket takes no more. The rest stays in echoPending, where Drain appends
    // later bytes behind it, so the order holds; as the server's onSend it goes on once the socket
    // is writable again.
    auto flush = [&](Probe& s)
    {
        while (!echoPending.empty())
        {
            const int n = s.Send(echoPending.data(), static_cast<int>(echoPending.size()));
            if (n <= 0)
                return;
            echoPending.erase(0, static_cast<std::size_t>(n));
        }
    };
    server.onReceive = [&](Probe& s)
    {
        Drain(s, echoPending);
        flush(s);
    };
    server.onSend = flush;
    client.onReceive = [&](Probe& s) { Drain(s, echoed); };
    client.onSend = [&](Probe& s)
    {
        while (sent < total)
        {
            const int chunk = static_cast<int>(std::min<std::size_t>(8000, total - sent));
            const int n = s.Send(data.data() + sent, chunk);
            if (n == SOCKET_ERROR)
            {
                ASSERT_EQ(CAsyncSocket::GetLastError(), WSAEWOULDBLOCK);
                return;
            }
            // Advances by what was taken, not by the chunk, so a partial send resumes at the right
            // byte.
            sent += static_cast<std::size_t>(n);
        }
    };
    ASSERT_TRUE(PumpUntil([&] { return echoed.size() >= total; }, 60000));
    EXPECT_EQ(sent, total);
    // Compared as a bool, so that a mismatch does not print two strings of 16 MiB.
    EXPECT_TRUE(echoed == data);
    EXPECT_TRUE(client.closes.empty());
}

TEST_F(Loopback, APeerThatResetsOrClosesMidTransferIsToldOnce)
{
    for (const bool reset : {true, false})
    {
        SCOPED_TRACE(reset ? "reset" : "close with bytes unread");
        ConnectClient();
        std::string atServer;
        server.onReceive = [&](Probe& s)
        {
            Drain(s, atServer);
            if (atServer.size() < 100000)
                return;
            if (reset)
            {
                // Linger switched on with a time of zero makes the close drop the connection with
                // a reset instead of ending it in order.
                const linger abort{1, 0};
                setsockopt(s.m_hSocket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            }
            s.Close();
        };
        int sendError = 0;
        const std::string chunk(8000, 'x');
        client.onSend = [&](Probe& s)
        {
            for (;;)
            {
                if (s.Send(chunk.data(), static_cast<int>(chunk.size())) != SOCKET_ERROR)
                    continue;
                if (CAsyncSocket::GetLastError() != WSAEWOULDBLOCK)
                    sendError = CAsyncSocket::GetLastError();
                return;
            }
        };
        // The failure can reach the client as OnClose or as the error of a Send made in onSend;
        // whichever comes first ends the wait.
        ASSERT_TRUE(PumpUntil([&] { return !client.closes.empty() || sendError != 0; }));
        PumpUntil([] { return false; }, 200);
        ASSERT_LE(client.closes.size(), 1u);
        const int told = client.closes.empty() ? sendError : client.closes[0];
        // A plain close that met no unread byte is an orderly one.
        const bool expected = reset ? told == WSAECONNRESET : told == 0 || told == WSAECONNRESET;
        EXPECT_TRUE(expected) << told;
        EXPECT_EQ(client.Send(chunk.data(), 1), SOCKET_ERROR);
        EXPECT_NE(CAsyncSocket::GetLastError(), WSAEWOULDBLOCK);
        client.Close();
        server.Close();
        // The next pass calls ConnectClient, which counts connect results and pumps messages, so
        // the old results and the handler that refers to this pass's locals have to go first.
        client.connects.clear();
        client.closes.clear();
        client.onSend = nullptr;
    }
}

TEST(Sockets, ARefusedOrUnknownTargetIsReportedWithItsCode)
{
    velk::ResetMessageCore();
    // A port that was free a moment ago and that nobody listens on.
    UINT port = 0;
    {
        Probe probe;
        ASSERT_TRUE(probe.Create(0, SOCK_STREAM, FD_ALL_EVENTS, "127.0.0.1"));
        port = PortOf(probe);
    }
    Probe client;
    ASSERT_TRUE(client.Create());
    if (client.Connect("127.0.0.1", port))
        FAIL() << "connected to a closed port";
    // A refusal may be known at once or come later through OnConnect; both are accepted, with the
    // same code.
    if (CAsyncSocket::GetLastError() == WSAEWOULDBLOCK)
    {
        ASSERT_TRUE(PumpUntil([&] { return !client.connects.empty(); }));
        EXPECT_EQ(client.connects, std::vector<int>{WSAECONNREFUSED});
    }
    else
    {
        EXPECT_EQ(CAsyncSocket::GetLastError(), WSAECONNREFUSED);
    }
    PumpUntil([] { return false; }, 100);
    EXPECT_TRUE(client.closes.empty());

    Probe unnamed;
    ASSERT_TRUE(unnamed.Create());
    // The .invalid domain is reserved and has no hosts. The lookup fails within Connect, so there
    // is no OnConnect to wait for.
    EXPECT_FALSE(unnamed.Connect("no-such-host.invalid", 80));
    EXPECT_EQ(CAsyncSocket::GetLastError(), WSAHOST_NOT_FOUND);
    EXPECT_FALSE(unnamed.Connect("", 80));
    EXPECT_EQ(CAsyncSocket::GetLastError(), WSAEINVAL);

    Probe unused;
    char byte = 0;
    EXPECT_EQ(unused.Send(&byte, 1), SOCKET_ERROR);
    EXPECT_EQ(CAsyncSocket::GetLastError(), WSAENOTSOCK);
    ASSERT_TRUE(unused.Create());
    EXPECT_EQ(unused.Send(&byte, 1), SOCKET_ERROR);
    EXPECT_EQ(CAsyncSocket::GetLastError(), WSAENOTCONN);
}

// GWLP_USERDATA has to hold the counter's address before a WM_USER is dispatched here.
LRESULT CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER)
        ++*reinterpret_cast<int*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(Loopback, TheSocketOnlyWaitRunsNoOtherMessage)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = CountingProc;
    wc.lpszClassName = "SocketWaitProbe";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND window =
        CreateWindow("SocketWaitProbe", "", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    int dispatched = 0;
    SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&dispatched));

    ConnectClient();
    std::string atServer;
    server.onReceive = [&](Probe& s) { Drain(s, atServer); };
    // Posted after ConnectClient, whose pumping would have dispatched it.
    ASSERT_TRUE(PostMessage(window, WM_USER, 0, 0));
    EXPECT_EQ(client.Send("abc", 3), 3);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (atServer != "abc" && std::chrono::steady_clock::now() < end)
        velk::WaitForSocketNotifications(1000);
    EXPECT_EQ(atServer, "abc");
    EXPECT_EQ(dispatched, 0);
    // Nothing for the sockets: the wait ends at its limit with nothing run.
    for (int i = 0; i < 5 && velk::WaitForSocketNotifications(20); ++i)
    {
    }
    // The loop above lets up to five leftover notifications through; this wait must find none.
    EXPECT_FALSE(velk::WaitForSocketNotifications(20));
    // The posted message was held back, not lost: ordinary pumping delivers it.
    velk::PumpWaitingMessages();
    EXPECT_EQ(dispatched, 1);
}

} // namespace
