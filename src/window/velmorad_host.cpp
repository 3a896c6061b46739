// The window as the shape generator's host: its parameter boxes, the style
// button, the event pump, the two images it draws on and the shape box's
// size, the random source and the end of the program.
#include <QRadioButton>

#include "canvas_view.h"
#include "text_box.h"
#include "toolkit.h"
#include "velmorad.h"

namespace velmora {

namespace {

TextBox* boxOf(Velmorad& window, TextBoxId box) {
  switch (box) {
    case TextBoxId::Text2: return window.Text2;
    case TextBoxId::Text3: return window.Text3;
    case TextBoxId::Text4: return window.Text4;
    case TextBoxId::Text5: return window.Text5;
  }
  return window.Text3;
}

}  // namespace

Canvas& Velmorad::canvasImage() { return clientArea->canvas(); }

void Velmorad::blackOut() {
  Canvas& image = canvasImage();
  image.fillBox(0, 0, wholeBoxRight(image), wholeBoxBottom(image), basicPalette(0));
}

void Velmorad::makeshape() { generator_.makeshape(); }
void Velmorad::makeshape2() { generator_.makeshape2(); }

std::string Velmorad::boxText(TextBoxId box) { return boxOf(*this, box)->value(); }

void Velmorad::setBoxText(TextBoxId box, const std::string& text) {
  boxOf(*this, box)->setValue(text);
}

bool Velmorad::option2Selected() { return Option2->isChecked(); }

void Velmorad::processEvents() { velmora::processEvents(); }

Canvas& Velmorad::canvas() { return clientArea->canvas(); }

Canvas& Velmorad::picture1() { return Picture1->canvas(); }

void Velmorad::setPicture1Height(float height) { Picture1->setBoxHeight(height); }

void Velmorad::setPicture1Width(float width) { Picture1->setBoxWidth(width); }

void Velmorad::endProgram() { velmora::endProgram(); }

// The window opens in its normal state and stays so: asking for the normal
// state again changes nothing, least of all the client area's size, which
// every drawing reads at each use.
void Velmorad::restoreWindowState() {}

}  // namespace velmora
