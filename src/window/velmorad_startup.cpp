// Start-up, the intro screen and shutdown.
//
// Form_Activate runs once, when the window is first shown, and never returns:
//  1. Colour mode true colour; the clock random source is seeded from the
//     seconds since midnight.
//  2. One of the example files "example2.bmp" ... "example7.bmp" is picked
//     and shown as the window's background; the menus are hidden.
//  3. The intro wait handles events, sleeping while none comes, until "Click
//     to begin" has hidden itself. Timer4 changes the background every 5 s
//     meanwhile (pickIntroExample).
//  4. The intro slideshow stops, the window is blacked out, the drift fields
//     get their start values and the first shape is drawn.
//  5. The drift loop runs for the rest of the program's life.
// From the first example load on, a step that fails is skipped and the next
// one runs (each drift pass counts as one step); the intro slideshow ignores
// a missing or unreadable file.
// Trap: the example flags mean "picked in this cycle"; flag 1 has no file and
// is set after every pick, so the draw for a free flag always ends.
#include <QPushButton>

#include <cmath>
#include <string>

#include "canvas_view.h"
#include "menu_item.h"
#include "picture_loading.h"
#include "timer.h"
#include "toolkit.h"
#include "velmorad.h"

namespace velmora {

namespace {

// Runs one step of the start-up; a step that fails is skipped.
template <class Step>
void skipOnFailure(Step&& step) {
  try {
    step();
  } catch (...) {
  }
}

// The bare file name of the intro example with the index k (2..7).
std::string exampleFileName(int k) { return "example" + std::to_string(k) + ".bmp"; }

}  // namespace

void Velmorad::Form_Activate() {
  startupBeforeIntro();
  while (!introWaitTurn()) {
  }
  startupAfterIntro();
  for (;;) skipOnFailure([this] { driftPass(); });
}

void Velmorad::startupBeforeIntro() {
  tcolor = 1;
  clockRandom_.reseed(secondsSinceMidnight());

  int x = randomWhole(randomSource(), 7);
  while (x == 1) x = randomWhole(randomSource(), 7);

  skipOnFailure([&] {
    if (auto picture = loadPicture(exampleFileName(x)))
      canvasImage().setBackgroundPicture(std::move(*picture));
  });
  exampleShown[x] = 1;
  exampleShown[1] = 1;
  skipOnFailure([&] {
    options->setVisible(false);
    patmode5->setVisible(false);
    orderinfo->setVisible(false);
  });
}

bool Velmorad::introWaitTurn() {
  skipOnFailure([] { waitAndProcessEvents(); });
  return !visibleFlag(Command3);
}

void Velmorad::startupAfterIntro() {
  skipOnFailure([this] { Timer4->setEnabled(false); });
  skipOnFailure([this] { canvasImage().setBackgroundPicture(emptyPicture()); });
  skipOnFailure([this] { blackOut(); });
  skipOnFailure([this] { processEvents(); });
  exampleShown.fill(0);
  ssg = 4;
  swidth = 100;

  // Start position of the shape box, then its diagonal direction.
  skipOnFailure([this] {
    abb = std::floor(randomSource().next() * (canvasImage().innerWidth() - swidth / 2.0 - 10)) + 1;
  });
  skipOnFailure([this] {
    dbb = std::floor(randomSource().next() * (canvasImage().innerHeight() - swidth / 2.0 - 10)) + 1;
  });
  drawDriftDirection();

  // The first shape; the pattern mode is tested again after the first call.
  skipOnFailure([this] {
    if (mpattern == 0) makeshape();
  });
  skipOnFailure([this] {
    if (mpattern == 1) makeshape2();
  });
}

void Velmorad::Command3_Click() {
  Command3->hide();
  options->setVisible(true);
  patmode5->setVisible(true);
  orderinfo->setVisible(true);
  showParameterPanel();
}

void Velmorad::Timer4_Timer() { pickIntroExample(); }

void Velmorad::startNewExampleCycleIfAllShown() {
  bool allShown = true;
  for (int k = 1; k <= 7; ++k) allShown = allShown && exampleShown[k] == 1;
  if (allShown) exampleShown.fill(0);
}

int Velmorad::drawUnshownExample() {
  int k = randomWhole(randomSource(), 7);
  while (exampleShown[k] == 1) k = randomWhole(randomSource(), 7);
  return k;
}

void Velmorad::pickIntroExample() {
  startNewExampleCycleIfAllShown();
  int p = 0;
  do {
    p = drawUnshownExample();
  } while (p == 1);  // index 1 has no file

  if (auto picture = loadPicture(exampleFileName(p))) canvasImage().setBackgroundPicture(std::move(*picture));
  exampleShown[p] = 1;
  exampleShown[1] = 1;
}

void Velmorad::quit_Click() { endProgram(); }
void Velmorad::Form_Unload() { endProgram(); }
void Velmorad::Form_Terminate() { endProgram(); }

}  // namespace velmora
