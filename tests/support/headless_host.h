// A generator host without a window, for tests, benchmarks and the tool that
// makes the built-in pictures: plain canvases for the client area and the
// shape box, the parameter boxes as texts, the "Shapes Fancy" flag, and a
// scripted random source that another source may stand in for. It counts
// the calls that tests look for.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "canvas.h"
#include "generator_host.h"
#include "random_source.h"
#include "scripted_random.h"

namespace velmora::testing {

// The shape box's own background colour in tests, distinct from every shape
// colour the tests use.
inline constexpr ColourValue kBoxBackground = 0x00123456;

class HeadlessHost : public GeneratorHost {
 public:
  // A black client area of width x height; an empty shape box.
  HeadlessHost(int width, int height, ColourValue boxBackground = kBoxBackground);

  std::string boxText(TextBoxId box) override;
  void setBoxText(TextBoxId box, const std::string& text) override;
  bool option2Selected() override;
  void processEvents() override;
  Canvas& canvas() override;
  Canvas& picture1() override;
  void setPicture1Height(float height) override;
  void setPicture1Width(float width) override;
  RandomSource& random() override;
  void endProgram() override;
  void restoreWindowState() override;

  ScriptedRandom& scripted() { return scripted_; }
  // Draws from source instead of the scripted numbers; nullptr goes back to
  // them. The source must outlive its use.
  void useRandomSource(RandomSource* source) { source_ = source; }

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
  ScriptedRandom scripted_;
  RandomSource* source_ = nullptr;  // stands in for scripted_ when set
};

}  // namespace velmora::testing
