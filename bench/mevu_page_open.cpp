// The first show of the newer series' radio page over its largest station, offscreen: a DUG with six
// radio units on its six data ports, an MCTR in each, 24 TMAs and 24 antennas in six antenna systems,
// and 168 feeders in four chains of seven over each MCTR's seven radio ways: 300 cables with the
// DUG's. Timed: the page made in a sheet in a window of its own, its OnInitDialog (widgets, layout,
// the cable rebuild and the end points), and its windows destroyed. Goal: under 300 ms.
#include "bench_ratios.h"
#include "page_bench.h"
#include "station_bench.h"

#include "velk/facade/app.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/resources/velk_resources.h"
#include "velk/views/cable_page.h"
#include "velk/views/hw_mevu_view.h"
#include "velk/views/view_module.h"

#include "platform/ui/dialog.h"
#include "platform/ui/property_sheet.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr int kRadios = 6;
constexpr int kFeedersPerChain = 7;
// The feeders spread over the six feeder kinds.
constexpr int kFeederKinds[] = {ftFEED_RXA,     ftFEED_RXB, ftFEED_TXA_RXA,
                                ftFEED_TXB_RXB, ftFEED_TXA, ftFEED_TXB};
// The feeder chains of an MCTR by the ways they run on, each to its own TMA: TX, RXA and RXB share
// one, RXC and RXD have theirs, PFWD and PREF share the fourth.
const std::vector<BYTE> kChains[] = {{1, 2, 3}, {6}, {7}, {4, 5}};

struct Images : IdbTest
{
    using IdbTest::Load;
    using IdbTest::SetType;
    using IdbTest::WithWays;
};

// The station's IDB and the facade's records of its DUG, then its objects.
struct Station
{
    std::string folder = velk_bench::StartStationLibraries("bench_mevu_page_open");
    CObjectManager* manager = CObjectManager::Create(nullptr, nullptr, nullptr);
    int feeders = 0;

    Station()
    {
        idb_builder::ImageRequest request;
        request.bareRecords = false;
        request.rev = oms_kolm_struct_rev_55_0;
        int number[5] = {1, 1, 1, 1, 1};
        std::map<std::pair<int, int>, std::pair<int, int>> placed;
        const auto add = [&](int funcType, int instance)
        {
            int list = CDBH_IDB_Obj::KindOfListedFunction(FuncType(funcType));
            if (list == dbh_NoFunction)
                list = dbh_PassiveFunction;
            placed[{funcType, instance}] = {list, number[list]};
            request.units.push_back({list, number[list]++, FuncType(funcType), BYTE(instance)});
        };
        for (const auto& [funcType, instance] :
             std::vector<std::pair<int, int>>{{0, 0}, {7, 0}, {7, 1}, {152, 0}})
            add(funcType, instance);
        for (int n = 0; n < kRadios; ++n)
            for (int funcType : {int(ftRUS), int(ftMCTR), int(ftDUG_RUS)})
                add(funcType, n);
        for (int n = 0; n < 2 * kRadios; ++n)
        {
            add(ftALNA_A, n);
            add(ftALNA_B, n);
        }
        for (int n = 0; n < 4 * kRadios; ++n)
            add(ftANTENNA, n);
        // Each chain: seven feeders, then a TMA and its antenna. The passive list names its units by a
        // byte: 168 feeders, 24 TMAs and 24 antennas fit, and their 300 cables with the DUG's.
        std::vector<idb_builder::UnitWay> ways = {{0, 0, 7, {}}};
        std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters;
        for (int r = 0; r < kRadios; ++r)
            for (int k = 0; k < 4; ++k)
            {
                std::vector<std::pair<int, int>> chain;
                for (int f = 0; f < kFeedersPerChain; ++f, ++feeders)
                {
                    const int funcType = kFeederKinds[feeders % 6];
                    add(funcType, feeders / 6);
                    chain.emplace_back(funcType, feeders / 6);
                }
                chain.emplace_back(k % 2 == 0 ? ftALNA_A : ftALNA_B, 2 * r + k / 2);
                chain.emplace_back(ftANTENNA, 4 * r + k);
                for (BYTE way : kChains[k])
                    ways.push_back({ftMCTR, r, way, chain});
                parameters[{int(ftANTENNA), 4 * r + k}] = {{"RX0001", {BYTE('A' + r)}}};
            }
        delete global_IDB;
        global_IDB = new CDBH_IDB_Obj();
        if (Images::Load(*global_IDB, Images::WithWays(request, ways, {}, parameters)) != oms_kolm_result_ok)
            std::fprintf(stderr, "the IDB did not load\n");
        for (int cabinet = 0; cabinet < 2; ++cabinet)
        {
            const auto [kind, n] = placed.at({7, cabinet});
            Images::SetType(*global_IDB, kind, n, "CABINET", 0);
        }
        const auto name = [&](int funcType, int instance, const char* text, BYTE ruType)
        {
            const auto [kind, n] = placed.at({funcType, instance});
            Images::SetType(*global_IDB, kind, n, text, ruType);
        };
        name(0, 0, "DUG", 4);
        for (int r = 0; r < kRadios; ++r)
        {
            name(ftRUS, r, "RUS 01", 1);
            name(ftMCTR, r, "MCTR", 0);
        }
        for (int n = 0; n < 2 * kRadios; ++n)
        {
            name(ftALNA_A, n, "TMA_A", 0);
            name(ftALNA_B, n, "TMA_B", 0);
        }
        global_state = static_cast<OMS_kolm_velk_state_type>(2); // local IDB
        for (BYTE n = 0; n < 2; ++n)
        {
            OMS_kolm_cabinet_info_3_0_type info;
            Kolm_GetCabinetInfo_3_0(n, &info);
            info.cabinetType = 48;
            Kolm_SetCabinetInfo_3_0(n, &info);
        }
        CApp* app = manager->GetApp();
        // Radio unit n alone on DUG data port n.
        ConnectedUnits connected{};
        connected.noOfSlots = kRadios;
        CPRI_LinkArray links;
        for (int n = 0; n < kRadios; ++n)
        {
            connected.slots[n].noOfEntries = 1;
            connected.slots[n].entries[0] = {BYTE(206 + n), 206, BYTE(ftRUS), BYTE(n)};
            links.Add(CPRI_LinkData{n, 0, n, DWORD(206 + n)});
        }
        app->Kolm_SetConnectedUnits(ftREC, 0, connected);
        app->SetCPRILinkConfiguration(links);
        Cadidate_RI_Port_List_Data noCandidates;
        app->SetKolm_Cadidate_RI_Port_List(noCandidates);
        MFRing noRing{};
        app->SetMFRing(noRing);
        manager->CreateObjects();
        for (int n = 0; n < kRadios; ++n)
            if (CRU_Obj* radio = manager->GetRU_Obj(ftRUS, n))
                radio->AddFuncId(ftMCTR, n);
        velk::views::ViewModule().busy = [](int) {};
    }

    ~Station()
    {
        velk::views::ResetViewModule();
        delete manager;
        velk_bench::EndStation(folder);
    }
};

// How many cables the page drew and whether the show raised errors: a page that drew few cables
// measures nothing.
void Report(CHW_Mevu_View& page, std::uintmax_t errorsBefore, const Station& station)
{
    int cables = 0;
    for (const auto& [way, list] : page.Cables().Ways())
        cables += int(list->GetSize());
    std::fprintf(stderr, "the page drew %d cables of %d feeders and %d DUG cables\n", cables, station.feeders,
                 kRadios);
    velk_bench::ShowNewErrors(station.folder, errorsBefore, "the page's show");
}

void BM_MevuPageOpen(benchmark::State& state)
{
    Station station;
    const std::uintmax_t errors = velk_bench::ErrorBytes(station.folder);
    bool reported = false;
    for (auto _ : state)
    {
        velk_bench::CPageHost host;
        velk::ui::CPropertySheet sheet;
        CHW_Mevu_View page;
        host.Create();
        sheet.AddPage(&page);
        sheet.Create(&host, WS_CHILD | WS_VISIBLE);
        if (!reported)
        {
            state.PauseTiming();
            Report(page, errors, station);
            reported = true;
            state.ResumeTiming();
        }
        sheet.DestroyWindow();
        host.DestroyWindow();
        velk_bench::SettleEvents();
    }
}
BENCHMARK(BM_MevuPageOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    velk::resources::RegisterVelkResources();
    return velk_bench::RunWithRatios(argc, argv, {});
}
