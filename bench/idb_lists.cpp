// The inventory list, the cable list and the configuration report of the largest station (the largest
// test IDB: every unit kind the object manager builds at instances 0 to 2, the main unit, twelve TRUs
// reaching cables on three ways, radio units with their MCTRs) beside opening that station's IDB file
// (Kolm_OpenIDB_File) in the same run. Each must stay within twice the open and under 200 ms.
#include "bench_ratios.h"
#include "object_model_setup.h"

#include "velk/objects/idb/idb_obj.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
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
        ways.push_back({1, t, 1, {{22, c}, {4, 0}, {55, c}, {4, 1}, {47, c}}});
        ways.push_back({1, t, 2, {{4, 1}, {61, c}, {4, 0}, {47, c}}});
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
    std::string image;
    std::string lists;

    Setup()
        : ObjectModel(
              "bench_idb_lists",
              [](const std::function<void(FuncType, int)>& add)
              {
                  add(FuncType(151), 3);
                  add(FuncType(153), 3);
              },
              WithCableWays)
    {
        image = folder + "/station.dbb";
        lists = folder + "/list.txt";
        std::filesystem::create_directories(folder);
        if (Kolm_SaveIDB(image.data(), oms_kolm_bool_true) != oms_kolm_result_ok)
            std::fprintf(stderr, "the station's IDB was not saved\n");
        manager->CreateObjects();
        CIDB_Obj* idb = manager->GetIDB_Obj();
        const auto before = ErrorBytes();
        const ServiceResult inventory = idb->SaveInventory(nullptr, lists.c_str());
        const auto inventoryBytes = std::filesystem::file_size(lists);
        const ServiceResult cables = idb->SaveCableList(nullptr, lists.c_str());
        const auto cableBytes = std::filesystem::file_size(lists);
        CString report;
        idb->GetCurrentConfigText(report);
        if (ErrorBytes() != before)
            std::fprintf(stderr, "the lists raised errors: see %s/velk.err\n", folder.c_str());
        std::fprintf(stderr, "inventory %d (%ju bytes), cable list %d (%ju bytes), report %d characters\n",
                     int(inventory), std::uintmax_t(inventoryBytes), int(cables), std::uintmax_t(cableBytes),
                     report.GetLength());
    }
    ~Setup() { manager->DeleteObjects(); }
};

Setup& Bench()
{
    static Setup setup;
    return setup;
}

void BM_OpenIDB_File(benchmark::State& state)
{
    Setup& setup = Bench();
    for (auto _ : state)
        if (Kolm_OpenIDB_File(setup.image.data(), 0, false) != oms_kolm_result_ok)
        {
            state.SkipWithError("the station's IDB did not open");
            return;
        }
}
BENCHMARK(BM_OpenIDB_File)->Unit(benchmark::kMillisecond);

void BM_InventoryList(benchmark::State& state)
{
    Setup& setup = Bench();
    for (auto _ : state)
        if (setup.manager->GetIDB_Obj()->SaveInventory(nullptr, setup.lists.c_str()) != srOK)
        {
            state.SkipWithError("the inventory list failed");
            return;
        }
}
BENCHMARK(BM_InventoryList)->Unit(benchmark::kMillisecond);

void BM_CableList(benchmark::State& state)
{
    Setup& setup = Bench();
    for (auto _ : state)
        if (setup.manager->GetIDB_Obj()->SaveCableList(nullptr, setup.lists.c_str()) != srOK)
        {
            state.SkipWithError("the cable list failed");
            return;
        }
}
BENCHMARK(BM_CableList)->Unit(benchmark::kMillisecond);

void BM_ConfigurationReport(benchmark::State& state)
{
    Setup& setup = Bench();
    for (auto _ : state)
    {
        CString report;
        setup.manager->GetIDB_Obj()->GetCurrentConfigText(report);
        benchmark::DoNotOptimize(report.GetLength());
    }
}
BENCHMARK(BM_ConfigurationReport)->Unit(benchmark::kMillisecond);

} // namespace

VELK_BENCH_MAIN_WITH_RATIOS({"BM_InventoryList", "BM_OpenIDB_File", 2.0},
                            {"BM_CableList", "BM_OpenIDB_File", 2.0},
                            {"BM_ConfigurationReport", "BM_OpenIDB_File", 2.0})
