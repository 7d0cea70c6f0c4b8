// The test program's operator new: plain malloc, except that it fails on request.
#include "allocation_failure.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{

std::atomic<size_t> g_failAllocationsFrom{0};

void* Allocate(size_t size)
{
    const size_t from = g_failAllocationsFrom.load(std::memory_order_relaxed);
    if (from != 0 && size >= from)
        throw std::bad_alloc();
    if (void* p = std::malloc(size != 0 ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

void velk_test::FailAllocationsFrom(size_t bytes)
{
    g_failAllocationsFrom.store(bytes, std::memory_order_relaxed);
}

// The replacements stand for the whole program, so general's allocations come here too.
void* operator new(size_t size)
{
    return Allocate(size);
}
void* operator new[](size_t size)
{
    return Allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return Allocate(size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
