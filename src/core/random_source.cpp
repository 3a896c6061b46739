#include "random_source.h"

#include <cmath>
#include <ctime>

namespace velmora {

int randomWhole(RandomSource& random, double n) {
  return static_cast<int>(std::floor(static_cast<double>(random.next()) * n)) + 1;
}

void ClockRandom::reseed(std::uint32_t seed) { state_ = seed; }

float ClockRandom::next() {
  // splitmix64: a 64-bit counter run through a strong mixing function.
  state_ += 0x9e3779b97f4a7c15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  // The top 24 bits give a float in [0, 1) exactly; it can never reach 1.
  return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

std::uint32_t secondsSinceMidnight() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<std::uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

}  // namespace velmora
