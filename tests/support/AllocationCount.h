#pragma once
#include <cstddef>

namespace test {
// Heap allocations made through the global operator new since the test program started.
std::size_t allocationCount();
}  // namespace test
