// CompareHW_AndIDB for the largest station (the largest test IDB with twelve TRXs, connected to the
// station simulator over the real TCP/IP link, the station reporting about 200 detected units) beside
// the detected-hardware read alone, in the same run: the comparison reads the hardware once, so the
// rest of its work should stay within three reads. It must also stay under 500 ms.
#include "bench_ratios.h"
#include "object_model_setup.h"

#include "kolm/protocol/kolm_transfer.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_tcp.h"
#include "velk/facade/app.h"
#include "velk/objects/station/station_objects.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace
{

constexpr std::size_t kDetectedUnits = 200;

// The image the station holds: the one the terminal held before it connected.
idb_builder::Bytes g_image;
idb_builder::Bytes KeptImage(const idb_builder::ImageRequest& request)
{
    g_image = idb_builder::Build(request).image;
    return g_image;
}

struct Setup : velk_bench::ObjectModel
{
    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> tcp;
    bool connected = false;

    Setup() : ObjectModel("bench_compare_hw_idb", {}, KeptImage)
    {
        model.SetImage(g_image);
        // The station reports the IDB's units, each a unit of its own, and as many again of the same
        // kinds beyond the IDB's instances (all but the main unit, whose count would stop the comparison
        // at once), up to the count asked.
        station_sim::StationData data;
        data.hardware.clear();
        data.frequencies.clear();
        for (const int pass : {0, 1})
            for (const FuncId& unit : units)
            {
                if (data.hardware.size() == kDetectedUnits)
                    break;
                if (pass == 1 && unit.funcType == ftDX)
                    continue;
                const int shift = pass == 0 ? 0 : unit.funcType == ftTRX ? 12 : 3;
                station_sim::DetectedUnit row;
                row.funcType = std::uint8_t(unit.funcType);
                row.unitIndex = std::uint8_t(unit.instance + shift);
                row.variantCode = 2;
                row.unitType = unit.funcType == ftDX ? "DXU" : unit.funcType == ftTRX ? "DTRU900" : "UNIT";
                row.productNumber = "PN 1";
                row.revision = "R1A";
                row.serialNumber = "S-" + std::to_string(data.hardware.size());
                row.shelf = 255;
                row.slot = 255;
                data.hardware.push_back(row);
                if (unit.funcType == ftTRX || unit.funcType == ftCDU)
                    data.frequencies.push_back({std::uint8_t(unit.funcType), row.unitIndex, 8});
            }
        model.SetData(data);
        model.SetCapabilities({14, 37});
        tcp = std::make_unique<station_sim::TcpStation>(model);
        setenv("VELK_TERMINAL_TYPE", "2", 1);
        RVELKIP_Connection record = velk_test::UseIpRoute(tcp->Port());
        kolm::SetAcceptedRadioUnitNames({});
        delete global_IDB;
        global_IDB = nullptr;
        global_state = static_cast<OMS_kolm_velk_state_type>(1);
        // Holding the IDB raised errors of its own (its writes): their quit must not end the connect's
        // waits.
        ClearErrorStatus();
        MSG quit;
        while (PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        {
        }
        ConnectResultType outcome = crProtocolError;
        const ServiceResult connect = CObjectManager::GetApp()->ConnectKolm(&record, outcome, 0);
        const OMS_kolm_result_type read = connect == srOK ? Kolm_ReadIDB() : oms_kolm_result_ok;
        connected = connect == srOK && outcome == crNoError && read == oms_kolm_result_ok;
        if (!connected)
        {
            std::fprintf(stderr, "the station did not connect (%d, outcome %d, read %d)\n", int(connect),
                         int(outcome), int(read));
            return;
        }
        manager->CreateObjects();
        CArray<DetectedRU_Info*> list;
        CArray<RUS_HW_Info, const RUS_HW_Info&> rus;
        AlarmPortConfiguration ports;
        manager->GetKolmObj()->GetDetectedRU_Info(list, rus, ports);
        CString text, info;
        const auto before = ErrorBytes();
        const ServiceResult result = manager->GetKolmObj()->CompareHW_AndIDB(0, text, info);
        if (ErrorBytes() != before)
            std::fprintf(stderr, "the comparison raised errors: see %s/velk.err\n", folder.c_str());
        std::fprintf(stderr, "detected units %d; comparison result %d, %d and %d characters\n",
                     int(list.GetSize()), int(result), text.GetLength(), info.GetLength());
        CKolm_Obj::DeleteDetectedRUs(list);
    }
};

// The set-up stays until the process ends: disconnecting at exit would stop the link after the
// threads' own state is gone. Only its folder is removed then.
struct FolderRemover
{
    std::string folder;
    ~FolderRemover()
    {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

Setup& Bench()
{
    static Setup* setup = new Setup;
    static FolderRemover remover{setup->folder};
    return *setup;
}

void BM_CompareHwAndIdb(benchmark::State& state)
{
    Setup& setup = Bench();
    if (!setup.connected)
    {
        state.SkipWithError("not connected");
        return;
    }
    CKolm_Obj* kolm = setup.manager->GetKolmObj();
    for (auto _ : state)
    {
        CString text, info;
        benchmark::DoNotOptimize(kolm->CompareHW_AndIDB(0, text, info));
        benchmark::DoNotOptimize(text.GetLength() + info.GetLength());
    }
}
BENCHMARK(BM_CompareHwAndIdb)->Unit(benchmark::kMillisecond)->UseRealTime();

// The detected-hardware read the comparison starts with, alone.
void BM_DetectedHardwareRead(benchmark::State& state)
{
    Setup& setup = Bench();
    if (!setup.connected)
    {
        state.SkipWithError("not connected");
        return;
    }
    CKolm_Obj* kolm = setup.manager->GetKolmObj();
    for (auto _ : state)
    {
        CArray<DetectedRU_Info*> list;
        CArray<RUS_HW_Info, const RUS_HW_Info&> rus;
        AlarmPortConfiguration ports;
        benchmark::DoNotOptimize(kolm->GetDetectedRU_Info(list, rus, ports));
        CKolm_Obj::DeleteDetectedRUs(list);
    }
}
BENCHMARK(BM_DetectedHardwareRead)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

VELK_BENCH_MAIN_WITH_RATIOS({"BM_CompareHwAndIdb/real_time", "BM_DetectedHardwareRead/real_time", 3.0})
