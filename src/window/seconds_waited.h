// The seconds box (Text5): how many seconds Screen-Saver mode waits between
// shapes, 1 to 50. Typing only caps it from above (a box being typed into may
// pass through 0 or an empty text); entering Screen-Saver mode brings it into
// both bounds.
#pragma once

namespace velmora {

constexpr double kFewestSecondsWaited = 1;
constexpr double kMostSecondsWaited = 50;

// seconds brought into kFewestSecondsWaited..kMostSecondsWaited; a value
// inside is kept as it is.
constexpr double secondsWaitedWithinBounds(double seconds) {
  if (seconds < kFewestSecondsWaited) return kFewestSecondsWaited;
  if (seconds > kMostSecondsWaited) return kMostSecondsWaited;
  return seconds;
}

}  // namespace velmora
