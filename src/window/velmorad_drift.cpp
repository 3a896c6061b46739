// The drift loop: one pass moves the shape box by its step, turns the step
// round at the window's edges and pumps events. Every other handler of the
// program runs nested in the pumping of a pass.
//
//  1. slow := the box is visible and the speed is "Slow". Nothing is pumped
//     before step 4, so the value holds for the first half of the pass.
//  2. Slow: the step is made 100 times larger for the first half-move, then
//     brought back to exactly +-0.01, and the pass waits for one tick of
//     Timer7 (FrameWait). So a slow pass moves 1 + 0.01 pixels, a fast one
//     (or any pass with the box hidden) 0.01 + 0.01.
//  3. The second half-move adds whatever step a handler left during the wait.
//  4. The box goes to the new position (the box rounds it to whole pixels).
//  5. Edge test: a step that points out of the window turns round when the
//     next half-move would take the box's left (top) below 0 or its right
//     (bottom), measured with the square's side rather than the box's real
//     width, past the window's edge. A step that already points back in is
//     left alone.
//  6. Events are pumped. With the box hidden nothing on screen depends on
//     how often the loop turns, so the pass sleeps until the next event.
// Traps: at "Fast" with the box shown the loop never sleeps: the drift speed
// is the pass rate times 0.02 pixels. FrameWait sleeps between events too;
// only Timer7's tick ends it, so "Slow" stays one pass per tick. A box left
// beyond an edge by a shrunk window meets the edge test while its step points
// either way; turning only outward steps brings it back into view instead of
// turning its step round on every pass. A window narrower (lower) than the
// box has the square past both edges at once, so what the box does there
// depends on where it starts: one that drifts in from the right (bottom)
// goes on until its left (top) passes 0 and then bounces at that edge; one
// centred on entering Screen-Saver mode starts at a negative left (top),
// floor(W/2) - 50, where its step turns on every pass, so it stays where it
// is, partly in view (at "Slow" it shakes by about one pixel per tick).
#include "canvas_view.h"
#include "menu_item.h"
#include "timer.h"
#include "toolkit.h"
#include "velmorad.h"

namespace velmora {

namespace {

constexpr double kSlowFactor = 100;  // slow passes make the first half-move this much larger

// Arms Timer7 with 1 ms and handles events, sleeping between them, until its
// tick has cleared hhmmf.
void frameWait(Velmorad& w) {
  w.hhmmf = 1;
  w.Timer7->setInterval(1);
  w.Timer7->setEnabled(true);
  do {
    waitAndProcessEvents();
  } while (w.hhmmf != 0);
  w.Timer7->setEnabled(false);
}

// Whether the step along one axis turns round: the box's start on that axis,
// its step, the square's side and the window's extent. Only a step that
// points out through the edge it meets turns.
bool turnsAtEdge(double start, double step, double side, double extent) {
  const bool pastFarEdge = start + side + step > extent;
  const bool pastNearEdge = start + step < 0;
  return (step > 0 && pastFarEdge) || (step < 0 && pastNearEdge);
}

}  // namespace

void Velmorad::driftPass() {
  const bool slow = visibleFlag(Picture1) && nwait4 == 1;
  if (slow) {
    awb *= kSlowFactor;
    bwb *= kSlowFactor;
  }
  abb += awb;
  dbb += bwb;
  if (slow) {
    awb /= kSlowFactor;
    bwb /= kSlowFactor;
    frameWait(*this);
  }
  abb += awb;
  dbb += bwb;
  Picture1->setLeft(static_cast<float>(abb));
  Picture1->setTop(static_cast<float>(dbb));

  const double width = canvasImage().innerWidth();
  const double height = canvasImage().innerHeight();
  if (turnsAtEdge(abb, awb, swidth, width)) awb = -awb;
  if (turnsAtEdge(dbb, bwb, swidth, height)) bwb = -bwb;
  if (visibleFlag(Picture1))
    processEvents();
  else
    waitAndProcessEvents();
}

void Velmorad::drawDriftDirection() {
  awb = randomWhole(randomSource(), 2) == 1 ? 0.01 : -0.01;
  bwb = randomWhole(randomSource(), 2) == 1 ? 0.01 : -0.01;
}

void Velmorad::Timer7_Timer() { hhmmf = 0; }

void Velmorad::tfast_Click() {
  if (tfast->checked()) return;
  nwait4 = 0;
  tslow->setChecked(false);
  tfast->setChecked(true);
}

void Velmorad::tslow_Click() {
  if (tslow->checked()) return;
  nwait4 = 1;
  tfast->setChecked(false);
  tslow->setChecked(true);
}

}  // namespace velmora
