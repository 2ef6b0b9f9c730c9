/*
 * Replaces the global operator new and delete with malloc and free so that each allocation a
 * thread makes between begin() and end() is tallied; both the tally and the on switch are
 * thread_local, so allocations made by other threads never count towards a test's result.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
    thread_local bool counting = false;
    thread_local std::size_t allocations = 0;

    void* allocate (std::size_t size)
    {
        if (counting)
            ++allocations;

        // A zero-byte request still asks malloc for one byte, because operator new must return a
        // distinct non-null pointer.
        if (auto* p = std::malloc (size == 0 ? 1 : size))
            return p;

        throw std::bad_alloc();
    }
}

void AllocationCounter::begin() noexcept
{
    allocations = 0;
    counting = true;
}

std::size_t AllocationCounter::end() noexcept
{
    counting = false;
    return allocations;
}

// ThreadSanitizer's runtime owns operator new and delete, so under it nothing is counted
// (only the threaded stress test runs there).
#if ! VELTO_NO_ALLOCATION_COUNTING
void* operator new (std::size_t size)                                 { return allocate (size); }
void* operator new[] (std::size_t size)                               { return allocate (size); }
// The nothrow forms turn the bad_alloc thrown by allocate into a null return.
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { try { return allocate (size); } catch (...) { return nullptr; } }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { try { return allocate (size); } catch (...) { return nullptr; } }
void operator delete (void* p) noexcept                               { std::free (p); }
void operator delete[] (void* p) noexcept                             { std::free (p); }
void operator delete (void* p, std::size_t) noexcept                  { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept                { std::free (p); }
#endif
