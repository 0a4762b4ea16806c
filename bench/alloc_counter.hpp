#pragma once
// Counts heap allocations made by the whole program (the benchmarks replace operator new).
#include <cstdint>

namespace ff::bench {
uint64_t allocationCount();
}
