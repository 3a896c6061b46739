/*
 * Replaces the global operator new and delete so that every block comes from malloc and is counted
 * by its malloc_usable_size, in one atomic for bytes held now and one for the highest value seen.
 * liveAllocatedBytes reads the first. A PeakMeter sets the peak down to the current live count
 * when it is made, so its extra() is the rise above that base.
 */
#include "counted_allocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> liveBytes{0};  // bytes held through operator new now
std::atomic<std::int64_t> peakBytes{0};  // the most held since the last reset

void* countedAlloc(std::size_t n) {
  // A zero-byte request takes one byte, so each new still returns its own non-null block.
  void* p = std::malloc(n == 0 ? 1 : n);
  if (!p) throw std::bad_alloc();
  // Adding the usable size rather than n makes countedFree, which only has the pointer, subtract
  // exactly what was added.
  const std::int64_t live = liveBytes += static_cast<std::int64_t>(malloc_usable_size(p));
  std::int64_t peak = peakBytes.load();
  // Raises the peak to live unless another thread already stored a higher value; a failed
  // compare_exchange_weak reloads peak and the loop tests again.
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
  return p;
}
void countedFree(void* p) noexcept {
  if (!p) return;
  liveBytes -= static_cast<std::int64_t>(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

void* operator new(std::size_t n) { return countedAlloc(n); }
void* operator new[](std::size_t n) { return countedAlloc(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return countedAlloc(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p) noexcept { countedFree(p); }
void operator delete[](void* p) noexcept { countedFree(p); }
// The sized forms ignore the size and subtract the usable size, like the others.
void operator delete(void* p, std::size_t) noexcept { countedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { countedFree(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { countedFree(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { countedFree(p); }

namespace velmora::testing {

std::int64_t liveAllocatedBytes() { return liveBytes.load(); }

PeakMeter::PeakMeter() : base_(liveBytes.load()) { peakBytes = base_; }
std::int64_t PeakMeter::extra() const { return peakBytes.load() - base_; }

}  // namespace velmora::testing
