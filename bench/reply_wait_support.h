// What the reply-wait benchmarks share: how soon a reply posted by a link's thread ends a nested wait,
// and how much CPU a wait costs while nothing comes (it must sleep in the pump, not spin).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

namespace bench_support
{

inline double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// From the link thread's post to the end of the wait. `post` runs on a thread of its own once the wait
// has had time to block; `wait` runs the wait and answers whether the reply ended it.
template <class Post, class Wait> void PostToWaitEnd(benchmark::State& state, Post post, Wait wait)
{
    double worst = 0;
    std::vector<double> times;
    for (auto _ : state)
    {
        std::atomic<std::int64_t> postedAt{0};
        std::thread link(
            [&]
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(2)); // let the wait block first
                postedAt = std::chrono::steady_clock::now().time_since_epoch().count();
                post();
            });
        const bool ended = wait();
        const auto endedAt = std::chrono::steady_clock::now().time_since_epoch().count();
        link.join();
        if (!ended)
            state.SkipWithError("the wait did not end with the reply");
        const double seconds = static_cast<double>(endedAt - postedAt.load()) / 1e9;
        worst = std::max(worst, seconds);
        times.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_us"] = worst * 1e6;
    // On a busy machine the mean carries the thread's lost time slices; the median shows the wait.
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times.empty() ? 0 : times[times.size() / 2] * 1e6;
}

// A wait of 10 s with nothing to do; the counter is the CPU it used, in per cent of the wall time.
template <class Post, class Wait> void IdleWaitCpu(benchmark::State& state, Post post, Wait wait)
{
    for (auto _ : state)
    {
        std::thread link(
            [&]
            {
                std::this_thread::sleep_for(std::chrono::seconds(10));
                post();
            });
        const double cpuBefore = CpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        wait();
        const double cpu = CpuSeconds() - cpuBefore;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        link.join();
        state.counters["cpu_percent"] = 100.0 * cpu / wall;
    }
}

} // namespace bench_support
