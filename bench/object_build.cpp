// CreateObjects for the largest IDB (every unit kind the object manager builds, at instances 0 to 2,
// and twelve TRXs) beside the facade reads it makes, called directly in the same run: each FuncType's
// two function lists and each unit's logical id and group. And one GetRU_Obj beside the two facade
// queries it makes (the main unit's RU type and the IDB revision).
#include "bench_ratios.h"

#include "general/error_handler.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"
#include "velk/facade/monitor_manager_if.h"
#include "velk/facade/quil/quil_client_adapter.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/unit_class_table.h"

#include "kolm/dbh/tests/idb_builder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// The station monitor manager is not measured here.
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
    CObjectManager* manager = nullptr;
    std::vector<FuncType> funcTypes;
    std::vector<FuncId> units;

    Setup()
    {
        char pattern[] = "/tmp/bench_object_build_XXXXXX";
        folder = mkdtemp(pattern);
        setenv("VELK_CONFIG_DIR", (folder + "/user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (folder + "/machine").c_str(), 1);
        setenv("VELK_DATA_DIR", (folder + "/data").c_str(), 1);
        setenv("VELK_TERMINAL_TYPE", "0", 1);
        ErrorHandlerCreate(0, (folder + "/velk.err").c_str());
        InitGeneral();
        DllMain(reinterpret_cast<HINSTANCE>(1), DLL_PROCESS_ATTACH, nullptr);
        MonitorManagerBinding binding;
        binding.Create = NoMonitors::Create;
        binding.ReportMonitorValue = NoMonitors::Report;
        SetMonitorManagerBinding(binding);
        InstallQuilClient();

        // The manager first: starting the station library resets its IDB.
        manager = CObjectManager::Create(nullptr, nullptr, nullptr);
        // Every FuncType of the unit-class table at instances 0 to 2 (a unit list of the test IDB holds
        // no more), the main unit, twelve TRXs.
        idb_builder::ImageRequest request;
        int number[5] = {1, 1, 1, 1, 1};
        CDBH_IDB_Obj kinds;
        const auto add = [&](FuncType funcType, int instances)
        {
            int list = kinds.DBH_GetKindOfFunction(funcType);
            if (list == dbh_NoFunction)
                list = dbh_PassiveFunction;
            for (int i = 0; i < instances; ++i)
            {
                request.units.push_back({list, number[list]++, funcType, BYTE(i)});
                units.push_back(FuncId{funcType, BYTE(i)});
            }
            funcTypes.push_back(funcType);
        };
        add(FuncType(0), 1);
        add(FuncType(1), 12);
        const CArray<UnitClassBinding>& rows = UnitClassBindings();
        for (INT_PTR i = 0; i < rows.GetSize(); ++i)
            if (rows[i].funcType < 256)
                add(rows[i].funcType, 3);
        global_IDB = new CDBH_IDB_Obj();
        const idb_builder::Bytes image = idb_builder::Build(request).image;
        global_IDB->DBH_PrepareWriteIDBX(DWORD(image.size()));
        for (size_t at = 0; at < image.size(); at += 60000)
            global_IDB->SetPacket(WORD(std::min<size_t>(60000, image.size() - at)), image.data() + at, false);
        const OMS_kolm_result_type loaded = global_IDB->DBH_WriteIDBX_Done();
        if (loaded != oms_kolm_result_ok)
            std::fprintf(stderr, "the IDB did not load: %d\n", int(loaded));
        global_state = static_cast<OMS_kolm_velk_state_type>(2); // local IDB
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
                     manager->GetNoOfRU(FuncType(0)), manager->GetNoOfRU(FuncType(1)),
                     manager->GetNoOfRU(FuncType(5)), manager->GetNoOfRU(FuncType(22)));
        manager->DeleteObjects();
    }

    ~Setup()
    {
        delete manager;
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
        benchmark::DoNotOptimize(setup.manager->GetRU_Obj(FuncType(5), 3));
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
        app->GetRU_Type(FuncType(0), 0, ruType, "");
        benchmark::DoNotOptimize(ruType);
        benchmark::DoNotOptimize(app->GetStructRev());
    }
}
BENCHMARK(BM_GetRU_ObjQueries);

} // namespace

VELK_BENCH_MAIN_WITH_RATIOS({"BM_CreateObjects", "BM_FacadeReads", 2.0},
                            {"BM_GetRU_Obj", "BM_GetRU_ObjQueries", 2.0})
