// The terminal's start, offscreen, as a user starts it: a new process, from its start to the first idle
// of the message loop of the program's application object (the error file and the log, the automation
// endpoint, the managers, the main window with its bars, the view bar and the splash), beside a bare Qt
// program's start to the first idle with one QMainWindow shown. Each is this program started again in
// a child role, which reports the moment of its first idle through a pipe; settings, data files and the
// endpoint live in a folder of the run's own.
// Goal: within 2.5 times the bare program.
#include "terminal_child.h"

namespace
{

void Measure(benchmark::State& state, const char* role)
{
    for (auto _ : state)
    {
        velk_bench::ChildAnswer answer;
        if (!velk_bench::StartChild(role, answer))
        {
            state.SkipWithError("the child did not start");
            break;
        }
        state.SetIterationTime(static_cast<double>(answer.value - answer.started) / 1e9);
    }
}

void BareQMainWindowProgram(benchmark::State& state)
{
    Measure(state, "bare");
}
BENCHMARK(BareQMainWindowProgram)->Unit(benchmark::kMillisecond)->UseManualTime();

void VelkStartToFirstIdle(benchmark::State& state)
{
    Measure(state, "velk");
}
BENCHMARK(VelkStartToFirstIdle)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    return velk_bench::TerminalBenchMain(
        argc, argv, "velk-bench-start", velk_bench::Now, velk_bench::Now,
        {{"VelkStartToFirstIdle/manual_time", "BareQMainWindowProgram/manual_time", 2.5}});
}
