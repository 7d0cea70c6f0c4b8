// The view bar's rebuild for a station of a Joka and a Gilu cabinet over the largest test IDB (its
// object page lists every object), then the first show of the Joka page (its window, its 116 buttons
// bound to the station's units), beside its floor in the same run: the same template made into a plain
// dialog. VELK_BENCH_REBUILDS=n runs n rebuilds and ends, for a leak check
// under LeakSanitizer.
#include "bench_ratios.h"

#include "platform/ui/dialog.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/resources.h"
#include "platform/ui/win_app.h"
#include "main_window_bench.h"
#include "page_bench.h"
#include "station_bench.h"
#include "velk/objects/object_manager.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/cabinet_resources.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/main_frame_window.h"
#include "velk/shell/view_manager.h"
#include "velk/views/cabinet/cabinetjoka_view.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{

// The Joka page's size, in dialog units, for its host.
constexpr short kJokaWidth = 447;
constexpr short kJokaHeight = 363;

void SetCabinetType(BYTE cabinet, int type)
{
    OMS_kolm_cabinet_info_3_0_type info;
    Kolm_GetCabinetInfo_3_0(cabinet, &info);
    info.cabinetType = BYTE(type);
    Kolm_SetCabinetInfo_3_0(cabinet, &info);
}

struct Setup
{
    std::string folder;
    velk::ui::CWinApp app;
    CMainFrame* frame = nullptr;
    int objects = 0;
    int pages = 0;

    Setup()
    {
        frame = velk_bench::StartMainWindow("bench_view_rebuild", app, folder);
        if (frame == nullptr)
            return;
        // Cabinet 0 a Joka, cabinet 1 a Gilu (the largest IDB has three cabinets).
        SetCabinetType(0, 48);
        SetCabinetType(1, 20);
        SetCabinetType(2, 20);
        CObjectManager::Get()->CreateObjects();
        COperationManager::Get()->Update();
        CArray<CBaseObject*> all;
        CObjectManager::Get()->GetAllObjects(all, false);
        objects = int(all.GetSize());
        Rebuild();
        pages = Manager()->GetNoOfViews();
        std::fprintf(stderr, "station objects: %d, pages: %d\n", objects, pages);
    }

    CViewManager* Manager() const { return frame->GetViewManager(); }
    void Rebuild() { Manager()->Rebuild(); }

    ~Setup()
    {
        if (frame != nullptr)
            frame->DestroyWindow();
        velk_bench::EndStation(folder);
    }
};

// Made at first use and ended before main returns, while the window layer's own statics still live.
std::unique_ptr<Setup>& Held()
{
    static std::unique_ptr<Setup> setup;
    return setup;
}

Setup& Bench()
{
    if (!Held())
        Held() = std::make_unique<Setup>();
    return *Held();
}

void BM_Rebuild(benchmark::State& state)
{
    Setup& setup = Bench();
    for (auto _ : state)
        setup.Rebuild();
    state.counters["objects"] = setup.objects;
    state.counters["pages"] = setup.pages;
}
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond);

// The Joka page as the view bar first shows it: its window made from the template in a sheet, its
// buttons initialised and bound to the station's units.
void BM_JokaFirstShow(benchmark::State& state)
{
    Bench();
    for (auto _ : state)
    {
        velk_bench::CPageHost host(kJokaWidth, kJokaHeight);
        host.Create();
        CCabinetJoka_View page(0);
        velk::ui::CPropertySheet sheet;
        sheet.AddPage(&page);
        sheet.Create(&host, WS_CHILD | WS_VISIBLE);
        benchmark::DoNotOptimize(page.GetWidgetArray().GetSize());
        sheet.DestroyWindow();
        host.DestroyWindow();
        velk_bench::SettleEvents();
    }
}
BENCHMARK(BM_JokaFirstShow)->Unit(benchmark::kMillisecond);

// The floor of the first show: the Joka template made into a plain dialog in the same host, its 116
// buttons made by the window layer from the same rows as the page makes them. Every first show of the
// page makes at least these windows; the page adds its sheet, the object buttons' own look and the
// binding to the station's units.
void BM_JokaTemplateFloor(benchmark::State& state)
{
    Bench();
    velk_bench::TemplateFloor(state, velk::resources::IDD_CABINET_JOKA, kJokaWidth, kJokaHeight);
}
BENCHMARK(BM_JokaTemplateFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    if (const char* rebuilds = std::getenv("VELK_BENCH_REBUILDS"))
    {
        const int count = std::atoi(rebuilds);
        for (int i = 0; i < count; ++i)
            Bench().Rebuild();
        Held().reset();
        return 0;
    }
    const int result =
        velk_bench::RunWithRatios(argc, argv, {{"BM_JokaFirstShow", "BM_JokaTemplateFloor", 2.0}});
    Held().reset();
    return result;
}
