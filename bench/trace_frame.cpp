// The cost of a trace frame: the same call traced and untraced, and a check that opening and closing
// a frame never allocates (every operator new of the program is counted).
#include "general/error_handler.h"
#include "general/trace.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

namespace
{

// Counted per thread, so that what the benchmark library allocates on its other threads while they
// start does not count against a frame.
thread_local long t_allocations = 0;

} // namespace

__attribute__((noinline)) void* operator new(std::size_t size)
{
    ++t_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

__attribute__((noinline)) void operator delete(void* p) noexcept
{
    std::free(p);
}

__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace
{

__attribute__((noinline)) int Untraced(int x)
{
    benchmark::DoNotOptimize(x);
    return x + 1;
}

__attribute__((noinline)) int Traced(int x)
{
    VELK_TRACE_FUNCTION("CBench::Traced()");
    benchmark::DoNotOptimize(x);
    VELK_RETURN(x + 1);
}

class Handler
{
public:
    Handler()
    {
        m_path =
            (std::filesystem::temp_directory_path() / ("velk_bench_" + std::to_string(getpid()) + ".err"))
                .string();
        ErrorHandlerCreate(0, m_path.c_str());
    }
    ~Handler()
    {
        ErrorHandlerDelete();
        std::filesystem::remove(m_path);
    }

private:
    std::string m_path;
};

template <int (*Call)(int)> void Run(benchmark::State& state)
{
    int x = 0;
    const long before = t_allocations;
    for (auto _ : state)
        x = Call(x);
    benchmark::DoNotOptimize(x);
    const long allocations = t_allocations - before;
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0)
        state.SkipWithError("a trace frame allocated on the heap");
}

void BM_Untraced(benchmark::State& state)
{
    Run<Untraced>(state);
}

void BM_Traced(benchmark::State& state)
{
    Run<Traced>(state);
}

void BM_TracedWithoutHandler(benchmark::State& state)
{
    ErrorHandlerDelete();
    Run<Traced>(state);
    ErrorHandlerCreate(0, "/dev/null");
}

BENCHMARK(BM_Untraced);
BENCHMARK(BM_Traced);
BENCHMARK(BM_TracedWithoutHandler);
// All threads share one level and one ring, as the process's threads do.
BENCHMARK(BM_Traced)->Threads(8)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    Handler handler;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
