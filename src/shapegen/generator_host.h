// What the shape generator needs of the window, and nothing more. The window
// implements it; tests implement it with a scripted random source and plain
// canvases, so the whole generator runs headless.
#pragma once

#include <string>

#include "canvas.h"
#include "random_source.h"

namespace velmora {

enum class TextBoxId { Text2, Text3, Text4, Text5 };

class GeneratorHost {
 public:
  virtual ~GeneratorHost() = default;

  // Text of a parameter box, read and written (writing raises the box's
  // change handling before it returns).
  virtual std::string boxText(TextBoxId box) = 0;
  virtual void setBoxText(TextBoxId box, const std::string& text) = 0;
  // Whether the option button "Shapes Fancy" is selected.
  virtual bool option2Selected() = 0;
  // Dispatches every pending event, nested, and returns; never waits.
  virtual void processEvents() = 0;
  // The window's client area.
  virtual Canvas& canvas() = 0;
  // The shape box: its image, and its size in window pixels.
  virtual Canvas& picture1() = 0;
  virtual void setPicture1Height(float height) = 0;
  virtual void setPicture1Width(float width) = 0;
  virtual RandomSource& random() = 0;
  // Ends the program at once. In tests it may return; the generator then
  // stops its call at once and does nothing more.
  virtual void endProgram() = 0;
  // Sets the window property whose design value is 2 to that value again
  // (the window's normal, not maximized, state). Nothing reads it back.
  virtual void restoreWindowState() {}
};

}  // namespace velmora
