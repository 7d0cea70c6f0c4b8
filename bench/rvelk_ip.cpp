// 4 MiB of station-protocol data through the direct route to a controller on loopback, beside a plain
// blocking socket copy of the same bytes.
#include "platform/core/messages.h"
#include "rvelk_ip/rvelk_ip.h"
#include "rvelk_ip/internal/rvelk_ip_internal.h"
#include "rvelk_ip/tests/fake_controller.h"

#include <benchmark/benchmark.h>

#include <string>
#include <thread>

namespace
{

constexpr size_t kTotal = 4 * 1024 * 1024;
constexpr unsigned short kPdu = 8000;

// Empties the queue, then sleeps until new input comes or 1 ms has passed. The short limit matters
// because callers test the controller's byte count, which can change without a message for this
// thread.
void Pump()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
    MsgWaitForMultipleObjectsEx(0, nullptr, 1, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void BM_DirectRoute(benchmark::State& state)
{
    RVELK_IP_ModuleStart();
    std::string pdu(kPdu, 'p');
    for (auto _ : state)
    {
        state.PauseTiming();
        FakeController controller;
        RVELKIP_Connection record;
        record.bscAddress = "127.0.0.1";
        record.bscPort.Format("%d", controller.Port());
        record.bscMOIndex = "2A000800";
        Connect_Velk_to_BSC(nullptr, LINK_STATION, 0, 0, 0, 0, &record, 0);
        while (controller.ReceivedCount() < 27)
            Pump();
        // The count awaited below starts from 0, so it relies on these 27 opening bytes being out
        // of ReceivedCount.
        controller.Take(27);
        controller.Send({0xAB, 0x82, 0x00, 0x04, 0x01, 0, 255, 0});
        while (velk::rvelk_ip::MaximumSegmentSize() != 255)
            Pump();
        state.ResumeTiming();

        // Every PDU of 8000 bytes goes as 32 frames of 250 data bytes, 10 bytes of head each.
        size_t expected = 0;
        for (size_t sent = 0; sent < kTotal; sent += kPdu)
        {
            SendDataPacket(LINK_STATION, kPdu, pdu.data());
            // The division rounds up: 8249 / 250 = 32 frames, so 8320 bytes a PDU. The loop runs
            // 525 times, and the wait ends at 4,368,000 bytes.
            expected += kPdu + 10 * ((kPdu + 249) / 250);
        }
        while (controller.ReceivedCount() < expected)
            Pump();

        state.PauseTiming();
        StopLink(130, LINK_STATION);
        // The segment size of a confirm outlives its connection: start the next one from scratch.
        velk::rvelk_ip::ResetModuleForTest();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kTotal));
    RVELK_IP_ModuleStop();
}
BENCHMARK(BM_DirectRoute)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RawLoopback(benchmark::State& state)
{
    std::string chunk(kPdu, 'r');
    for (auto _ : state)
    {
        state.PauseTiming();
        FakeController controller;
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(controller.Port()));
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        state.ResumeTiming();
        for (size_t sent = 0; sent < kTotal;)
        {
            const ssize_t n = ::send(fd, chunk.data(), chunk.size(), 0);
            if (n <= 0)
                break;
            sent += static_cast<size_t>(n);
        }
        while (controller.ReceivedCount() < kTotal)
            std::this_thread::yield();
        state.PauseTiming();
        ::close(fd);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kTotal));
}
BENCHMARK(BM_RawLoopback)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
