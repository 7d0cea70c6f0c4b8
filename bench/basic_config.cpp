// Decoding every basic configuration through every getter of CBasicConfig_Info, as the hardware
// views and the create-IDB lists do for a whole station: each getter looks the name up afresh.
#include "general/basic_config_info.h"
#include "general/conv_tables.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

// Built once, on the first call, and kept until the program ends, so the returned reference stays
// valid.
const std::vector<BasicConfigType>& AllIds()
{
    static const std::vector<BasicConfigType> ids = []
    {
        // Has to stay ahead of the table reads below, which take the row count and then turn each
        // row index into its id.
        InitGeneral();
        std::vector<BasicConfigType> all;
        const int size = g_basicConfigTypeConvTableObj.GetSize(allRows);
        for (int i = 0; i < size; ++i)
            all.push_back(static_cast<BasicConfigType>(g_basicConfigTypeConvTableObj.IndexToID(i)));
        return all;
    }();
    return ids;
}

void BM_DecodeAllIdsThroughEveryGetter(benchmark::State& state)
{
    // Fetched before the timed loop, so the one-off set-up inside AllIds is not measured.
    const std::vector<BasicConfigType>& ids = AllIds();
    const CString cabinet = "DokaV2";
    for (auto _ : state)
    {
        // Constructed anew in each iteration, so its construction counts in the measured time.
        CBasicConfig_Info info;
        for (const BasicConfigType& id : ids)
        {
            benchmark::DoNotOptimize(info.GetCDU(id));
            benchmark::DoNotOptimize(info.GetFrequency(id));
            benchmark::DoNotOptimize(info.GetDuplexer(id));
            benchmark::DoNotOptimize(info.GetTMA(id));
            benchmark::DoNotOptimize(info.GetTX_Combining(id, cabinet));
            benchmark::DoNotOptimize(info.GetRX_AntSharing(id));
            benchmark::DoNotOptimize(info.GetRX_Diversity(id));
            benchmark::DoNotOptimize(info.GetMaxNrTRX(id));
            benchmark::DoNotOptimize(info.GetMaxNrAntennas(id));
            benchmark::DoNotOptimize(info.GetRBBCascIntern(id));
            benchmark::DoNotOptimize(info.GetRing(id));
            benchmark::DoNotOptimize(info.GetSplitter(id));
        }
    }
    // One item is one id taken through all twelve getters: 10 iterations over 50 ids give 500.
    const double decoded = static_cast<double>(state.iterations()) * static_cast<double>(ids.size());
    state.SetItemsProcessed(static_cast<int64_t>(decoded));
    // kIsRate divides by the elapsed CPU time and kInvert flips the result into seconds per id:
    // 500 ids in 0.02 s show as 40 us.
    state.counters["time_per_id"] =
        benchmark::Counter(decoded, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DecodeAllIdsThroughEveryGetter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
