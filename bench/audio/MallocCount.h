// Counts heap allocations at the C allocator (malloc, calloc, realloc, the aligned
// forms), where operator new and SDL's own allocations all end up, per thread and in
// all. glibc only; include from exactly one source file of the program.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdlib>

extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);
extern "C" void* __libc_memalign(size_t, size_t);

namespace bench {
inline std::atomic<long> mallocs{0};
inline thread_local long threadMallocs = 0;
inline void CountMalloc() {
  mallocs.fetch_add(1, std::memory_order_relaxed);
  ++threadMallocs;
}
}  // namespace bench

extern "C" {
void* malloc(size_t n) {
  bench::CountMalloc();
  return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
  bench::CountMalloc();
  return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
  bench::CountMalloc();
  return __libc_realloc(p, n);
}
int posix_memalign(void** out, size_t alignment, size_t n) {
  bench::CountMalloc();
  *out = __libc_memalign(alignment, n);
  return *out ? 0 : 12;  // ENOMEM
}
void* aligned_alloc(size_t alignment, size_t n) {
  bench::CountMalloc();
  return __libc_memalign(alignment, n);
}
void* memalign(size_t alignment, size_t n) {
  bench::CountMalloc();
  return __libc_memalign(alignment, n);
}
}
