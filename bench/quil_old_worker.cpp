// The old Quil dialect's worker: how soon a result set on the user-interface thread ends the worker's
// wait for its reply, beside an idle thread woken by PostThreadMessage in the same run (goal: within
// 2x, under 1 ms), and how much CPU an idle worker costs (goal: under 1 % of a core).
#include "bench/bench_ratios.h"
#include "bench/quil_session.h"
#include "bench/reply_wait_support.h"
#include "general/link_ind_blocks.h"
#include "quil_client/internal/quil_com_old.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{

std::int64_t Now()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

using bench_quil::StartSession;

// The worker's wait for a monitor's value, as ExecuteOneCommand runs it after its send; the
// user-interface thread sets the result, as its parser does.
void BM_ResultEndsWorkerWait(benchmark::State& state)
{
    StartSession();
    double worst = 0;
    for (auto _ : state)
    {
        std::atomic<std::int64_t> endedAt{0};
        CQuil_Com::m_currentResult = srUndefined;
        std::thread worker(
            [&]
            {
                CQuil_Com::StartTimer(quil::kMonitorTimer, quil::kOldCommandPeriodMs, 0, true);
                endedAt = Now();
            });
        while (!CQuil_Com::m_timerRunning)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(2)); // let the wait block first
        const std::int64_t setAt = Now();
        CQuil_Com::m_currentResult = srOK;
        CQuil_Com::WakeOtherThreadWait();
        worker.join();
        const double seconds = static_cast<double>(endedAt.load() - setAt) / 1e9;
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_us"] = worst * 1e6;
    ResetQuilClientModule();
}
BENCHMARK(BM_ResultEndsWorkerWait)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

// The anchor: a thread idle in its pump, woken by a message posted to it.
void BM_PostWakesIdleThread(benchmark::State& state)
{
    double worst = 0;
    for (auto _ : state)
    {
        std::atomic<DWORD> id{0};
        std::atomic<std::int64_t> endedAt{0};
        std::thread idle(
            [&]
            {
                id = GetCurrentThreadId();
                velk::PumpOneMessage(10000);
                endedAt = Now();
            });
        while (id == 0)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const std::int64_t postedAt = Now();
        PostThreadMessage(id, WM_NULL, 0, 0);
        idle.join();
        const double seconds = static_cast<double>(endedAt.load() - postedAt) / 1e9;
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_us"] = worst * 1e6;
}
BENCHMARK(BM_PostWakesIdleThread)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

// A dialect object with an empty list for 10 s: its worker only pauses between turns.
void BM_IdleWorkerCpu(benchmark::State& state)
{
    StartSession();
    for (auto _ : state)
    {
        auto* dialect = new CQuil_ComOld;
        const double cpuBefore = bench_support::CpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const double cpu = bench_support::CpuSeconds() - cpuBefore;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        delete dialect;
        state.counters["cpu_percent"] = 100.0 * cpu / wall;
    }
    ResetQuilClientModule();
}
BENCHMARK(BM_IdleWorkerCpu)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

VELK_BENCH_MAIN_WITH_RATIOS({"BM_ResultEndsWorkerWait/iterations:200/manual_time",
                             "BM_PostWakesIdleThread/iterations:200/manual_time", 2.0})
