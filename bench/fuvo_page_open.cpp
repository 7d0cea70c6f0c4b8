// The radio page of the DXU cabinets with combining units over the largest station the content creates
// from its Fuvo list, offscreen (velk_test::LargestFuvoPlace). Timed:
// - BM_FuvoPageOpen: the page made in a sheet in a window of its own, its OnInitDialog (widgets,
//   layout, the cable rebuild, the internal radio ways and the end points), and its windows destroyed;
// - BM_FuvoUpdate: the cable rebuild of the open page (its Update);
// beside their anchors in the same run: the page's template made into a plain dialog in the same host
// (every open makes at least these windows), and the station reads the rebuild makes (every cable's
// connections and every cable's and feeder's dependency ways, unit by unit). Goal: both under 300 ms.
// The first open prints what the page drew and the errors it raised.
#include "bench_ratios.h"
#include "page_bench.h"
#include "station_bench.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/cable.h"
#include "velk/objects/units/ru_passive.h"
#include "velk/resources/radio_resources.h"
#include "velk/resources/velk_resources.h"
#include "velk/views/hw_fuvo_view.h"
#include "velk/views/view_module.h"

#include "platform/ui/property_sheet.h"
#include "pomu/pomu.h"
#include "test_support/created_idb.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace
{

// The station's IDB held in memory as a local IDB, and its objects.
struct Station
{
    std::string folder = velk_bench::StartStationLibraries("bench_fuvo_page_open");
    CObjectManager* manager = CObjectManager::Create(nullptr, nullptr, nullptr);
    bool held = false;

    Station()
    {
        const std::filesystem::path file = std::filesystem::path(folder) / "fuvo.cfg";
        pomu_init(nullptr);
        const int built = velk_test::BuildCreatedIdb(velk_test::LargestFuvoPlace(), file);
        pomu_exit();
        if (built != kPomuDone)
        {
            std::fprintf(stderr, "the content did not build configuration %d of the Fuvo list\n",
                         velk_test::kLargestFuvoConfiguration);
            return;
        }
        if (global_IDB->Open(file.c_str(), nullptr, false) != oms_kolm_result_ok)
        {
            std::fprintf(stderr, "the created IDB did not open\n");
            return;
        }
        global_state = static_cast<OMS_kolm_velk_state_type>(2); // local IDB
        manager->CreateObjects();
        manager->GetIDB_Obj()->SetRadioConfigType();
        manager->GetIDB_Obj()->SetRxMapInfo();
        velk::views::ViewModule().busy = [](int) {};
        held = true;
    }

    ~Station()
    {
        velk::views::ResetViewModule();
        delete manager;
        velk_bench::EndStation(folder);
    }
};

// Made at first use and ended before main returns, while the window layer's own statics still live.
std::unique_ptr<Station>& Held()
{
    static std::unique_ptr<Station> station;
    return station;
}

Station& Bench()
{
    if (!Held())
        Held() = std::make_unique<Station>();
    return *Held();
}

// The page in its sheet and host, open while this lives.
struct OpenPage
{
    velk_bench::CPageHost host;
    velk::ui::CPropertySheet sheet;
    CHW_Fuvo_View page;

    OpenPage()
    {
        host.Create();
        sheet.AddPage(&page);
        sheet.Create(&host, WS_CHILD | WS_VISIBLE);
    }
    ~OpenPage()
    {
        sheet.DestroyWindow();
        host.DestroyWindow();
    }
};

// What the page drew and whether its open raised errors: a page that drew few cables measures little.
void Report(OpenPage& open, std::uintmax_t errorsBefore, const Station& station)
{
    int cables = 0;
    for (const auto& [way, list] : open.page.Cables().Ways())
        cables += int(list->GetSize());
    int inside = 0;
    for (int n = 0; n < CHW_Fuvo_View::kInternalUnits; ++n)
        inside += int(open.page.InternalWidget(CHW_Fuvo_View::Internal(n)).GetRadioWays().GetSize());
    CArray<CBaseObject*> all;
    CObjectManager::Get()->GetAllObjects(all, false);
    std::fprintf(stderr,
                 "station objects: %d, radio configuration %d; the page drew %d cables and %d internal "
                 "radio ways, initialised: %s\n",
                 int(all.GetSize()), open.page.RadioConfigType(), cables, inside,
                 open.page.Initialised() ? "yes" : "no");
    velk_bench::ShowNewErrors(station.folder, errorsBefore, "the page's open");
}

void BM_FuvoPageOpen(benchmark::State& state)
{
    Station& station = Bench();
    if (!station.held)
    {
        state.SkipWithError("no station");
        return;
    }
    const std::uintmax_t errors = velk_bench::ErrorBytes(station.folder);
    bool reported = false;
    for (auto _ : state)
    {
        {
            OpenPage open;
            if (!reported)
            {
                state.PauseTiming();
                Report(open, errors, station);
                reported = true;
                state.ResumeTiming();
            }
        }
        velk_bench::SettleEvents();
    }
}
BENCHMARK(BM_FuvoPageOpen)->Unit(benchmark::kMillisecond);

void BM_FuvoTemplateFloor(benchmark::State& state)
{
    Bench();
    velk_bench::TemplateFloor(state, velk::resources::IDD_HW_FUVO_VIEW);
}
BENCHMARK(BM_FuvoTemplateFloor)->Unit(benchmark::kMillisecond);

void BM_FuvoUpdate(benchmark::State& state)
{
    if (!Bench().held)
    {
        state.SkipWithError("no station");
        return;
    }
    OpenPage open;
    for (auto _ : state)
        open.page.Update();
}
BENCHMARK(BM_FuvoUpdate)->Unit(benchmark::kMillisecond);

// The station reads of the rebuild: each cable's connections and name, and each cable's and feeder's
// dependent main units with the units of their ways.
void BM_FuvoCableReads(benchmark::State& state)
{
    if (!Bench().held)
    {
        state.SkipWithError("no station");
        return;
    }
    CObjectManager* manager = CObjectManager::Get();
    CApp* app = manager->GetApp();
    CArray<CBaseObject*> cables, feeders;
    manager->GetCableObjects(cables);
    manager->GetFeederObjects(feeders);
    const auto ways = [app](int funcType, int instance)
    {
        CArray<FuncId, const FuncId&> mains;
        CArray<DepWayID, const DepWayID&> mainWays;
        app->GetDependencyWaysForRU(FuncType(funcType), BYTE(instance), mains, mainWays);
        for (INT_PTR k = 0; k < mains.GetSize(); ++k)
        {
            CArray<FuncId, FuncId> units;
            app->GetDependencyWay(mains[k].funcType, mains[k].instance, BYTE(mainWays[k]), units);
            benchmark::DoNotOptimize(units.GetSize());
        }
    };
    for (auto _ : state)
    {
        for (INT_PTR c = 0; c < cables.GetSize(); ++c)
            if (auto* cable = dynamic_cast<CCableObj*>(cables[c]))
            {
                CStringArray names, codes;
                CArray<DepWayID, DepWayID> cableWays;
                cable->GetCableConnections(names, codes, cableWays);
                CString name;
                cable->GetName(name);
                ways(cable->GetFuncType(), cable->GetIndex());
            }
        for (INT_PTR f = 0; f < feeders.GetSize(); ++f)
            if (auto* feeder = dynamic_cast<CRU_PassiveObj*>(feeders[f]))
                ways(feeder->GetFuncType(), feeder->GetIndex());
    }
    state.counters["cables"] = double(cables.GetSize());
    state.counters["feeders"] = double(feeders.GetSize());
}
BENCHMARK(BM_FuvoCableReads)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    velk::resources::RegisterVelkResources();
    const int result = velk_bench::RunWithRatios(
        argc, argv,
        {{"BM_FuvoPageOpen", "BM_FuvoTemplateFloor", 0}, {"BM_FuvoUpdate", "BM_FuvoCableReads", 0}});
    Held().reset();
    return result;
}
