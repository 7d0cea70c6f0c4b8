// CreateObjects for the largest IDB (every unit kind the object manager builds, at instances 0 to 2,
// and twelve TRXs) beside the facade reads it makes, called directly in the same run: each FuncType's
// two function lists and each unit's logical id and group. And one GetRU_Obj beside the two facade
// queries it makes (the main unit's RU type and the IDB revision).
#include "bench_ratios.h"

#include "station_bench.h"
#include "velk/facade/app.h"
#include "velk/objects/object_manager.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

struct Setup
{
    std::string folder;
    CObjectManager* manager = nullptr;
    std::vector<FuncType> funcTypes;
    std::vector<FuncId> units;

    Setup()
    {
        folder = velk_bench::StartStationLibraries("bench_object_build");
        // The manager first: starting the station library resets its IDB.
        manager = CObjectManager::Create(nullptr, nullptr, nullptr);
        velk_bench::HoldLargestIdb(&funcTypes, &units);
        // The benchmark is meaningless unless the whole build runs through.
        const auto errorBytes = [this]
        {
            std::error_code ec;
            return std::filesystem::file_size(folder + "/velk.err", ec);
        };
        const auto before = errorBytes();
        manager->CreateObjects();
        if (errorBytes() != before)
            std::fprintf(stderr, "building the objects raised errors: see %s/velk.err\n", folder.c_str());
        std::fprintf(stderr, "objects: main unit %d, TRUs %d, PSUs %d, cables of 22: %d\n",
                     manager->GetNoOfRU(ftDX), manager->GetNoOfRU(ftTRX), manager->GetNoOfRU(ftPSU),
                     manager->GetNoOfRU(ftCDU_TRU_RXA));
        manager->DeleteObjects();
    }

    ~Setup()
    {
        delete manager;
        velk_bench::EndStation(folder);
    }
};

Setup& Bench()
{
    static Setup setup;
    return setup;
}

void BM_CreateObjects(benchmark::State& state)
{
    Setup& setup = Bench();
    for (auto _ : state)
    {
        setup.manager->CreateObjects();
        state.PauseTiming();
        setup.manager->DeleteObjects();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateObjects)->Unit(benchmark::kMillisecond);

// What CreateObjects asks the facade for, asked directly.
void BM_FacadeReads(benchmark::State& state)
{
    Setup& setup = Bench();
    CApp* const app = CObjectManager::GetApp();
    for (auto _ : state)
    {
        for (const FuncType funcType : setup.funcTypes)
        {
            CArray<FuncId, FuncId> expected;
            CArray<FuncId, FuncId> prepared;
            app->GetFuncs(funcType, 3, expected, "");
            app->GetFuncs(funcType, 2, prepared, "");
            benchmark::DoNotOptimize(expected.GetSize() + prepared.GetSize());
        }
        for (const FuncId& unit : setup.units)
        {
            CString logicalId;
            CString group;
            app->GetLogicalId(unit.funcType, unit.instance, logicalId, "");
            app->GetRU_Group(unit.funcType, unit.instance, group);
            benchmark::DoNotOptimize(logicalId.GetLength() + group.GetLength());
        }
    }
}
BENCHMARK(BM_FacadeReads)->Unit(benchmark::kMillisecond);

void BM_GetRU_Obj(benchmark::State& state)
{
    Setup& setup = Bench();
    setup.manager->CreateObjects();
    for (auto _ : state)
        benchmark::DoNotOptimize(setup.manager->GetRU_Obj(ftPSU, 3));
    setup.manager->DeleteObjects();
}
BENCHMARK(BM_GetRU_Obj);

void BM_GetRU_ObjQueries(benchmark::State& state)
{
    Bench();
    CApp* const app = CObjectManager::GetApp();
    for (auto _ : state)
    {
        BYTE ruType = 0;
        app->GetRU_Type(ftDX, 0, ruType, "");
        benchmark::DoNotOptimize(ruType);
        benchmark::DoNotOptimize(app->GetStructRev());
    }
}
BENCHMARK(BM_GetRU_ObjQueries);

} // namespace

VELK_BENCH_MAIN_WITH_RATIOS({"BM_CreateObjects", "BM_FacadeReads", 2.0},
                            {"BM_GetRU_Obj", "BM_GetRU_ObjQueries", 2.0})
