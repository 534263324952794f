/*
 * Replaces global operator new and delete to add each block's usable size to a live total,
 * subtract it on release and track the highest total.
 */
#include "memory_peak.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void Counted(void* p) {
  const std::size_t now = live.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
  std::size_t high = peak.load(std::memory_order_relaxed);
  // A failed exchange reloads high, so the loop ends once the stored peak is at least now.
  while (now > high && !peak.compare_exchange_weak(high, now, std::memory_order_relaxed)) {
  }
}

void* Allocate(std::size_t size) {
  // malloc(0) may return null, which would pass for exhausted memory.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  Counted(p);
  return p;
}

void Release(void* p) {
  if (!p) return;
  // The size must be read while the block is still allocated.
  live.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

std::size_t LiveHeapBytes() { return live.load(); }
void ResetHeapPeak() { peak.store(live.load()); }
std::size_t HeapPeakBytes() { return peak.load(); }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
