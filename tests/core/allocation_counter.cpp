/*
 * Counts the program's heap allocations by replacing global operator new, to which the default
 * array form also forwards, before malloc serves them.
 */
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

// A size of zero asks for one byte, because malloc(0) may return null, which would pass for a
// failure.
[[gnu::noinline]] void* operator new(std::size_t size) {
  Core::AllocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
