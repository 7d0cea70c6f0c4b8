// GetCableConnections for every cable of the largest IDB (every unit kind the object manager builds,
// at instances 0 to 2, twelve TRUs each reaching cables on three ways) beside the facade reads it makes
// to find them, called directly in the same run: each cable's dependent main units and their five ways.
// And a radio unit's information text, which must stay under 50 ms.
#include "bench_ratios.h"
#include "object_model_setup.h"

#include "velk/objects/units/cable.h"
#include "velk/objects/units/radio_objects.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace
{

// Every TRU reaches cables on three of its ways, through the CDUs.
idb_builder::Bytes WithCableWays(const idb_builder::ImageRequest& request)
{
    std::vector<idb_builder::UnitWay> ways;
    for (int t = 0; t < 12; ++t)
    {
        const int c = t % 3;
        ways.push_back({1, t, 1, {{22, c}, {4, 0}, {55, c}, {4, 1}}});
        ways.push_back({1, t, 2, {{4, 1}, {61, c}, {4, 0}}});
        ways.push_back({1, t, 5, {{4, 0}, {27, c}, {4, 1}}});
    }
    struct Images : IdbTest
    {
        using IdbTest::WithWays;
    };
    return Images::WithWays(request, ways);
}

struct Setup : velk_bench::ObjectModel
{
    CArray<CBaseObject*> cables;

    Setup()
        : ObjectModel(
              "bench_cable_connections",
              [](const std::function<void(FuncType, int)>& add)
              {
                  add(FuncType(151), 3);
                  add(FuncType(153), 3);
              },
              WithCableWays)
    {
        manager->CreateObjects();
        manager->GetCableObjects(cables);
        const auto before = ErrorBytes();
        int named = 0;
        for (INT_PTR c = 0; c < cables.GetSize(); ++c)
        {
            CStringArray names, codes;
            CArray<DepWayID, DepWayID> found;
            static_cast<CCableObj*>(cables[c])->GetCableConnections(names, codes, found);
            named += names.GetSize() >= 4 ? 1 : 0;
        }
        if (ErrorBytes() != before)
            std::fprintf(stderr, "the connection lists raised errors: see %s/velk.err\n", folder.c_str());
        std::fprintf(stderr, "cables %d, %d of them named; radio units %d\n", int(cables.GetSize()), named,
                     manager->GetNoOfRU(FuncType(151)));
    }
    ~Setup() { manager->DeleteObjects(); }
};

Setup& Bench()
{
    static Setup setup;
    return setup;
}

void BM_CableConnections(benchmark::State& state)
{
    Setup& setup = Bench();
    for (auto _ : state)
        for (INT_PTR c = 0; c < setup.cables.GetSize(); ++c)
        {
            CStringArray names, codes;
            CArray<DepWayID, DepWayID> ways;
            static_cast<CCableObj*>(setup.cables[c])->GetCableConnections(names, codes, ways);
            benchmark::DoNotOptimize(names.GetSize() + ways.GetSize());
        }
}
BENCHMARK(BM_CableConnections)->Unit(benchmark::kMillisecond);

// What finding the cables asks the facade for, asked directly.
void BM_CableFacadeReads(benchmark::State& state)
{
    Setup& setup = Bench();
    CApp* const app = CObjectManager::GetApp();
    for (auto _ : state)
        for (INT_PTR c = 0; c < setup.cables.GetSize(); ++c)
        {
            auto* cable = static_cast<CCableObj*>(setup.cables[c]);
            FuncId function;
            cable->FirstFuncId(function);
            CArray<FuncId, FuncId> mains;
            app->GetDependentMainRU(function.funcType, function.instance, mains);
            for (INT_PTR m = 0; m < mains.GetSize(); ++m)
                for (BYTE way = 5; way >= 1; --way)
                {
                    CArray<FuncId, FuncId> chain;
                    app->GetDependencyWay(mains[m].funcType, mains[m].instance, way, chain);
                    benchmark::DoNotOptimize(chain.GetSize());
                }
        }
}
BENCHMARK(BM_CableFacadeReads)->Unit(benchmark::kMillisecond);

void BM_RadioUnitInfo(benchmark::State& state)
{
    Setup& setup = Bench();
    CRUS_Obj* rus = setup.manager->GetRUS_Obj(0);
    if (rus == nullptr)
    {
        state.SkipWithError("no radio unit object");
        return;
    }
    for (auto _ : state)
    {
        CString info;
        rus->GetInfo(info);
        benchmark::DoNotOptimize(info.GetLength());
    }
}
BENCHMARK(BM_RadioUnitInfo)->Unit(benchmark::kMillisecond);

} // namespace

VELK_BENCH_MAIN_WITH_RATIOS({"BM_CableConnections", "BM_CableFacadeReads", 2.0})
