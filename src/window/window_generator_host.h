// The window as the shape generator sees it: the client area's image, the
// shape box, the four parameter boxes, the style button, the window's random
// source, the event pump and the end of the program - and nothing else.
#pragma once

#include <string>

#include "generator_host.h"

class QRadioButton;

namespace velmora {

class PictureBox;
class TextBox;

class WindowGeneratorHost final : public GeneratorHost {
 public:
  // What the generator may touch; every part outlives the host.
  struct Parts {
    Canvas& image;                // the client area's canvas
    PictureBox& picture1;         // the shape box
    TextBox& text2;               // size of shape
    TextBox& text3;               // detail
    TextBox& text4;               // number of sides
    TextBox& text5;               // seconds waited in Screen-Saver mode
    QRadioButton& option2;        // "Shapes Fancy"
    RandomSource* const& random;  // the window's random source, which tests may swap
  };

  explicit WindowGeneratorHost(const Parts& parts) : parts_(parts) {}

  std::string boxText(TextBoxId box) override;
  void setBoxText(TextBoxId box, const std::string& text) override;
  bool option2Selected() override;
  void processEvents() override;
  Canvas& canvas() override { return parts_.image; }
  Canvas& picture1() override;
  void setPicture1Height(float height) override;
  void setPicture1Width(float width) override;
  RandomSource& random() override { return *parts_.random; }
  void endProgram() override;
  void restoreWindowState() override;

 private:
  TextBox& box(TextBoxId id) const;

  Parts parts_;
};

}  // namespace velmora
