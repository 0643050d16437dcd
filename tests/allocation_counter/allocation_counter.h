// Counts the allocations of the program, which replaces the global operator new with a counting one.
#pragma once

#include <atomic>
#include <cstddef>

namespace Core {

inline std::atomic<std::size_t> AllocationCount{0};

}  // namespace Core
