// The station reply wait: how soon a reply posted by the link's thread ends it, and how much CPU a
// wait costs while nothing comes (it must sleep in the pump, not spin).
#include "bench/kolm_reply_wait.h"
#include "bench/reply_wait_support.h"

#include <benchmark/benchmark.h>

namespace
{

void BM_ReplyEndsWait(benchmark::State& state)
{
    bench_kolm::StartLayer();
    bench_support::PostToWaitEnd(state, bench_kolm::PostReply, bench_kolm::WaitForReply);
    bench_kolm::StopLayer();
}
BENCHMARK(BM_ReplyEndsWait)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_BlockedWaitCpu(benchmark::State& state)
{
    bench_kolm::StartLayer();
    bench_support::IdleWaitCpu(state, bench_kolm::PostReply, bench_kolm::WaitForReply);
    bench_kolm::StopLayer();
}
BENCHMARK(BM_BlockedWaitCpu)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
