// The station object's two places that dispatch messages while they work, beside a bare
// PostMessage-to-DispatchMessage round trip in the same run: how soon a report that another thread
// posts is handled during the MCTR configuration's wait (until the load returns) and during the
// event-monitor sweep over the managed objects (until the report's window procedure runs), and how
// much CPU the MCTR wait costs while no report comes for 10 s.
#include "bench/reply_wait_support.h"
#include "station_bench.h"

#include "platform/core/messages.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/tests/quil_client_double.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

namespace
{

constexpr UINT kPing = WM_USER + 1;
constexpr UINT kMctrReport = WM_USER + 2;
constexpr UINT kStamp = WM_USER + 3;

const char kReport[] = "TRX to MCTR Mapping: 0,1,-,-,-,-,-,-,-,-,-,-\n*0.1dBm: 410,420,-,-,-,-,-,-,-,-,-,-\n"
                       "mwatt: -,-,-,-,-,-,-,-,-,-,-,-";

std::int64_t Now()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

struct Bench
{
    std::string folder;
    CObjectManager* manager = nullptr;
    CKolm_Obj* kolm = nullptr;
    objects_test::QuilClientDouble quil;
    HWND window = nullptr;
    bool pinged = false;
    // The sweep's samples: from a stamp's post during a sweep to its handling, in the sweep or after it.
    std::atomic<bool> sweeping{false};
    std::vector<double> sweepSamples;

    static inline Bench* self = nullptr;
    static Bench& Get()
    {
        static Bench bench;
        return bench;
    }

    // The window's own messages come only once the bench is made; its creation's are the default's.
    static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (self == nullptr || message < WM_USER)
            return DefWindowProc(hwnd, message, wParam, lParam);
        Bench& bench = *self;
        switch (message)
        {
        case kPing:
            bench.pinged = true;
            return 0;
        case kMctrReport:
            // As the second link hands a report on: through the Quil facade to the object manager.
            CQuil_App::MonitorReport(bench.kolm, bench.kolm, "O16", kReport, srOK);
            return 0;
        case kStamp:
        {
            bench.sweepSamples.push_back(double(Now() - std::int64_t(lParam)) / 1e3);
            return 0;
        }
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
        }
    }

    Bench()
    {
        folder = velk_bench::StartStationLibraries("bench_station_waits");
        SetQuil_Client(&quil);
        manager = CObjectManager::Create(nullptr, nullptr, nullptr);
        velk_bench::HoldLargestIdb();
        // The helper's kind lookups run on an IDB object without an image, which refuses them: their
        // errors, and the quit the outermost frame asked for, are no part of the measurement.
        ClearErrorStatus();
        DropQuit();
        // Connected with the station's IDB: the managed objects are made, the allocation monitor is
        // offered and starts.
        global_state = static_cast<OMS_kolm_velk_state_type>(5);
        kolm = manager->GetKolmObj();
        quil.quilState = dstConnected;
        quil.scriptMonitors = true;
        quil.offered[""] = {"O16"};
        WNDCLASS wc{};
        wc.lpfnWndProc = &Bench::Proc;
        wc.lpszClassName = "Velk Station Waits Bench";
        RegisterClass(&wc);
        window =
            CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        const auto errorBytes = [this]
        {
            std::error_code ec;
            return std::filesystem::file_size(folder + "/velk.err", ec);
        };
        const auto before = errorBytes();
        manager->CreateObjects();
        if (errorBytes() != before || GetErrorStatus() != 0)
            std::fprintf(stderr, "building the objects raised errors: see %s/velk.err\n", folder.c_str());
        std::fprintf(stderr, "managed objects: %s, TRX controllers %d\n",
                     manager->GetSOCF_Obj() != nullptr ? "made" : "none", int(manager->GetNoOfRU(ftTRX)));
        self = this;
    }
    ~Bench()
    {
        self = nullptr;
        DestroyWindow(window);
        delete manager;
        SetQuil_Client(nullptr);
        velk_bench::EndStation(folder);
    }

    static void DropQuit()
    {
        MSG quit;
        PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }
    void Pump()
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
    }
    // One load that waits for the report. The monitor the last load started is stopped first (before
    // the report is posted), so that each load waits again.
    bool LoadWaits()
    {
        kolm->StopMonitor(kolm);
        Kolm_MCTR_Configuration out;
        kolm->LoadKolm_MCTR_Configuration(out, false, "O16");
        return out.value[25] == 2 && GetErrorStatus() == 0;
    }
};

void PostPing()
{
    PostMessage(Bench::Get().window, kPing, 0, 0);
}

bool DispatchUntilPinged()
{
    Bench& bench = Bench::Get();
    bench.pinged = false;
    // As the station object's waits take their messages (a quit asked for at the set-up stays with
    // GetMessage).
    const ULONGLONG deadline = GetTickCount64() + 1000;
    MSG msg;
    while (!bench.pinged && GetTickCount64() < deadline)
    {
        if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        else
            MsgWaitForMultipleObjectsEx(0, nullptr, 100, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    return bench.pinged;
}

void PostMctrReport()
{
    PostMessage(Bench::Get().window, kMctrReport, 0, 0);
}

bool MctrLoad()
{
    return Bench::Get().LoadWaits();
}

void BM_BarePostToDispatch(benchmark::State& state)
{
    bench_support::PostToWaitEnd(state, PostPing, DispatchUntilPinged);
}
BENCHMARK(BM_BarePostToDispatch)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_ReportEndsMctrWait(benchmark::State& state)
{
    bench_support::PostToWaitEnd(state, PostMctrReport, MctrLoad);
    Bench::Get().kolm->StopMonitor(Bench::Get().kolm);
}
BENCHMARK(BM_ReportEndsMctrWait)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

// A thread stamps a message every 50 us while a sweep runs; each stamp is a sample of how long a report
// posted during the sweep waits.
void BM_ReportDuringSweep(benchmark::State& state)
{
    Bench& bench = Bench::Get();
    bench.sweepSamples.clear();
    std::atomic<bool> stop{false};
    std::thread link(
        [&]
        {
            while (!stop)
            {
                if (bench.sweeping)
                    PostMessage(bench.window, kStamp, 0, LPARAM(Now()));
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        });
    int handle = 0;
    CArray<CString*> names;
    CString faultStatus = "FAULT_STATUS";
    names.Add(&faultStatus);
    long objects = 0;
    for (auto _ : state)
    {
        bench.sweeping = true;
        bench.kolm->StartEventMon(&handle, names, nullptr, nullptr);
        bench.sweeping = false;
        // What came in during the last object's start.
        bench.Pump();
        objects = CBaseObject::NoOfMonitors();
        bench.kolm->StopMonitor(&handle);
    }
    stop = true;
    link.join();
    bench.Pump();
    if (GetErrorStatus() != 0)
        state.SkipWithError("the sweep raised an error");
    std::vector<double>& samples = bench.sweepSamples;
    std::sort(samples.begin(), samples.end());
    const auto at = [&samples](double share)
    { return samples.empty() ? 0.0 : samples[size_t(share * double(samples.size() - 1))]; };
    state.counters["objects"] = double(objects);
    state.counters["samples"] = double(samples.size());
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["worst_us"] = at(1.0);
}
BENCHMARK(BM_ReportDuringSweep)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_MctrIdleWaitCpu(benchmark::State& state)
{
    bench_support::IdleWaitCpu(state, PostMctrReport, MctrLoad);
    Bench::Get().kolm->StopMonitor(Bench::Get().kolm);
}
BENCHMARK(BM_MctrIdleWaitCpu)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Made before the first measurement, so that no benchmark's time holds the set-up.
    Bench::Get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
