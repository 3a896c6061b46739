// The one random source of the program: uniform 32-bit floats in [0, 1).
#pragma once

#include <cstdint>

namespace velmora {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // The next uniform number in [0, 1), as a 32-bit float.
  virtual float next() = 0;
};

// floor(t * n) + 1 for the next uniform t: a whole number from 1 to n.
// The product is taken in 64-bit floats, so n = 16777215 is exact.
int randomWhole(RandomSource& random, double n);

// The production source: a small fast generator seeded once from the clock.
class ClockRandom final : public RandomSource {
 public:
  explicit ClockRandom(std::uint32_t seed = 0) { reseed(seed); }
  void reseed(std::uint32_t seed);
  float next() override;

 private:
  std::uint64_t state_ = 0;
};

// Seconds since local midnight, the seed the program starts from.
std::uint32_t secondsSinceMidnight();

}  // namespace velmora
