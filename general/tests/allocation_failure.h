// Running out of memory on purpose: while an OutOfMemory lives, every allocation of at least its
// size fails with std::bad_alloc, in the tests and in general alike, and smaller ones go on working.
#pragma once

#include <cstddef>

namespace velk_test
{

void FailAllocationsFrom(std::size_t bytes); // 0: none fails

struct OutOfMemory
{
    explicit OutOfMemory(std::size_t from) { FailAllocationsFrom(from); }
    ~OutOfMemory() { FailAllocationsFrom(0); }
    OutOfMemory(const OutOfMemory&) = delete;
    OutOfMemory& operator=(const OutOfMemory&) = delete;
};

} // namespace velk_test
