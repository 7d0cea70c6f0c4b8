// What the tests and the station simulator reach of the serial/PCM link layer beside its face: its
// timing, the line's frame counts and path, and the reset to the start state.
#pragma once

#include "outside/pls_ylda/pls_ylda.h"

#include <cstdint>

namespace velk::pls_ylda
{

constexpr unsigned kOpenRetryMs = 1000;
constexpr unsigned kCloseWaitMs = 3000;
constexpr unsigned long kNormalRate = 19200;
constexpr unsigned long kIncreasedRate = 115200;

struct LinkCounts
{
    std::uint64_t framesDropped = 0;  // bad check, oversize, aborted
    std::uint64_t framesIgnored = 0;  // sound, but of no link that could take it
    std::uint64_t framesReceived = 0; // sound frames
};
LinkCounts Counts();
// The tty the line runs on now; empty while it is closed.
const char* LinePath();

// Back to the start state for tests: the line closed, every link forgotten, nothing posted.
void ResetModule();

} // namespace velk::pls_ylda
