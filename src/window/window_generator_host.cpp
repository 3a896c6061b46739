#include "window_generator_host.h"

#include <QRadioButton>

#include "canvas_view.h"
#include "text_box.h"
#include "toolkit.h"

namespace velmora {

TextBox& WindowGeneratorHost::box(TextBoxId id) const {
  switch (id) {
    case TextBoxId::Text2: return parts_.text2;
    case TextBoxId::Text3: return parts_.text3;
    case TextBoxId::Text4: return parts_.text4;
    case TextBoxId::Text5: return parts_.text5;
  }
  return parts_.text3;
}

std::string WindowGeneratorHost::boxText(TextBoxId id) { return box(id).value(); }

void WindowGeneratorHost::setBoxText(TextBoxId id, const std::string& text) {
  box(id).setValue(text);
}

bool WindowGeneratorHost::option2Selected() { return parts_.option2.isChecked(); }

void WindowGeneratorHost::processEvents() { velmora::processEvents(); }

Canvas& WindowGeneratorHost::picture1() { return parts_.picture1.canvas(); }

void WindowGeneratorHost::setPicture1Height(float height) { parts_.picture1.setBoxHeight(height); }

void WindowGeneratorHost::setPicture1Width(float width) { parts_.picture1.setBoxWidth(width); }

void WindowGeneratorHost::endProgram() { velmora::endProgram(); }

// The window opens in its normal state and stays so: asking for the normal
// state again changes nothing, least of all the client area's size, which
// every drawing reads at each use.
void WindowGeneratorHost::restoreWindowState() {}

}  // namespace velmora
