// The inventory list, the cable list and the configuration report of the largest station (the largest
// test IDB: every unit kind the object manager builds at instances 0 to 2, the main unit, twelve TRUs
// whose ways reach every cable, radio units with their MCTRs) beside opening that station's IDB file
// (Kolm_OpenIDB_File) in the same run. The inventory list and the report must stay within twice the
// open, the cable list within three times, and each under 200 ms.
#include "bench_ratios.h"
#include "object_model_setup.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/units/cable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace
{

// A list's bytes summed up (64-bit FNV-1a), printed with the set-up so that a change of the writers
// can be seen to keep each list byte for byte.
std::uint64_t FileDigest(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::uint64_t digest = 14695981039346656037ULL;
    for (std::istreambuf_iterator<char> c(in), end; c != end; ++c)
        digest = (digest ^ std::uint8_t(*c)) * 1099511628211ULL;
    return digest;
}

bool AmongCables(int funcType, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), funcType) != kinds.end();
}

// Every TRU reaches cables on three of its ways, through the CDUs; every other cable of the station
// lies on a fourth or fifth way of one of them, between two CDUs, so that each cable of the list has
// its two ends. The station holds no cable of the kinds no rule names by their ways (51 to 54, 58, 73,
// 74), nor CPRI cables (156, 157: named by the radio units' CPRI links, which this station lacks): the
// list would stop at the first of them.
idb_builder::Bytes WithCableWays(const idb_builder::ImageRequest& wanted)
{
    idb_builder::ImageRequest request = wanted;
    std::erase_if(request.units,
                  [](const idb_builder::Unit& unit) {
                      return AmongCables(int(unit.funcType), {51, 52, 53, 54, 58, 73, 74, 156, 157});
                  });
    std::vector<idb_builder::UnitWay> ways;
    for (int t = 0; t < 12; ++t)
    {
        const int c = t % 3;
        ways.push_back({1, t, 1, {{22, c}, {4, 0}, {55, c}, {4, 1}, {47, c}}});
        ways.push_back({1, t, 2, {{4, 1}, {61, c}, {4, 0}, {47, c}}});
        ways.push_back({1, t, 5, {{4, 0}, {27, c}, {4, 1}}});
    }
    std::vector<std::pair<int, int>> others;
    for (const idb_builder::Unit& unit : request.units)
        if (unit.kind == dbh_CableFunction && !AmongCables(int(unit.funcType), {22, 55, 61, 27}))
            others.emplace_back(int(unit.funcType), unit.instance);
    for (size_t k = 0; k < others.size(); ++k)
    {
        const int t = int(k % 12);
        const BYTE id = BYTE(k % 24 < 12 ? 3 : 4);
        idb_builder::UnitWay* way = nullptr;
        for (idb_builder::UnitWay& held : ways)
            if (held.instance == t && held.id == id)
                way = &held;
        if (way == nullptr)
            way = &ways.emplace_back(idb_builder::UnitWay{1, t, id, {{4, 0}}});
        way->units.push_back(others[k]);
        way->units.push_back({4, int(way->units.size() / 2 % 2)});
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
                  add(ftRUS, 3);
                  add(ftMCTR, 3);
                  // The antennas the TRUs' ways end in (no unit class of their own builds them).
                  add(ftANTENNA, 3);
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
        // The cable list stops at the first cable without its two ends: say which have none.
        CArray<CBaseObject*> cableObjects;
        manager->GetCableObjects(cableObjects);
        std::string unnamed;
        for (INT_PTR c = 0; c < cableObjects.GetSize(); ++c)
        {
            CStringArray names, codes;
            CArray<DepWayID, DepWayID> found;
            auto* cable = static_cast<CCableObj*>(cableObjects[c]);
            cable->GetCableConnections(names, codes, found);
            FuncId id;
            if (names.GetSize() < 4 && cable->FirstFuncId(id))
                unnamed += " " + std::to_string(int(id.funcType)) + ":" + std::to_string(int(id.instance));
        }
        std::fprintf(stderr, "cables %d, without their ends:%s\n", int(cableObjects.GetSize()),
                     unnamed.empty() ? " none" : unnamed.c_str());
        const ServiceResult inventory = idb->SaveInventory(nullptr, lists.c_str());
        const auto inventoryBytes = std::filesystem::file_size(lists);
        const std::uint64_t inventoryDigest = FileDigest(lists);
        const ServiceResult cables = idb->SaveCableList(nullptr, lists.c_str());
        const auto cableBytes = std::filesystem::file_size(lists);
        const std::uint64_t cableDigest = FileDigest(lists);
        CString report;
        idb->GetCurrentConfigText(report);
        if (ErrorBytes() != before)
            std::fprintf(stderr, "the lists raised errors: see %s/velk.err\n", folder.c_str());
        std::fprintf(stderr,
                     "inventory %d (%ju bytes, digest %016llx), cable list %d (%ju bytes, digest %016llx), "
                     "report %d characters\n",
                     int(inventory), std::uintmax_t(inventoryBytes),
                     static_cast<unsigned long long>(inventoryDigest), int(cables),
                     std::uintmax_t(cableBytes), static_cast<unsigned long long>(cableDigest),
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
                            {"BM_CableList", "BM_OpenIDB_File", 3.0},
                            {"BM_ConfigurationReport", "BM_OpenIDB_File", 2.0})
