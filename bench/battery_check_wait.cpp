// The check of the battery backup time while its one station request waits for the station's end of
// the test: the CPU the whole process uses over 60 s of real time with the dialog waiting (its
// elapsed-time timer set, the BFU monitor running, the link to the station up), beside a bare message
// loop over the same connected station for the same 60 s. Each figure is the process's user and
// system time (getrusage) over the 60 s, also given in per cent of one core.
// Goal: the dialog's wait under 2% of one core; its ratio to the bare loop is shown beside.
//
// The station (the simulator on loopback, its check held until the benchmark ends it), the link and
// the managers are the dialog tests' own fixture, so the benchmarks run inside the one test of this
// program: the fixture is set up and torn down around them as around a test.
#include "bench_ratios.h"
#include "check_battery_fixture.h"

#include "platform/core/messages.h"
#include "platform/ui/ui_script.h"

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace
{

using namespace velk::resources;

constexpr UINT kWaitMs = 60000;
constexpr double kGoalPercent = 2.0;
const char kCompleted[] = "Check Battery Backup Time Completed";

double CpuSeconds()
{
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(used.ru_utime) + seconds(used.ru_stime);
}

double WallSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The tests' station and managers on the real clock.
class BatteryCheckWait : public check_battery_test::CheckBatteryTest
{
public:
    static inline BatteryCheckWait* self = nullptr;

    // Start Test at the menu's dialog, the station ending the test `waitMs` later: the CPU used and
    // the wall time from the click until the dialog is idle again; the text of what went wrong, or
    // empty.
    std::string Check(UINT waitMs, double& cpu, double& wall)
    {
        bool waited = false;
        boxes.clear();
        Run(
            [&](check_battery_test::Dialog& d)
            {
                ::SetTimer(nullptr, 0, waitMs, &EndCheck);
                const double before = CpuSeconds();
                const auto start = std::chrono::steady_clock::now();
                // Returns when the station has ended the test.
                d.ClickDlgButton(IDC_CB_START);
                cpu = CpuSeconds() - before;
                wall = WallSince(start);
                waited = !d.IsTestRunning() && wall >= waitMs / 1000.0;
            },
            1);
        if (boxes != std::vector<std::string>{kCompleted})
            return boxes.empty() ? "the test did not run" : boxes.front();
        return waited ? std::string() : "the test ended before the station ended it";
    }

private:
    static void EndCheck(HWND, UINT, UINT_PTR id, DWORD)
    {
        ::KillTimer(nullptr, id);
        if (!self->station.EndBackupTimeCheck(0))
            std::fprintf(stderr, "no check was running at the end of the wait\n");
    }
};

// Times one iteration by the CPU the process used, and counts it in per cent of one core.
void Note(benchmark::State& state, double cpu, double wall)
{
    state.SetIterationTime(cpu);
    state.counters["cpu_s"] = cpu;
    state.counters["wall_s"] = wall;
    state.counters["cpu_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
}

// The check's one station request waiting 60 s for the station's end of the test.
void BM_CheckWaitCpu(benchmark::State& state)
{
    for (auto _ : state)
    {
        double cpu = 0;
        double wall = 0;
        const std::string failed = BatteryCheckWait::self->Check(kWaitMs, cpu, wall);
        if (!failed.empty())
            state.SkipWithError(failed.c_str());
        Note(state, cpu, wall);
    }
}
BENCHMARK(BM_CheckWaitCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

bool g_loopDone = false;
void EndLoop(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    g_loopDone = true;
}

// The program's message loop with nothing to do but the same connected station, for 60 s.
void BM_BareLoopCpu(benchmark::State& state)
{
    for (auto _ : state)
    {
        g_loopDone = false;
        ::SetTimer(nullptr, 0, kWaitMs, &EndLoop);
        const double before = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        MSG msg;
        while (!g_loopDone && ::GetMessage(&msg, nullptr, 0, 0) > 0)
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        Note(state, CpuSeconds() - before, WallSince(start));
    }
}
BENCHMARK(BM_BareLoopCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

TEST_F(BatteryCheckWait, Measures)
{
    ASSERT_NO_FATAL_FAILURE(Connect({kcBackupTimeTest, kcBackupTimeCheckConnected}, false));
    self = this;
    velk_bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    self = nullptr;
    const double wait = reporter.Median("BM_CheckWaitCpu/iterations:1/manual_time");
    const double bare = reporter.Median("BM_BareLoopCpu/iterations:1/manual_time");
    const double percent = 100.0 * wait / (kWaitMs / 1000.0);
    std::printf("the check's wait: %.3f%% of one core (goal under %.0f%%: %s)\n", percent, kGoalPercent,
                wait == 0                ? "not measured"
                : percent < kGoalPercent ? "met"
                                         : "NOT MET");
    if (wait > 0 && bare > 0)
        std::printf("ratio BM_CheckWaitCpu / BM_BareLoopCpu = %.2fx\n", wait / bare);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const int failed = RUN_ALL_TESTS();
    benchmark::Shutdown();
    return failed;
}
