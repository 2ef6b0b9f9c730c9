#pragma once

#include <atomic>
#include <cstddef>

// Counts heap allocations made by the current thread while a ScopedAllocationCount lives.
// The test binary replaces the global operator new to feed it.
namespace AllocationCounter
{
    void begin() noexcept;
    std::size_t end() noexcept;

    struct Scope
    {
        Scope() noexcept   { begin(); }
        std::size_t count() noexcept { return end(); }
    };
}
