// The Maintenance popup as the frame builds it at each show over a station of the largest test IDB
// (some 400 objects): its rows from the operation manager's list and the enable query of every row over
// every object, beside a Qt menu of as many fixed actions, filled and enabled in the same run.
#include "bench_ratios.h"

#include "platform/ui/menu.h"
#include "platform/ui/win_app.h"
#include "main_window_bench.h"
#include "station_bench.h"
#include "velk/objects/object_manager.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/main_frame_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

constexpr int kMaintenance = 4;

struct Setup
{
    std::string folder;
    velk::ui::CWinApp app;
    CMainFrame* frame = nullptr;
    int rows = 0;

    Setup()
    {
        frame = velk_bench::StartMainWindow("bench_menu_popup", app, folder);
        if (frame == nullptr)
            return;
        CObjectManager::Get()->CreateObjects();
        COperationManager::Get()->Update();
        CArray<CBaseObject*> all;
        CObjectManager::Get()->GetAllObjects(all, false);
        rows = Open();
        std::fprintf(stderr, "station objects: %d, Maintenance rows: %d\n", int(all.GetSize()), rows);
    }

    // Builds the popup as its show does, with the enable query of every row; answers its rows.
    int Open()
    {
        velk::ui::CMenu* const bar = frame->GetMenu();
        const int at = kMaintenance + CMainFrame::GetMenuOffset();
        velk::ui::CMenu* const popup = bar->GetSubMenu(at);
        frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup->GetSafeHmenu()),
                           MAKELPARAM(at, FALSE));
        return static_cast<int>(popup->GetMenuItemCount());
    }

    ~Setup()
    {
        if (frame != nullptr)
            frame->DestroyWindow();
        velk_bench::EndStation(folder);
    }
};

Setup& Bench()
{
    static Setup setup;
    return setup;
}

void BM_MaintenancePopup(benchmark::State& state)
{
    Setup& setup = Bench();
    for (auto _ : state)
        benchmark::DoNotOptimize(setup.Open());
}
BENCHMARK(BM_MaintenancePopup)->Unit(benchmark::kMillisecond);

// A Qt menu of the same number of fixed actions, emptied, filled and enabled at each show.
void BM_QMenuFixedActions(benchmark::State& state)
{
    const int rows = Bench().rows;
    QMenu menu;
    for (auto _ : state)
    {
        menu.clear();
        for (int i = 0; i < rows; ++i)
            menu.addAction(QStringLiteral("Maintenance operation %1...").arg(i))->setEnabled(i % 3 != 0);
        benchmark::DoNotOptimize(menu.actions().size());
    }
}
BENCHMARK(BM_QMenuFixedActions)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    return velk_bench::RunWithRatios(argc, argv, {{"BM_MaintenancePopup", "BM_QMenuFixedActions", 3.0}});
}
