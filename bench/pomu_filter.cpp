// The latency of one filter call per wanted parameter, as a Create-IDB dialog makes it at every choice,
// over the basic configurations the loaded content holds plus a list of generated rows (every site
// of one to three Bemi cabinets with each TRX configuration of the registry in its first sector), and
// the expert methods over the whole registry. The goal is under 5 ms per call.
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_filter.h"
#include "pomu/engine/config_registry.h"
#include "pomu/pomu.h"
#include "pomu/engine/pomu_context.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace
{

struct Content
{
    std::string folder;
    ConfigFilter filter{};
    std::vector<int> out = std::vector<int>(pomu::kFilterResultCapacity);

    Content()
    {
        char pattern[] = "/tmp/pomu_bench_XXXXXX";
        folder = mkdtemp(pattern);
        setenv("VELK_DATA_DIR", folder.c_str(), 1);
        pomu_init(nullptr);
        // Rows of every TRX configuration, so that a walk meets the registry's size in rows.
        const int cabinet = pomu::lookup_code_by_name(pomu::kTableCabinet, "Bemi");
        for (int table = pomu::kTableTrxFirst; table <= pomu::kTableTrx; ++table)
            for (const pomu::RegistryEntry& entry : *pomu::registry_list(table))
            {
                pomu::BasicConfigEntry row;
                ResetConfigDefineCodes(row.codes);
                row.codes.values[ConfigDefineCodes::build_method] = 0;
                row.codes.values[ConfigDefineCodes::transmission] = 2;
                row.codes.values[ConfigDefineCodes::master_cabinet_type] = 0;
                row.codes.values[ConfigDefineCodes::cabinets] = 1;
                row.codes.values[ConfigDefineCodes::cabinet_type] = cabinet;
                row.codes.values[ConfigDefineCodes::power_list] = 3;
                row.codes.values[ConfigDefineCodes::climate_list] = 6;
                row.codes.values[ConfigDefineCodes::trx_config] = entry.code;
                row.codes.values[ConfigDefineCodes::dbb_types] = 5;
                SetAntennaText(row.codes, "2");
                pomu::context().basic.entries.push_back(row);
            }
        std::fill(std::begin(filter.values), std::end(filter.values), -1);
        filter.values[ConfigFilter::transmission] = 2;
        filter.values[ConfigFilter::index] = 0;
        filter.values[ConfigFilter::master_cabinet_type] = 0;
        filter.values[ConfigFilter::dbb_type] = 0;
        std::memset(&filter.values[ConfigFilter::antenna_text], 0, 16);
        filter.values[ConfigFilter::cabinet_type] = cabinet;
        filter.values[ConfigFilter::power_system] = 3;
        filter.values[ConfigFilter::climate_system] = 6;
        filter.values[ConfigFilter::antenna_system_count] = 1;
        filter.values[ConfigFilter::antenna_system_count + 1] = 0;
        filter.values[ConfigFilter::antenna_system_count + 2] = 0;
        filter.values[ConfigFilter::cable_length] = 0;
    }
    ~Content()
    {
        pomu_exit();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        unsetenv("VELK_DATA_DIR");
    }
};

Content& Shared()
{
    static Content content;
    return content;
}

void BM_Filter(benchmark::State& state)
{
    Content& c = Shared();
    const int mode = static_cast<int>(state.range(0));
    const int wanted = static_cast<int>(state.range(1));
    int n = 0;
    for (auto _ : state)
    {
        ConfigFilter filter = c.filter; // the dialog builds a fresh record for every call
        void* result = c.out.data();
        n = pomu_filter_config_params(mode, wanted, &filter, 0, &result);
        benchmark::DoNotOptimize(n);
    }
    state.counters["rows"] = pomu::basic_config_count();
    state.counters["values"] = n;
}
BENCHMARK(BM_Filter)
    ->ArgsProduct({{0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 25}})
    ->ArgsProduct({{1, 2}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18}})
    ->Unit(benchmark::kMillisecond);

void BM_SeparateAndResults(benchmark::State& state)
{
    Content& c = Shared();
    int out[256];
    for (auto _ : state)
    {
        ConfigFilter filter = c.filter;
        benchmark::DoNotOptimize(
            pomu_filter_config_params_separate(static_cast<int>(state.range(0)), &filter, 0, 0));
        benchmark::DoNotOptimize(pomu_filter_config_params_int_result(8, out, 256, 0, 0));
    }
}
BENCHMARK(BM_SeparateAndResults)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_UpdateBasicConfig(benchmark::State& state)
{
    Content& c = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(pomu_filter_update_basic_config(&c.filter));
}
BENCHMARK(BM_UpdateBasicConfig)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
