// The Maintenance popup as the frame builds it at each show over a station of the largest test IDB
// (some 400 objects): its rows from the operation manager's list and the enable query of every row over
// every object, beside a Qt menu of as many actions enabled by the same queries, in the same run.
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
#include <set>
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
    std::vector<int> commands; // the operations' command ids the popup asks about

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
        commands = frame->MenuOperationCommands(
            *frame->GetMenu()->GetSubMenu(kMaintenance + CMainFrame::GetMenuOffset()));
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

// The popup's floor: a Qt menu of as many actions, emptied and filled at each show, each enabled by the
// answers of the same enable queries the popup asks of the operation manager, all rows at once. What
// the popup adds is its own menu layer and the rows it takes from the operation list.
void BM_QMenuSameEnableQueries(benchmark::State& state)
{
    Setup& setup = Bench();
    COperationManager* const operations = COperationManager::Get();
    QMenu menu;
    for (auto _ : state)
    {
        std::set<int> enabled;
        operations->GetEnabledMenuCommands(setup.commands, enabled);
        menu.clear();
        for (int i = 0; i < setup.rows; ++i)
        {
            const bool on = !setup.commands.empty() &&
                            enabled.count(setup.commands[std::size_t(i) % setup.commands.size()]) != 0;
            menu.addAction(QStringLiteral("Maintenance operation %1...").arg(i))->setEnabled(on);
        }
        benchmark::DoNotOptimize(menu.actions().size());
    }
    state.counters["queried"] = double(setup.commands.size());
}
BENCHMARK(BM_QMenuSameEnableQueries)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    return velk_bench::RunWithRatios(argc, argv, {{"BM_MaintenancePopup", "BM_QMenuSameEnableQueries", 3.0}});
}
