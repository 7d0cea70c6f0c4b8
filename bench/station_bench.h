// What the benchmarks over a station's objects share: a folder of their own for the settings and the
// error file, the libraries started as the program starts them (the station monitor manager not
// measured), and the largest test IDB held in memory in the state "local IDB": every unit kind the
// object manager builds, at instances 0 to 2, the main unit and twelve TRXs.
#pragma once

#include "general/error_handler.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"
#include "velk/facade/monitor_manager_if.h"
#include "velk/facade/quil/quil_client_adapter.h"
#include "velk/objects/unit_class_table.h"

#include "test_support/idb_builder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace velk_bench
{

struct NoMonitors : IMonitorManager
{
    ServiceResult StartMonitor(const CString&, int, int, BYTE) override { return srOK; }
    ServiceResult StopMonitor(const CString&, int, BYTE, int) override { return srOK; }
    ServiceResult GetParameterNames(int, int, CArray<CString*>&) override { return srOK; }
    ServiceResult GetParameterInfo(const CString&, CString&) override { return srOK; }
    static IMonitorManager* Create(MonitorValueRptFunc, FaultMapRptFunc) { return new NoMonitors; }
    static void Report(unsigned short, OMS_kolm_result_type, unsigned char, char*) {}
};

// Answers the folder (removed by EndStation).
inline std::string StartStationLibraries(const char* name)
{
    std::string pattern = std::string("/tmp/") + name + "_XXXXXX";
    const std::string folder = mkdtemp(pattern.data());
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
    return folder;
}

// Adds `instances` units of a FuncType to the IDB being made.
using AddUnits = std::function<void(FuncType, int)>;

// Holds the largest IDB; the FuncTypes and units it has, when asked. `extra` adds units to the request
// (through the adder it is given); `image` makes the image of the request instead of the builder.
inline void
HoldLargestIdb(std::vector<FuncType>* funcTypes = nullptr, std::vector<FuncId>* units = nullptr,
               const std::function<void(const AddUnits& add)>& extra = {},
               const std::function<idb_builder::Bytes(const idb_builder::ImageRequest&)>& image = {})
{
    idb_builder::ImageRequest request;
    int number[5] = {1, 1, 1, 1, 1};
    const auto add = [&](FuncType funcType, int instances)
    {
        // The kind from the table alone: there is no IDB to ask yet. The types it leaves to the unit
        // DBs are made passive units.
        int list = CDBH_IDB_Obj::KindOfListedFunction(funcType);
        if (list == dbh_NoFunction)
            list = dbh_PassiveFunction;
        for (int i = 0; i < instances; ++i)
        {
            request.units.push_back({list, number[list]++, funcType, BYTE(i)});
            if (units != nullptr)
                units->push_back(FuncId{funcType, BYTE(i)});
        }
        if (funcTypes != nullptr)
            funcTypes->push_back(funcType);
    };
    add(ftDX, 1);
    add(ftTRX, 12);
    if (extra)
        extra(add);
    // A unit list of the test IDB holds no more than three units of a FuncType.
    const CArray<UnitClassBinding>& rows = UnitClassBindings();
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        if (rows[i].funcType < 256)
            add(rows[i].funcType, 3);
    // Starting the station library made an empty IDB object: the held one replaces it.
    delete global_IDB;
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

inline void EndStation(const std::string& folder)
{
    delete global_IDB;
    global_IDB = nullptr;
    ErrorHandlerDelete();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

} // namespace velk_bench
