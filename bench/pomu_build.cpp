// The station model's share of a build: the model reset that starts every build, and the largest
// cabinet hardware tables run into it (each row searched for from the first row of its bank).
#include "pomu/data/config_content.h"
#include "pomu/pomu.h"
#include "pomu/engine/station_model.h"

#include <benchmark/benchmark.h>

namespace
{

void BM_ResetModel(benchmark::State& state)
{
    pomu_init(nullptr);
    for (auto _ : state)
        pomu::reset_model();
    pomu_exit();
}
BENCHMARK(BM_ResetModel);

void BM_RunCabinetTable(benchmark::State& state, const char* site)
{
    pomu_init(nullptr);
    const int table = pomu::cabinet_table_id(site);
    for (auto _ : state)
    {
        state.PauseTiming();
        pomu::reset_model();
        pomu::set_cabinet_count(3);
        state.ResumeTiming();
        pomu::run_cabinet_table(table);
    }
    state.counters["rows"] = pomu::cabinet_table_rows(table);
    pomu_exit();
}
BENCHMARK_CAPTURE(BM_RunCabinetTable, Bemi, "Bemi");
BENCHMARK_CAPTURE(BM_RunCabinetTable, Jufe, "Jufe");

} // namespace

BENCHMARK_MAIN();
