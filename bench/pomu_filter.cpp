// The latency of one filter call per wanted parameter, as a Create-IDB dialog makes it at every choice,
// over the basic configuration lists of the whole content (191,499 configurations), for a site of one
// cabinet of each of four types with large lists: Gavi (10,608 configurations of J and G), Buxe (7,987
// of K, G, F and XY, and again as Buxe/1), Fazo (7,802 of MA, repeated by seven other lists) and Jiru
// (4,489 of MG with their DBB types); and the expert methods over the whole registry. The goal is
// under 5 ms per call.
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

struct Site
{
    const char* cabinet;
    int transmission;
    int power;
    int climate;
};

// A choice each list offers: the first transmission, power and climate system of its template.
const Site kSites[] = {{"Gavi", 0, 24, 6}, {"Buxe", 0, 19, 8}, {"Fazo", 0, 28, 15}, {"Jiru", 0, 33, 21}};

struct Content
{
    std::string folder;
    std::vector<int> out = std::vector<int>(pomu::kFilterResultCapacity);

    Content()
    {
        char pattern[] = "/tmp/pomu_bench_XXXXXX";
        folder = mkdtemp(pattern);
        setenv("VELK_DATA_DIR", folder.c_str(), 1);
        pomu_init(nullptr);
    }
    ~Content()
    {
        pomu_exit();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        unsetenv("VELK_DATA_DIR");
    }

    static ConfigFilter Filter(const Site& site)
    {
        ConfigFilter filter;
        std::fill(std::begin(filter.values), std::end(filter.values), -1);
        filter.values[ConfigFilter::transmission] = site.transmission;
        filter.values[ConfigFilter::index] = 0;
        filter.values[ConfigFilter::master_cabinet_type] = 0;
        filter.values[ConfigFilter::dbb_type] = 0;
        std::memset(&filter.values[ConfigFilter::antenna_text], 0, 16);
        filter.values[ConfigFilter::cabinet_type] =
            pomu::lookup_code_by_name(pomu::kTableCabinet, site.cabinet);
        filter.values[ConfigFilter::power_system] = site.power;
        filter.values[ConfigFilter::climate_system] = site.climate;
        filter.values[ConfigFilter::antenna_system_count] = 1;
        filter.values[ConfigFilter::antenna_system_count + 1] = 0;
        filter.values[ConfigFilter::antenna_system_count + 2] = 0;
        filter.values[ConfigFilter::cable_length] = 0;
        return filter;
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
    const Site& site = kSites[state.range(0)];
    const int mode = static_cast<int>(state.range(1));
    const int wanted = static_cast<int>(state.range(2));
    const ConfigFilter chosen = Content::Filter(site);
    int n = 0;
    for (auto _ : state)
    {
        ConfigFilter filter = chosen; // the dialog builds a fresh record for every call
        void* result = c.out.data();
        n = pomu_filter_config_params(mode, wanted, &filter, 0, &result);
        benchmark::DoNotOptimize(n);
    }
    state.SetLabel(site.cabinet);
    state.counters["rows"] = pomu::basic_config_count();
    state.counters["values"] = n;
}

void FilterArguments(benchmark::internal::Benchmark* b)
{
    for (int site = 0; site < static_cast<int>(std::size(kSites)); ++site)
    {
        for (int wanted : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 25})
            b->Args({site, 0, wanted});
        for (int mode : {1, 2})
            for (int wanted : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18})
                b->Args({site, mode, wanted});
    }
}
BENCHMARK(BM_Filter)->Apply(FilterArguments)->Unit(benchmark::kMillisecond);

void BM_SeparateAndResults(benchmark::State& state)
{
    Shared();
    const ConfigFilter chosen = Content::Filter(kSites[0]);
    int out[256];
    for (auto _ : state)
    {
        ConfigFilter filter = chosen;
        benchmark::DoNotOptimize(
            pomu_filter_config_params_separate(static_cast<int>(state.range(0)), &filter, 0, 0));
        benchmark::DoNotOptimize(pomu_filter_config_params_int_result(8, out, 256, 0, 0));
    }
}
BENCHMARK(BM_SeparateAndResults)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_UpdateBasicConfig(benchmark::State& state)
{
    Shared();
    ConfigFilter filter = Content::Filter(kSites[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(pomu_filter_update_basic_config(&filter));
}
BENCHMARK(BM_UpdateBasicConfig)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
