// 64 MiB over loopback TCP two ways: through CAsyncSocket and the pump (driven by OnSend and
// OnReceive), and through a plain blocking send/recv loop; both with the receiver on a second thread. The
// notification-driven path should stay within 1.5 times the plain one.
#include "platform/core/async_socket.h"
#include "platform/core/messages.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

// Each iteration times a whole transfer, connection set-up included, until the receiving thread
// has counted kTotal bytes. In the message-driven route a Listener hands the incoming connection
// to a Sink on the receiver thread, while a Source sends from OnSend on the benchmark's thread;
// both threads have to keep calling Pump, or no callback runs. The counters sent and received need
// no lock there, as each is used by one thread only. The blocking route uses the same chunk and
// receive buffer sizes, so the two differ mainly in how they wait.
constexpr std::size_t kTotal = 64u << 20;
constexpr int kChunk = 8000;

class Sink : public CAsyncSocket
{
public:
    std::size_t received = 0;
    void OnReceive(int) override
    {
        char buffer[65536];
        int got;
        // Reads on until Receive gives 0 or the negative SOCKET_ERROR; later data is picked up by
        // the next notification.
        while ((got = Receive(buffer, sizeof buffer)) > 0)
            received += static_cast<std::size_t>(got);
    }
};

class Source : public CAsyncSocket
{
public:
    const char* data = nullptr;
    std::size_t sent = 0;
    bool connected = false;
    void OnConnect(int error) override { connected = error == 0; }
    void OnSend(int) override
    {
        while (sent < kTotal)
        {
            // The offset wraps at 1 MiB, and a chunk may start at its last byte, so data must
            // point to 1 MiB plus kChunk bytes. On an error, sent keeps its place and the next
            // OnSend goes on from there.
            const int n = Send(data + sent % (1u << 20), kChunk);
            if (n == SOCKET_ERROR)
                return;
            sent += static_cast<std::size_t>(n);
        }
    }
};

class Listener : public CAsyncSocket
{
public:
    Sink* sink = nullptr;
    void OnAccept(int) override { Accept(*sink); }
};

UINT PortOf(CAsyncSocket& socket)
{
    sockaddr_in address{};
    int length = sizeof address;
    socket.GetSockName(reinterpret_cast<SOCKADDR*>(&address), &length);
    return ntohs(address.sin_port);
}

// The wait ends after 100 ms even without a message, so that the caller's loop condition is tested
// again.
void Pump()
{
    velk::PumpWaitingMessages();
    MsgWaitForMultipleObjectsEx(0, nullptr, 100, QS_ALLINPUT, 0);
}

void BM_AsyncSocket(benchmark::State& state)
{
    std::vector<char> data((1u << 20) + kChunk, 'v');
    for (auto _ : state)
    {
        // The receiving end on a thread of its own, as the plain loop below has it; each socket's
        // notifications run on the thread that made it.
        std::atomic<UINT> port{0};
        std::thread receiver(
            [&]
            {
                Sink sink;
                Listener listener;
                listener.sink = &sink;
                listener.Create(0, SOCK_STREAM, FD_ALL_EVENTS, "127.0.0.1");
                listener.Listen();
                // Published only after Listen, as a nonzero port is the other thread's signal to
                // connect.
                port = PortOf(listener);
                while (sink.received < kTotal)
                    Pump();
                benchmark::DoNotOptimize(sink.received);
            });
        while (port == 0)
            std::this_thread::yield();
        Source source;
        source.data = data.data();
        source.Create();
        source.Connect("127.0.0.1", port);
        while (source.sent < kTotal)
            Pump();
        // Source has only handed its bytes to the socket by now; the join extends the time to
        // their arrival.
        receiver.join();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTotal));
}
BENCHMARK(BM_AsyncSocket)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BlockingSendRecv(benchmark::State& state)
{
    std::vector<char> data((1u << 20) + kChunk, 'v');
    for (auto _ : state)
    {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        // The port was bound as 0, so the system chose one; this puts the real number into address
        // for the connect below.
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        listen(listener, 1);
        std::size_t received = 0;
        std::thread receiver(
            [&]
            {
                const int fd = accept(listener, nullptr, nullptr);
                char buffer[65536];
                ssize_t got;
                // The count is tested before recv: the sender closes only after joining this
                // thread, so waiting for the end of the stream would block both.
                while (received < kTotal && (got = recv(fd, buffer, sizeof buffer, 0)) > 0)
                    received += static_cast<std::size_t>(got);
                close(fd);
            });
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        const int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        std::size_t sent = 0;
        while (sent < kTotal)
        {
            // The last chunk is not trimmed to kTotal, so the receiver may close while bytes are
            // still being sent; MSG_NOSIGNAL turns that into an error return instead of SIGPIPE.
            const ssize_t n = send(fd, data.data() + sent % (1u << 20), kChunk, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += static_cast<std::size_t>(n);
        }
        receiver.join();
        close(fd);
        close(listener);
        benchmark::DoNotOptimize(received);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTotal));
}
BENCHMARK(BM_BlockingSendRecv)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
