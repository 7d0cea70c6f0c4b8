// The station reply wait: how soon a reply posted by the link's thread ends it, and how much CPU a
// wait costs while nothing comes (it must sleep in the pump, not spin).
#include "general/link_ind_blocks.h"
#include "kolm/protocol/reply_decoder.h"
#include "kolm/protocol/tcom.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace
{

const unsigned char kReply[] = {48, 0, 0, 0, 0};

void StartLayer()
{
    velk::ResetMessageCore();
    kolm::ResetMessageLayer();
    kolm::LinkSeam seam;
    seam.plsSendUdata = [](HWND, int, unsigned short, char*) { return 1; };
    kolm::SetLinkSeam(seam);
    TCOM_Init([](int) {}, [](unsigned short, OMS_kolm_result_type, unsigned char, char*) {},
              reinterpret_cast<HINSTANCE>(1));
    velk::PostEstablishInd(g_tcom_hwnd, kolm::Messages().estInd, 0);
    velk::PumpWaitingMessages();
}

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// From the link thread's post to the end of the wait.
void BM_ReplyEndsWait(benchmark::State& state)
{
    StartLayer();
    HWND window = g_tcom_hwnd;
    const UINT message = kolm::Messages().udataInd;
    double worst = 0;
    for (auto _ : state)
    {
        std::atomic<std::int64_t> postedAt{0};
        std::thread link(
            [&]
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(2)); // let the wait block first
                postedAt = std::chrono::steady_clock::now().time_since_epoch().count();
                velk::PostDataInd(window, message, 0, kReply, sizeof kReply);
            });
        kolm::ExpectReply(47);
        const OMS_kolm_result_type result = StartTCOM_WaitLoop();
        const auto endedAt = std::chrono::steady_clock::now().time_since_epoch().count();
        link.join();
        if (result != oms_kolm_result_ok)
            state.SkipWithError("the wait did not end with the reply");
        const double seconds = static_cast<double>(endedAt - postedAt.load()) / 1e9;
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_us"] = worst * 1e6;
    kolm::ResetMessageLayer();
}
BENCHMARK(BM_ReplyEndsWait)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

// A wait of 10 s with nothing to do; the counter is the CPU it used, in per cent of the wall time.
void BM_BlockedWaitCpu(benchmark::State& state)
{
    StartLayer();
    HWND window = g_tcom_hwnd;
    const UINT message = kolm::Messages().udataInd;
    for (auto _ : state)
    {
        std::thread link(
            [&]
            {
                std::this_thread::sleep_for(std::chrono::seconds(10));
                velk::PostDataInd(window, message, 0, kReply, sizeof kReply);
            });
        const double cpuBefore = CpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        kolm::ExpectReply(47);
        StartTCOM_WaitLoop();
        const double cpu = CpuSeconds() - cpuBefore;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        link.join();
        state.counters["cpu_percent"] = 100.0 * cpu / wall;
    }
    kolm::ResetMessageLayer();
}
BENCHMARK(BM_BlockedWaitCpu)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
