// The notice screen ("Ordering information"): the notice label, and in
// Picture2 a slideshow of the six built-in example pictures held by the
// hidden boxes Picture4..Picture9, one at once and another every 3 s.
// Picture2 shares the holder's picture; none is copied.
//
// pickNoticeExample:
//  1. When all seven flags are set, a new cycle begins: all are cleared.
//  2. Flag 2 is set: index 2 has no picture and must never be drawn.
//  3. k is drawn until its flag is free, its picture shown and its flag set.
// Each cycle therefore shows the six pictures once each in random order.
// Trap: the draw ends only because flag 2 is set before it and the flags are
// cleared only all together, so at least one of 1, 3..7 is always free.
#include <QLabel>

#include <array>

#include "canvas_view.h"
#include "timer.h"
#include "toolkit.h"
#include "velmorad.h"

namespace velmora {

void Velmorad::pickNoticeExample() {
  startNewExampleCycleIfAllShown();
  exampleShown[2] = 1;
  const int k = drawUnshownExample();

  // The holder of the picture for each index; index 2 has none.
  const std::array<PictureBox*, 8> holders = {nullptr,  Picture4, nullptr,  Picture5,
                                              Picture6, Picture7, Picture8, Picture9};
  Picture2->setPicture(holders[k]->sharedPicture());  // the holder's own picture, not a copy
  exampleShown[k] = 1;
}

void Velmorad::orderinfo_Click() {
  if (visibleFlag(Label6)) return;
  Label6->show();
  Picture2->show();
  hideParameterPanel();
  pickNoticeExample();
  Timer2->setEnabled(true);
}

void Velmorad::Timer2_Timer() { pickNoticeExample(); }

void Velmorad::Form_MouseDown(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {
  if (!visibleFlag(Label6)) return;
  Label6->hide();
  Timer2->setEnabled(false);
  Picture2->hide();
  if (ssmode == 0) showParameterPanel();
}

}  // namespace velmora
