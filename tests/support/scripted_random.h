// A random source that plays back scripted numbers, so that a test can
// assert exact values.
//  1. next() hands out the queued numbers in order and counts every draw.
//  2. Once the queue has run dry it goes on with a seeded ClockRandom, if
//     fallBackTo() was called; without one it throws, so that no loop spins
//     on a made-up value and the test fails loudly with the number of draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

#include "random_source.h"

namespace velmora::testing {

class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<float> numbers) : queue_(numbers) {}

  void push(std::initializer_list<float> numbers) { queue_.insert(queue_.end(), numbers); }
  void push(float number) { queue_.push_back(number); }
  // The numbers after the script: a ClockRandom seeded with seed.
  void fallBackTo(std::uint32_t seed) { fallback_ = std::make_unique<ClockRandom>(seed); }

  float next() override {
    ++taken_;
    if (!queue_.empty()) {
      const float v = queue_.front();
      queue_.pop_front();
      return v;
    }
    if (fallback_) return fallback_->next();
    throw std::runtime_error("scripted random numbers exhausted after " +
                             std::to_string(taken_ - 1) + " draws");
  }

  std::size_t taken() const { return taken_; }        // draws so far
  std::size_t left() const { return queue_.size(); }  // scripted numbers still to come

 private:
  std::deque<float> queue_;                // scripted numbers still to come
  std::unique_ptr<ClockRandom> fallback_;  // the numbers after the script, if any
  std::size_t taken_ = 0;                  // draws so far
};

}  // namespace velmora::testing
