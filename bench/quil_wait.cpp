// The Quil link's wait beside the station link's, in one run: how soon a reply that the link's thread
// posts ends StartWaitLoop, and how much CPU an idle wait of 10 s costs.
#include "bench/kolm_reply_wait.h"
#include "bench/quil_session.h"
#include "bench/reply_wait_support.h"
#include "general/link_ind_blocks.h"
#include "quil_client/internal/quil_com.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace
{

const char kCompletion[] = "C:Ok\r\n";

using bench_quil::StartSession;

// Any thread: a completion on link 1, as the link posts it.
void PostCompletion()
{
    velk::PostDataInd(CQuil_Com::m_hWnd, CQuil_Com::m_udataIndMsg, 1,
                      reinterpret_cast<const unsigned char*>(kCompletion), std::strlen(kCompletion));
}

bool WaitForCompletion()
{
    return CQuil_Com::StartWaitLoop(false) == srOK;
}

void BM_KolmReplyEndsWait(benchmark::State& state)
{
    bench_kolm::StartLayer();
    bench_support::PostToWaitEnd(state, bench_kolm::PostReply, bench_kolm::WaitForReply);
    bench_kolm::StopLayer();
}
BENCHMARK(BM_KolmReplyEndsWait)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_QuilReplyEndsWait(benchmark::State& state)
{
    StartSession();
    bench_support::PostToWaitEnd(state, PostCompletion, WaitForCompletion);
    ResetQuilClientModule();
}
BENCHMARK(BM_QuilReplyEndsWait)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_QuilIdleWaitCpu(benchmark::State& state)
{
    StartSession();
    bench_support::IdleWaitCpu(state, PostCompletion, WaitForCompletion);
    ResetQuilClientModule();
}
BENCHMARK(BM_QuilIdleWaitCpu)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
