// The terminal's memory with the largest station the content creates, offscreen, as a user gets there:
// a new process started as the terminal, which at its first idle builds the largest configuration of
// the Fuvo list (velk_test::LargestFuvoPlace) into the data folder as the Create IDB dialog's build
// does and opens it as the dialog then does, and reports its resident memory at the next idle, once the
// windows have taken the new station; beside a bare Qt program's resident memory at its first idle with
// one QMainWindow shown. Each is this program started again in a child role (terminal_child.h).
// Goal: within 1.5 times the bare program.
#include "pomu_bench_main.h"
#include "terminal_child.h"

#include "test_support/created_idb.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/operation/operation_manager.h"

#include "pomu/pomu.h"

#include <cstdio>

namespace
{

std::int64_t Resident()
{
    return static_cast<std::int64_t>(velk_bench::ResidentBytes());
}

// Builds and opens the station; the child ends with 4 when either fails.
void CreateLargestStation()
{
    CString path;
    COperationManager::Get()->GetVelk_Path(path);
    path += "config.cfg";
    if (velk_test::BuildCreatedIdb(velk_test::LargestFuvoPlace(), path.GetString()) != kPomuDone)
    {
        std::fprintf(stderr, "the content did not build configuration %d of the Fuvo list\n",
                     velk_test::kLargestFuvoConfiguration);
        std::_Exit(4);
    }
    if (CObjectManager::Get()->GetIDB_Obj()->Open(nullptr, path, 0, false, false, nullptr) != srOK)
    {
        std::fprintf(stderr, "the created IDB did not open\n");
        std::_Exit(4);
    }
}

// At the first idle the station is made; at the next one the memory is reported.
std::int64_t CreatedStationThenResident()
{
    static bool created = false;
    if (!created)
    {
        CreateLargestStation();
        created = true;
        return -1;
    }
    return Resident();
}

void Measure(benchmark::State& state, const char* role)
{
    double resident = 0;
    for (auto _ : state)
    {
        velk_bench::ChildAnswer answer;
        if (!velk_bench::StartChild(role, answer))
        {
            state.SkipWithError("the child did not start");
            break;
        }
        resident = static_cast<double>(answer.value);
    }
    state.counters["resident_MiB"] = resident / (1024.0 * 1024.0);
}

void BareQMainWindowProgram(benchmark::State& state)
{
    Measure(state, "bare");
}
BENCHMARK(BareQMainWindowProgram)->Unit(benchmark::kMillisecond)->Iterations(1);

void VelkWithLargestCreatedIdb(benchmark::State& state)
{
    Measure(state, "velk");
}
BENCHMARK(VelkWithLargestCreatedIdb)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return velk_bench::TerminalBenchMain(argc, argv, "velk-bench-memory", CreatedStationThenResident,
                                         Resident,
                                         {{"VelkWithLargestCreatedIdb/iterations:1",
                                           "BareQMainWindowProgram/iterations:1", 1.5, "resident_MiB"}});
}
