// What the object-model benchmarks share: a fresh folder for the settings, data and error file, the
// general tables, the station library, the facade without station monitors and with the Quil client,
// the object manager, and the largest IDB (every unit kind the object manager builds at instances 0
// to 2, the main unit and twelve TRUs, and the units a benchmark adds) held in memory, local.
#pragma once

#include "general/error_handler.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"
#include "velk/facade/monitor_manager_if.h"
#include "velk/facade/quil/quil_client_adapter.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/unit_class_table.h"

#include "kolm/dbh/tests/idb_builder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace velk_bench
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

struct ObjectModel
{
    std::string folder;
    CObjectManager* manager = nullptr;
    std::vector<FuncType> funcTypes;
    std::vector<FuncId> units;

    // `extra` adds units to the request (through `add`); `image` makes the image of the request.
    explicit ObjectModel(
        const char* name,
        const std::function<void(const std::function<void(FuncType, int)>& add)>& extra = {},
        const std::function<idb_builder::Bytes(const idb_builder::ImageRequest&)>& image = {})
    {
        std::string pattern = std::string("/tmp/") + name + "_XXXXXX";
        folder = mkdtemp(pattern.data());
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
        if (extra)
            extra(add);
        // A unit list of the test IDB holds no more than three units of a FuncType.
        const CArray<UnitClassBinding>& rows = UnitClassBindings();
        for (INT_PTR i = 0; i < rows.GetSize(); ++i)
            if (rows[i].funcType < 256)
                add(rows[i].funcType, 3);
        global_IDB = new CDBH_IDB_Obj();
        const idb_builder::Bytes bytes = image ? image(request) : idb_builder::Build(request).image;
        global_IDB->DBH_PrepareWriteIDBX(DWORD(bytes.size()));
        for (size_t at = 0; at < bytes.size(); at += 60000)
            global_IDB->SetPacket(WORD(std::min<size_t>(60000, bytes.size() - at)), bytes.data() + at, false);
        const OMS_kolm_result_type loaded = global_IDB->DBH_WriteIDBX_Done();
        if (loaded != oms_kolm_result_ok)
            std::fprintf(stderr, "the IDB did not load: %d\n", int(loaded));
        global_state = static_cast<OMS_kolm_velk_state_type>(2); // local IDB
    }

    ~ObjectModel()
    {
        delete manager;
        delete global_IDB;
        global_IDB = nullptr;
        ErrorHandlerDelete();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // The size of the error file: a benchmark is meaningless when its subject raises errors.
    std::uintmax_t ErrorBytes() const
    {
        std::error_code ec;
        return std::filesystem::file_size(folder + "/velk.err", ec);
    }
};

} // namespace velk_bench
