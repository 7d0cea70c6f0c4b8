// The first filter call of a process, as a Create-IDB dialog's first choice or the first Read IDB
// makes it: each repetition starts a fresh process (a fork of this one, which never starts the
// database itself), starts the database there untimed and times the first call alone, with the heap
// and the resident memory it adds. The goal: under 30 ms and 5 MiB. Beside it the first Create IDB of
// a process, of the oldest configuration, which the build's search reaches after every other one; its
// request is read from the lists untimed, which makes them (the templates copied, microseconds).
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_filter.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/idb_writer.h"
#include "pomu/engine/model_building.h"
#include "pomu/pomu.h"
#include "pomu_bench_main.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace
{

// Heap bytes in use, the blocks the allocator maps on their own (the large tables) included.
double HeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// What the child measured: seconds, heap bytes and resident bytes the first call added, its answer,
// and the seconds of the same call made again after it.
struct FirstCall
{
    double seconds = 0;
    double heap = 0;
    double resident = 0;
    int answer = 0;
    double later_seconds = 0;
};

// Times one call, with the heap and the resident memory it adds.
template <typename Call> FirstCall Measure(Call call)
{
    FirstCall measured;
    const double heap = HeapBytes();
    const double resident = velk_bench::ResidentBytes();
    const auto start = std::chrono::steady_clock::now();
    measured.answer = call();
    measured.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    measured.heap = HeapBytes() - heap;
    measured.resident = velk_bench::ResidentBytes() - resident;
    const auto again = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(call());
    measured.later_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - again).count();
    return measured;
}

// A Gavi cabinet's first transmission, power and climate system, as the dialog asks first.
FirstCall MeasureFirstCall()
{
    pomu_init(nullptr);
    ConfigFilter filter;
    std::fill(std::begin(filter.values), std::end(filter.values), -1);
    filter.values[ConfigFilter::transmission] = 0;
    filter.values[ConfigFilter::index] = 0;
    filter.values[ConfigFilter::master_cabinet_type] = 0;
    filter.values[ConfigFilter::dbb_type] = 0;
    std::memset(&filter.values[ConfigFilter::antenna_text], 0, 16);
    filter.values[ConfigFilter::cabinet_type] = pomu::lookup_code_by_name(pomu::kTableCabinet, "Gavi");
    filter.values[ConfigFilter::power_system] = 24;
    filter.values[ConfigFilter::climate_system] = 6;
    filter.values[ConfigFilter::antenna_system_count] = 1;
    filter.values[ConfigFilter::antenna_system_count + 1] = 0;
    filter.values[ConfigFilter::antenna_system_count + 2] = 0;
    filter.values[ConfigFilter::cable_length] = 0;
    std::vector<int> out(pomu::kFilterResultCapacity);
    void* result = out.data();
    return Measure([&] { return pomu_filter_config_params(0, 0, &filter, 0, &result); });
}

// The oldest configuration built into a text IDB, as the Create-IDB dialog asks for it.
FirstCall MeasureFirstBuild()
{
    pomu_init(nullptr);
    ConfigDefineCodes request = pomu::basic_config_at(pomu::basic_config_count() - 1).Expand();
    pomu::take_selection(request, request.values[ConfigDefineCodes::transmission]);
    request.values[ConfigDefineCodes::qorv_equipment] = 0;
    int band[12], keep_t[12];
    std::fill(std::begin(band), std::end(band), 16);
    std::fill(std::begin(keep_t), std::end(keep_t), 1);
    const std::string file = std::string(std::getenv("VELK_DATA_DIR")) + "/first.cfg";
    return Measure([&]
                   { return pomu_build_idb(&request, band, keep_t, file.c_str(), pomu::kStructRevCurrent); });
}

// Each iteration in a fresh process; `answered` tells a first call's answer that did the work asked.
void RunInFreshProcesses(benchmark::State& state, FirstCall (*measure)(), bool (*answered)(int answer))
{
    FirstCall last;
    for (auto _ : state)
    {
        int channel[2];
        if (pipe(channel) != 0)
        {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t child = fork();
        if (child == 0)
        {
            close(channel[0]);
            const FirstCall measured = measure();
            const bool written = write(channel[1], &measured, sizeof measured) == ssize_t(sizeof measured);
            _exit(written ? 0 : 1);
        }
        close(channel[1]);
        FirstCall measured;
        const bool read_whole =
            child > 0 && read(channel[0], &measured, sizeof measured) == ssize_t(sizeof measured);
        close(channel[0]);
        int status = 0;
        if (child > 0)
            waitpid(child, &status, 0);
        if (!read_whole)
        {
            state.SkipWithError("the fresh process measured nothing");
            return;
        }
        if (!answered(measured.answer))
        {
            state.SkipWithError("the first call failed");
            return;
        }
        state.SetIterationTime(measured.seconds);
        last = measured;
    }
    state.counters["heap_MiB"] = last.heap / (1024.0 * 1024.0);
    state.counters["resident_MiB"] = last.resident / (1024.0 * 1024.0);
    state.counters["later_ms"] = last.later_seconds * 1000.0;
}

void BM_FirstFilterCall(benchmark::State& state)
{
    RunInFreshProcesses(state, MeasureFirstCall, [](int types) { return types > 0; });
}
BENCHMARK(BM_FirstFilterCall)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_FirstBuildCall(benchmark::State& state)
{
    RunInFreshProcesses(state, MeasureFirstBuild, [](int result) { return result == kPomuDone; });
}
BENCHMARK(BM_FirstBuildCall)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return velk_bench::RunInOwnDataFolder(argc, argv);
}
