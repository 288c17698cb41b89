// Routes Bullet's own allocator (its aligned allocations and class-level operator new)
// through counting functions, so a benchmark can tell Bullet's share of the heap
// allocations apart. Include it from exactly one source file of a program linking Bullet.
#pragma once
#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>

namespace bench {
inline std::atomic<long> bulletAllocations{0};

inline void* CountBulletAlloc(std::size_t n) {
  bulletAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n);
}
inline void FreeBulletAlloc(void* p) { std::free(p); }

// Set before main, ahead of any Bullet object.
inline const bool bulletAllocatorRouted = (btAlignedAllocSetCustom(CountBulletAlloc, FreeBulletAlloc), true);
}  // namespace bench
