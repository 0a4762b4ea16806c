/*
 * Replaces the global operator new and delete with malloc and free, so that every request through
 * them, failed ones included, raises one counter that callers read before and after a step.
 */
#include "alloc_counter.hpp"

#include <cstdlib>
#include <new>

namespace {
uint64_t gAllocations = 0;  // the benchmarks are single-threaded
}

namespace ff::bench {
uint64_t allocationCount() { return gAllocations; }
}  // namespace ff::bench

void* operator new(std::size_t size) {
  ++gAllocations;
  // malloc(0) may return null, which would pass for exhausted memory here, so an empty request
  // asks for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++gAllocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
