#include "platform/core/win_handles.h"

#include <atomic>

namespace velk
{

std::uintptr_t NewHandleValue() noexcept
{
    // Steps of four, as the system's own handles go, so that a value never looks like a small integer
    // that a caller might have passed by mistake.
    static std::atomic<std::uintptr_t> next{0x1000};
    return next.fetch_add(4, std::memory_order_relaxed);
}

} // namespace velk
