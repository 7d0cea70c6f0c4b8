// A time-limited wait for a few descriptors (a socket, a pipe, a tty) that counts as an idle wait on
// the clock in force, so that under a virtual clock a time limit passes in a moment once nothing
// answers, and a real answer is never overtaken by a time-out fired meanwhile.
#pragma once

#include <cstdint>
#include <optional>
#include <poll.h>
#include <vector>

namespace velk
{

// Until one of `fds` is ready (their revents filled in) or the monotonic `deadline` passes (none:
// without limit). Answers poll's count of ready descriptors, or 0 at the deadline.
int PollUntil(std::vector<pollfd>& fds, std::optional<std::uint64_t> deadline);

// The deadline `milliseconds` from now on the clock in force.
std::uint64_t DeadlineAfter(std::uint64_t milliseconds);

} // namespace velk
