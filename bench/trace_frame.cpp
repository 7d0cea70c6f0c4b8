// The cost of a trace frame: the same call traced and untraced, beside the floor of the frame's design
// (below), and a check that opening and closing a frame never allocates (every operator new of the
// program is counted).
#include "bench_ratios.h"
#include "general/error_handler.h"
#include "general/trace.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <cstdint>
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

// The floor of the design: the least a frame must do, written out in line here with nothing else. The
// level goes up and down in one atomic step each; an Entering and a Leaving entry each take a slot of
// a ring laid out as the handler's, in one atomic step, and fill it with relaxed stores.
namespace design_floor
{

struct alignas(64) Slot
{
    std::atomic<int> kind{0};
    std::atomic<const char*> sourceFile{nullptr};
    std::atomic<int> line{0};
    std::atomic<std::uint64_t> text[26] = {};
    std::atomic<const char*> functionName{nullptr};
    std::atomic<int> level{0};
};

Slot g_ring[100];
alignas(64) std::atomic<int> g_level{0};
alignas(64) std::atomic<std::uint64_t> g_position{0};

class Frame
{
public:
    Frame(const char* sourceFile, int line, const char* functionName) : m_sourceFile(sourceFile), m_line(line)
    {
        const int level = g_level.fetch_add(1, std::memory_order_relaxed);
        Slot& slot = g_ring[g_position.fetch_add(1, std::memory_order_relaxed) % 100];
        slot.kind.store(5, std::memory_order_relaxed);
        slot.sourceFile.store(sourceFile, std::memory_order_relaxed);
        slot.line.store(line, std::memory_order_relaxed);
        slot.functionName.store(functionName, std::memory_order_relaxed);
        slot.level.store(level, std::memory_order_relaxed);
    }
    ~Frame()
    {
        const int level = g_level.fetch_sub(1, std::memory_order_relaxed);
        Slot& slot = g_ring[g_position.fetch_add(1, std::memory_order_relaxed) % 100];
        slot.kind.store(6, std::memory_order_relaxed);
        slot.sourceFile.store(m_sourceFile, std::memory_order_relaxed);
        slot.line.store(m_line, std::memory_order_relaxed);
        slot.level.store(level, std::memory_order_relaxed);
    }

private:
    const char* m_sourceFile;
    int m_line;
};

} // namespace design_floor

__attribute__((noinline)) int AtTheFloor(int x)
{
    design_floor::Frame frame(VELK_SOURCE_FILE, __LINE__, "CBench::Traced()");
    benchmark::DoNotOptimize(x);
    return x + 1;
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

void BM_FrameFloor(benchmark::State& state)
{
    Run<AtTheFloor>(state);
}

void BM_TracedWithoutHandler(benchmark::State& state)
{
    ErrorHandlerDelete();
    Run<Traced>(state);
    ErrorHandlerCreate(0, "/dev/null");
}

BENCHMARK(BM_Untraced);
BENCHMARK(BM_FrameFloor);
BENCHMARK(BM_Traced);
BENCHMARK(BM_TracedWithoutHandler);
// All threads share one level and one ring, as the process's threads do.
BENCHMARK(BM_FrameFloor)->Threads(8)->UseRealTime();
BENCHMARK(BM_Traced)->Threads(8)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    Handler handler;
    return velk_bench::RunWithRatios(
        argc, argv,
        {{"BM_Traced", "BM_FrameFloor", 1.2},
         {"BM_Traced/real_time/threads:8", "BM_FrameFloor/real_time/threads:8", 2.0},
         {"BM_TracedWithoutHandler", "BM_Untraced", 0}});
}
