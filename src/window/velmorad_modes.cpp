// The display modes: Regular mode (panel shown, shapes on request in the
// window's centre) and Screen-Saver mode (black window, the shape box
// drifting, a new shape every Timer1 interval).
//
// Entering Screen-Saver mode raises the size and detail boxes to their lower
// bounds, clamps the seconds box to 1..50 and sets Timer1 from it, shows the
// 102 x 102 box in the centre and gives it a new diagonal direction.
// Leaving it blacks the window out, hides the box and paints the box's last
// shape back onto the window's centre; if that copy fails the program ends.
// Trap: the paint-back copies one more row and column than the generator
// captured, starting one pixel up and left of the captured square, so its
// last row and column show the box's margin.
#include <QLabel>

#include <cmath>
#include <cstdint>

#include "canvas_view.h"
#include "leading_number.h"
#include "menu_item.h"
#include "seconds_waited.h"
#include "text_box.h"
#include "timer.h"
#include "toolkit.h"
#include "velmorad.h"

namespace velmora {

namespace {

// Where the square centred on a side of the given length starts, as the
// generator places the shape: floor(extent / 2) - swidth / 2.
double centredStart(float extent, int swidth) { return std::floor(extent / 2) - swidth / 2.0; }

}  // namespace

void Velmorad::ssaver_Click() {
  if (ssmode == 1) return;
  if (leadingNumber(Text2->value()) < 40) Text2->setValue("40");
  if (leadingNumber(Text3->value()) < 1) Text3->setValue("1");
  ssmode = 1;
  blackOut();

  Picture1->setBoxWidth(swidth + 2);
  Picture1->setBoxHeight(swidth + 2);
  Picture1->show();

  const double seconds = secondsWaitedWithinBounds(leadingNumber(Text5->value()));
  Text5->setValue(numberText(seconds));
  const double milliseconds = std::nearbyint(leadingNumber(Text5->value()) * 1000);
  Timer1->setInterval(static_cast<std::int32_t>(milliseconds));
  Timer1->setEnabled(true);

  regmode->setChecked(false);
  ssaver->setChecked(true);
  hideParameterPanel();

  drawDriftDirection();

  abb = centredStart(canvasImage().innerWidth(), swidth);
  dbb = centredStart(canvasImage().innerHeight(), swidth);
  Picture1->setLeft(static_cast<float>(abb));
  Picture1->setTop(static_cast<float>(dbb));
}

void Velmorad::regmode_Click() {
  if (ssmode == 0) return;
  blackOut();
  Picture1->hide();
  Timer1->setEnabled(false);
  regmode->setChecked(true);
  ssaver->setChecked(false);
  ssmode = 0;
  if (!visibleFlag(Label6)) showParameterPanel();

  // Paint the last shape back, one pixel up and left of where it was drawn.
  bool painted = false;
  try {
    const int side = swidth + 1;
    const int left = static_cast<int>(centredStart(canvasImage().innerWidth(), swidth));
    const int top = static_cast<int>(centredStart(canvasImage().innerHeight(), swidth));
    // Straight from the box's image, without a snapshot of it first.
    painted = canvasImage().copyRect(Picture1->canvas(), left, top, side, side, 1, 1);
  } catch (...) {
    painted = false;
  }
  if (!painted) endProgram();
}

void Velmorad::Timer1_Timer() {
  if (ggmbj == 0) makeshape();
  // Tested again: a pattern-mode choice pumped during makeshape applies too.
  if (ggmbj == 1) makeshape2();
}

}  // namespace velmora
