// The Maintenance popup as the frame builds it at each show over a station of some 200 objects: its
// rows from the operation manager's list and the enable query of every row over every object, beside
// a Qt menu of as many fixed actions, filled and enabled in the same run.
#include "bench_ratios.h"

#include "general/error_handler.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"
#include "platform/ui/menu.h"
#include "platform/ui/win_app.h"
#include "velk/facade/monitor_manager_if.h"
#include "velk/facade/quil/quil_client_adapter.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/unit_class_table.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/main_frame_window.h"

#include "kolm/dbh/tests/idb_builder.h"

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

struct NoMonitors : IMonitorManager
{
    ServiceResult StartMonitor(const CString&, int, int, BYTE) override { return srOK; }
    ServiceResult StopMonitor(const CString&, int, BYTE, int) override { return srOK; }
    ServiceResult GetParameterNames(int, int, CArray<CString*>&) override { return srOK; }
    ServiceResult GetParameterInfo(const CString&, CString&) override { return srOK; }
    static IMonitorManager* Create(MonitorValueRptFunc, FaultMapRptFunc) { return new NoMonitors; }
    static void Report(unsigned short, OMS_kolm_result_type, unsigned char, char*) {}
};

struct Setup
{
    std::string folder;
    velk::ui::CWinApp app;
    CMainFrame* frame = nullptr;
    int rows = 0;

    Setup()
    {
        char pattern[] = "/tmp/bench_menu_popup_XXXXXX";
        folder = mkdtemp(pattern);
        setenv("VELK_CONFIG_DIR", (folder + "/user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (folder + "/machine").c_str(), 1);
        setenv("VELK_DATA_DIR", (folder + "/data").c_str(), 1);
        setenv("VELK_TERMINAL_TYPE", "0", 1);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        ErrorHandlerCreate(0, (folder + "/velk.err").c_str());
        InitGeneral();
        DllMain(reinterpret_cast<HINSTANCE>(1), DLL_PROCESS_ATTACH, nullptr);
        MonitorManagerBinding binding;
        binding.Create = NoMonitors::Create;
        binding.ReportMonitorValue = NoMonitors::Report;
        SetMonitorManagerBinding(binding);
        InstallQuilClient();
        velk::resources::RegisterVelkResources();

        frame = CMainFrame::Create(SW_HIDE);
        app.m_pMainWnd = frame;
        if (frame == nullptr || !frame->Init())
        {
            std::fprintf(stderr, "the main window did not start\n");
            return;
        }
        // Every unit kind the object manager builds, at instances 0 to 2, the main unit, twelve TRXs.
        idb_builder::ImageRequest request;
        int number[5] = {1, 1, 1, 1, 1};
        CDBH_IDB_Obj kinds;
        const auto add = [&](FuncType funcType, int instances)
        {
            int list = kinds.DBH_GetKindOfFunction(funcType);
            if (list == dbh_NoFunction)
                list = dbh_PassiveFunction;
            for (int i = 0; i < instances; ++i)
                request.units.push_back({list, number[list]++, funcType, BYTE(i)});
        };
        add(FuncType(0), 1);
        add(FuncType(1), 12);
        const CArray<UnitClassBinding>& classes = UnitClassBindings();
        for (INT_PTR i = 0; i < classes.GetSize(); ++i)
            if (classes[i].funcType < 256)
                add(classes[i].funcType, 3);
        global_IDB = new CDBH_IDB_Obj();
        const idb_builder::Bytes image = idb_builder::Build(request).image;
        global_IDB->DBH_PrepareWriteIDBX(DWORD(image.size()));
        for (size_t at = 0; at < image.size(); at += 60000)
            global_IDB->SetPacket(WORD(std::min<size_t>(60000, image.size() - at)), image.data() + at, false);
        if (global_IDB->DBH_WriteIDBX_Done() != oms_kolm_result_ok)
            std::fprintf(stderr, "the IDB did not load\n");
        global_state = static_cast<OMS_kolm_velk_state_type>(2); // local IDB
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
        delete global_IDB;
        global_IDB = nullptr;
        ErrorHandlerDelete();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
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
