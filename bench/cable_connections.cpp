// GetCableConnections for every cable of the largest IDB (every unit kind the object manager builds,
// at instances 0 to 2, twelve TRUs each reaching cables on three ways) beside the facade reads it makes
// to find them, called directly in the same run: each cable's dependent main units and their five ways.
// And a radio unit's information text, which must stay under 50 ms.
#include "bench_ratios.h"
#include "object_model_setup.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/units/cable.h"
#include "velk/objects/units/radio_objects.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Where the image put the units the radio model renames: the main unit and the cabinets (list, number).
struct Placed
{
    int mainKind = 0, mainNumber = 0;
    std::vector<std::pair<int, int>> cabinets;
    std::vector<std::pair<int, int>> cabinetSubs;
};
Placed g_placed;

// Every cable of the IDB stands on a way of a TRU, between two CDUs, and on the TX way of an MCTR:
// the TRUs take the cables in turn, each way of a TRU (TX, RXA, RXB, PFWD, PREF) a share of them.
idb_builder::Bytes WithCableWays(const idb_builder::ImageRequest& request)
{
    std::vector<idb_builder::UnitWay> ways;
    std::vector<idb_builder::UnitWay> mctrWays;
    for (int t = 0; t < 12; ++t)
        for (BYTE way = 1; way <= 5; ++way)
            ways.push_back({1, t, way, {{4, 0}}});
    for (int m = 0; m < 3; ++m)
        mctrWays.push_back({153, m, 1, {{4, 0}}});
    int cables = 0;
    for (const idb_builder::Unit& unit : request.units)
    {
        if (unit.funcType == ftDX)
            g_placed.mainKind = unit.kind, g_placed.mainNumber = unit.number;
        if (unit.funcType == ftCABINET)
            g_placed.cabinets.emplace_back(unit.kind, unit.number);
        if (unit.funcType == ftCABINET_SUB)
            g_placed.cabinetSubs.emplace_back(unit.kind, unit.number);
        if (unit.kind != dbh_CableFunction)
            continue;
        idb_builder::UnitWay& way = ways[size_t(cables % int(ways.size()))];
        way.units.push_back({int(unit.funcType), unit.instance});
        way.units.push_back({4, int(way.units.size() / 2 % 3)});
        idb_builder::UnitWay& mctr = mctrWays[size_t(cables % 3)];
        mctr.units.push_back({int(unit.funcType), unit.instance});
        ++cables;
    }
    for (idb_builder::UnitWay& mctr : mctrWays)
    {
        mctr.units.push_back({47, mctr.instance});
        ways.push_back(mctr);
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
                  add(ftRUS, 3);
                  add(ftMCTR, 3);
                  add(ftREC, 1);
                  add(ftANTENNA, 3);
              },
              WithCableWays)
    {
        manager->CreateObjects();
        manager->GetCableObjects(cables);
        const auto before = ErrorBytes();
        int named = 0;
        std::string unnamed;
        for (INT_PTR c = 0; c < cables.GetSize(); ++c)
        {
            CStringArray names, codes;
            CArray<DepWayID, DepWayID> found;
            static_cast<CCableObj*>(cables[c])->GetCableConnections(names, codes, found);
            named += names.GetSize() >= 4 ? 1 : 0;
            if (names.GetSize() < 4)
            {
                FuncId function;
                static_cast<CCableObj*>(cables[c])->FirstFuncId(function);
                unnamed +=
                    " " + std::to_string(int(function.funcType)) + ":" + std::to_string(function.instance);
            }
        }
        if (ErrorBytes() != before)
        {
            // The error file goes with the folder at the end: its opening is shown here.
            std::fprintf(stderr, "the connection lists raised errors:\n");
            if (std::FILE* errors = std::fopen((folder + "/velk.err").c_str(), "rb"))
            {
                char text[65536] = {};
                std::fseek(errors, long(before), SEEK_SET);
                const size_t read = std::fread(text, 1, sizeof text - 1, errors);
                std::fclose(errors);
                std::fprintf(stderr, "%.*s\n", int(read), text);
            }
        }
        std::fprintf(stderr, "cables %d, %d of them named (not:%s)\n", int(cables.GetSize()), named,
                     unnamed.c_str());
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

// The same IDB with a digital unit (RU type 4) on a cabinet of type 48 as its main unit: its objects
// are radio units, not TRUs. Radio unit 0 carries the three MCTRs.
CRUS_Obj* RadioModel(Setup& setup)
{
    struct Images : IdbTest
    {
        using IdbTest::SetType;
    };
    setup.manager->DeleteObjects();
    Images::SetType(*global_IDB, g_placed.mainKind, g_placed.mainNumber, "DUG", 4);
    for (size_t n = 0; n < g_placed.cabinets.size(); ++n)
    {
        Images::SetType(*global_IDB, g_placed.cabinets[n].first, g_placed.cabinets[n].second, "CABINET", 0);
        OMS_kolm_cabinet_info_3_0_type info;
        Kolm_GetCabinetInfo_3_0(BYTE(n), &info);
        info.cabinetType = 48;
        Kolm_SetCabinetInfo_3_0(BYTE(n), &info);
    }
    // Where the cabinet sub-units stand, their names tell the cabinet type.
    const CString model = g_cabinetTypeConvTableObj.ID_ToGI_Text(48);
    for (const auto& [kind, number] : g_placed.cabinetSubs)
        Images::SetType(*global_IDB, kind, number, model.GetString(), 0);
    setup.manager->CreateObjects();
    // The cables of the first build went with it: the connection benchmarks take the new ones.
    setup.cables.RemoveAll();
    setup.manager->GetCableObjects(setup.cables);
    CRUS_Obj* rus = setup.manager->GetRUS_Obj(0);
    BYTE ruType = 0;
    CObjectManager::GetApp()->GetRU_Type(ftDX, 0, ruType, "");
    std::fprintf(stderr, "radio model: main unit RU type %d, cabinet type %d, radio units %d\n", int(ruType),
                 int(setup.manager->GetIDB_Obj()->GetCurrentCabinetType(0)), setup.manager->GetNoOfRU(ftRUS));
    if (rus == nullptr)
        return nullptr;
    CArray<FuncId, FuncId> functions;
    rus->GetFuncIdList(functions, ftNoUnit);
    if (functions.GetSize() == 1)
        for (BYTE m = 0; m < 3; ++m)
            rus->AddFuncId(ftMCTR, m);
    const auto before = setup.ErrorBytes();
    CString info;
    rus->GetInfo(info);
    std::fprintf(stderr, "radio unit 0: %d characters of information%s\n", info.GetLength(),
                 setup.ErrorBytes() != before ? ", with errors raised" : "");
    return rus;
}

void BM_RadioUnitInfo(benchmark::State& state)
{
    Setup& setup = Bench();
    static CRUS_Obj* const rus = RadioModel(setup);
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
