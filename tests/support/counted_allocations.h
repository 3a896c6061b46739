// Counted allocations: a program linked with counted_allocations.cpp has
// every operator new and delete counted, so that a test can measure the most
// bytes that a piece of work held at once. Only test programs of their own
// link it: it replaces the global operator new.
#pragma once

#include <cstdint>

namespace velmora::testing {

// Bytes held through operator new now (as the allocator sized the blocks).
std::int64_t liveAllocatedBytes();

// The most bytes allocated at once since it was made, beyond what was held
// then.
class PeakMeter {
 public:
  PeakMeter();
  std::int64_t extra() const;

 private:
  std::int64_t base_;  // bytes held when the meter was made
};

}  // namespace velmora::testing
