// A headless host for the generator: plain canvases for the window and the
// shape box, parameter boxes in a map, a scripted random source.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "canvas.h"
#include "generator_host.h"
#include "random_source.h"

namespace velmora::testing {

// Hands out the queued numbers in order. When the queue runs dry it either
// fails the test loudly (and throws, so that no loop spins on a made-up
// value) or, once fallBackTo() was called, goes on with a seeded ClockRandom.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<float> numbers) : queue_(numbers) {}

  void push(std::initializer_list<float> numbers) { queue_.insert(queue_.end(), numbers); }
  void push(float number) { queue_.push_back(number); }
  void fallBackTo(std::uint32_t seed) { fallback_ = std::make_unique<ClockRandom>(seed); }

  float next() override {
    ++taken_;
    if (!queue_.empty()) {
      const float v = queue_.front();
      queue_.pop_front();
      return v;
    }
    if (fallback_) return fallback_->next();
    ADD_FAILURE() << "scripted random numbers exhausted after " << taken_ - 1 << " draws";
    throw std::runtime_error("scripted random numbers exhausted");
  }

  std::size_t taken() const { return taken_; }
  std::size_t left() const { return queue_.size(); }

 private:
  std::deque<float> queue_;
  std::unique_ptr<ClockRandom> fallback_;
  std::size_t taken_ = 0;
};

// The shape box's own background colour, distinct from every shape colour
// the tests use.
inline constexpr ColourValue kBoxBackground = 0x00123456;

class FakeHost : public GeneratorHost {
 public:
  FakeHost(int width, int height) : canvas_(width, height, kBlack), picture1_(0, 0, kBoxBackground) {}

  std::string boxText(TextBoxId box) override { return boxes[box]; }
  void setBoxText(TextBoxId box, const std::string& text) override { boxes[box] = text; }
  bool option2Selected() override { return option2; }
  void processEvents() override {
    ++processEventsCalls;
    if (onProcessEvents) onProcessEvents();
  }
  Canvas& canvas() override { return canvas_; }
  Canvas& picture1() override { return picture1_; }
  void setPicture1Height(float height) override {
    picture1Sizes.push_back('h');
    picture1_.resize(picture1_.width(), static_cast<int>(height));
  }
  void setPicture1Width(float width) override {
    picture1Sizes.push_back('w');
    picture1_.resize(static_cast<int>(width), picture1_.height());
  }
  RandomSource& random() override { return random_; }
  void endProgram() override { ++endProgramCalls; }
  void restoreWindowState() override { ++restoreCalls; }

  ScriptedRandom& scripted() { return random_; }

  // The design texts of the boxes.
  std::map<TextBoxId, std::string> boxes{
      {TextBoxId::Text2, "100"}, {TextBoxId::Text3, "16"}, {TextBoxId::Text4, "4"}, {TextBoxId::Text5, "10"}};
  bool option2 = false;                   // "Shapes Fancy" selected
  std::function<void()> onProcessEvents;  // what runs inside the one event processing
  int processEventsCalls = 0;
  int endProgramCalls = 0;
  int restoreCalls = 0;
  std::string picture1Sizes;  // 'h' and 'w' in the order the sizes were set

 private:
  Canvas canvas_;
  Canvas picture1_;
  ScriptedRandom random_;
};

}  // namespace velmora::testing
