// The drift loop: how far one pass moves the shape box at each speed, the
// turn at every edge, a box left beyond the edge of a shrunk window coming
// back into view, the slow pass waiting for its timer tick, a pass with the
// box hidden sleeping until an event comes, and the two speed items.
#include "handlers_fixture.h"
#include "menu_item.h"
#include "timer.h"

namespace velmora::testing {
namespace {

class DriftTest : public HandlersFixture {
 protected:
  void SetUp() override {
    HandlersFixture::SetUp();
    startRunning();
  }

  void place(double left, double stepX, double top, double stepY) {
    window->abb = left;
    window->awb = stepX;
    window->dbb = top;
    window->bwb = stepY;
  }
};

TEST_F(DriftTest, OnePassMovesByTheStepOfItsSpeed) {
  struct Case {
    const char* name;
    bool boxVisible;
    bool slow;
    double move;  // pixels on each axis
  };
  const Case cases[] = {
      {"fast, hidden", false, false, 0.02},
      {"slow, hidden", false, true, 0.02},
      {"fast, visible", true, false, 0.02},
      {"slow, visible", true, true, 1.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    choose(c.slow ? window->tslow : window->tfast);
    window->Picture1->setVisible(c.boxVisible);
    window->Timer7->setInterval(0);
    place(200, 0.01, 300, -0.01);

    if (!c.boxVisible) postWakeUp();  // a pass with the box hidden sleeps until an event comes
    window->driftPass();

    EXPECT_NEAR(window->abb, 200 + c.move, 1e-9);
    EXPECT_NEAR(window->dbb, 300 - c.move, 1e-9);
    EXPECT_EQ(window->awb, 0.01);  // exactly the step it was
    EXPECT_EQ(window->bwb, -0.01);
    EXPECT_EQ(window->Picture1->left(), static_cast<float>(window->abb));
    EXPECT_EQ(window->Picture1->top(), static_cast<float>(window->dbb));
    const bool waited = c.boxVisible && c.slow;
    EXPECT_EQ(window->Timer7->interval(), waited ? 1 : 0);  // armed only by the wait
    if (waited) {
      EXPECT_FALSE(window->Timer7->enabled());
    }
    EXPECT_EQ(window->hhmmf, 0);
  }
}

TEST_F(DriftTest, FastPassesAddUpAndTheBoxShowsTheNearestPixel) {
  window->Picture1->show();
  place(200.4, 0.01, 100.7, 0.01);
  for (int pass = 0; pass < 1000; ++pass) window->driftPass();
  EXPECT_NEAR(window->abb, 220.4, 1e-6);
  EXPECT_NEAR(window->dbb, 120.7, 1e-6);
  EXPECT_EQ(window->Picture1->x(), 220);
  EXPECT_EQ(window->Picture1->y(), 121);
}

// Inside the window a step turns round at each edge. A shrunk window can
// leave the box beyond its right or bottom edge, and a window narrower or
// lower than the box has the box past both edges at once: there only a step
// that points out through the edge it meets turns round.
TEST_F(DriftTest, StepTurnsRoundAtEachEdge) {
  struct Case {
    const char* name;
    int width, height;               // client area
    double left, stepX, top, stepY;  // before the pass
    double stepXAfter, stepYAfter;
  };
  // The test uses the square's side 100, not the box's 102.
  const Case cases[] = {
      {"both just short of the edge", 592, 552, 491.96, 0.01, 0.035, -0.01, 0.01, -0.01},
      {"right and top reached", 592, 552, 491.98, 0.01, 0.025, -0.01, -0.01, 0.01},
      {"short of left and bottom", 592, 552, 0.035, -0.01, 451.96, 0.01, -0.01, 0.01},
      {"left and bottom reached", 592, 552, 0.025, -0.01, 451.98, 0.01, 0.01, -0.01},
      {"beyond the right edge, heading out", 450, 552, 400, 0.01, 200, 0.01, -0.01, 0.01},
      {"beyond the right edge, heading in", 450, 552, 400, -0.01, 200, 0.01, -0.01, 0.01},
      {"beyond the bottom edge, heading out", 592, 250, 200, -0.01, 300, 0.01, -0.01, -0.01},
      {"beyond the bottom edge, heading in", 592, 250, 200, -0.01, 300, -0.01, -0.01, -0.01},
      {"beyond both, heading in", 300, 250, 400, -0.01, 300, -0.01, -0.01, -0.01},
      {"narrower than the box, at its left edge heading left", 80, 552, 0.005, -0.01, 200, 0.01, 0.01, 0.01},
      {"narrower than the box, at its left edge heading right", 80, 552, 0.005, 0.01, 200, 0.01, -0.01, 0.01},
      {"narrower than the box, inside heading left", 80, 552, 30, -0.01, 200, 0.01, -0.01, 0.01},
      {"lower than the box, at its top edge heading up", 592, 60, 200, 0.01, 0.005, -0.01, 0.01, 0.01},
      {"lower than the box, at its top edge heading down", 592, 60, 200, 0.01, 0.005, 0.01, 0.01, -0.01},
      // Centred there on entering Screen-Saver mode: the left (top) is
      // floor(W/2) - 50 < 0, past both edges, so a step either way turns.
      {"narrower than the box, centred, heading right", 80, 552, -10, 0.01, 226, 0.01, -0.01, 0.01},
      {"narrower than the box, centred, heading left", 80, 552, -10, -0.01, 226, 0.01, 0.01, 0.01},
      {"lower than the box, centred, heading down", 592, 60, 246, 0.01, -20, 0.01, 0.01, -0.01},
      {"lower than the box, centred, heading up", 592, 60, 246, 0.01, -20, -0.01, 0.01, 0.01},
  };
  window->Picture1->show();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.name << ", from (" << c.left << ", " << c.top << ")");
    resizeClientArea(c.width, c.height);
    place(c.left, c.stepX, c.top, c.stepY);
    window->driftPass();
    EXPECT_NEAR(window->abb, c.left + 2 * c.stepX, 1e-9);  // every pass moves by its step
    EXPECT_NEAR(window->dbb, c.top + 2 * c.stepY, 1e-9);
    EXPECT_EQ(window->awb, c.stepXAfter);
    EXPECT_EQ(window->bwb, c.stepYAfter);
  }
}

// Left beyond the edges of a shrunk window, the box drifts back until the
// square is in view, then bounces between the edges as before. In a window
// narrower (lower) than the box, a box that drifts in from the right
// (bottom) bounces at the left (top) edge; one centred there on entering
// Screen-Saver mode starts at a negative left (top), where its step turns on
// every pass, so it stays where it is, partly in view.
TEST_F(DriftTest, BoxBeyondAShrunkWindowComesBackIntoViewAndBounces) {
  struct Case {
    const char* name;
    int width, height;               // client area
    double left, stepX, top, stepY;  // where the shrink left the box
    double minLeft, maxLeft, minTop, maxTop;  // where it stays once back
  };
  // At an edge the box overshoots by up to one pass (0.02 pixels); in a
  // window narrower or lower than the box it bounces between -0.01 and 0.03,
  // or, centred there (at floor(W/2) - 50), moves between that and 0.02 more.
  const Case cases[] = {
      {"shrunk to 250 x 160", 250, 160, 270, 0.01, 180, 0.01, -0.021, 150.021, -0.021, 60.021},
      {"narrower than the box", 80, 552, 150, 0.01, 440, 0.01, -0.021, 0.035, -0.021, 452.021},
      {"lower than the box", 592, 60, 480, 0.01, 150, 0.01, -0.021, 492.021, -0.021, 0.035},
      {"narrower than the box, centred", 80, 552, -10, 0.01, 226, 0.01, -10.001, -9.979, -0.021, 452.021},
      {"lower than the box, centred", 592, 60, 246, -0.01, -20, 0.01, -0.021, 492.021, -20.001, -19.979},
  };
  window->Picture1->show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resizeClientArea(c.width, c.height);
    place(c.left, c.stepX, c.top, c.stepY);
    int passes = 0;
    while (!(window->abb >= c.minLeft && window->abb <= c.maxLeft && window->dbb >= c.minTop &&
             window->dbb <= c.maxTop)) {
      window->driftPass();
      ASSERT_LT(++passes, 20000) << "still out of view at (" << window->abb << ", " << window->dbb << ")";
    }
    // It stays in view from then on, and both steps keep turning at the edges.
    int turnsX = 0, turnsY = 0;
    for (int pass = 0; pass < 20000; ++pass) {
      const double stepX = window->awb, stepY = window->bwb;
      window->driftPass();
      turnsX += window->awb != stepX;
      turnsY += window->bwb != stepY;
      ASSERT_GE(window->abb, c.minLeft);
      ASSERT_LE(window->abb, c.maxLeft);
      ASSERT_GE(window->dbb, c.minTop);
      ASSERT_LE(window->dbb, c.maxTop);
    }
    EXPECT_GE(turnsX, 1);
    EXPECT_GE(turnsY, 1);
  }
}

// The path a user takes: Screen-Saver mode, a larger window, a wait until
// the box has drifted far right and down, then the window back to a small
// size. The box comes back into view and goes on bouncing.
TEST_F(DriftTest, BoxComesBackIntoViewWhenTheWindowShrinksAfterGrowing) {
  random.push({0.2f, 0.2f});  // the new direction: right and down
  choose(window->ssaver);
  ASSERT_EQ(window->awb, 0.01);
  ASSERT_EQ(window->bwb, 0.01);
  resizeClientArea(1200, 1000);
  int passes = 0;
  while (window->abb <= 650 || window->dbb <= 600) {
    window->driftPass();
    ASSERT_LT(++passes, 40000);
  }

  resizeClientArea(400, 300);
  const auto inView = [this] {
    const QRect square(window->Picture1->x(), window->Picture1->y(), window->swidth, window->swidth);
    return window->clientArea->rect().contains(square);
  };
  passes = 0;
  while (!inView()) {
    window->driftPass();
    ASSERT_LT(++passes, 40000) << "the box is still out of view at (" << window->abb << ", " << window->dbb << ")";
  }
  const double stepX = window->awb, stepY = window->bwb;
  bool turnedX = false, turnedY = false;
  for (int pass = 0; pass < 20000; ++pass) {
    window->driftPass();
    turnedX = turnedX || window->awb != stepX;
    turnedY = turnedY || window->bwb != stepY;
    ASSERT_TRUE(inView()) << "at (" << window->abb << ", " << window->dbb << ")";
  }
  EXPECT_TRUE(turnedX && turnedY) << "the box stopped bouncing";
}

// With the box hidden nothing on screen depends on how often the loop turns,
// so a pass sleeps until an event comes instead of turning again at once.
TEST_F(DriftTest, PassWithTheBoxHiddenSleepsUntilAnEventComes) {
  ASSERT_FALSE(visibleFlag(window->Picture1));
  bool fired = false;
  QTimer::singleShot(50, window.get(), [&] { fired = true; });
  int passes = 0;
  while (!fired) {
    window->driftPass();
    ++passes;
  }
  // A spinning loop makes thousands of passes in 50 ms; a sleeping one makes
  // one, plus one for any other event (a cursor blink) that came meanwhile.
  EXPECT_LE(passes, 10);
}

TEST_F(DriftTest, SlowPassesMoveOnePixelAndAHundredthPerTick) {
  choose(window->tslow);
  window->Picture1->show();
  place(100, 0.01, 400, -0.01);
  for (int pass = 0; pass < 10; ++pass) {
    window->driftPass();
    ASSERT_FALSE(window->Timer7->enabled());
  }
  EXPECT_NEAR(window->abb, 110.1, 1e-9);
  EXPECT_NEAR(window->dbb, 389.9, 1e-9);
}

TEST_F(DriftTest, PassHeldInTheWaitGoesOnWithWhatItFindsAfterIt) {
  choose(window->tslow);
  window->Picture1->show();
  place(200, 0.01, 200, 0.01);
  QTimer::singleShot(0, window.get(), [this] { place(50, -0.01, 60, 0.01); });

  window->driftPass();

  EXPECT_NEAR(window->abb, 49.99, 1e-9);
  EXPECT_NEAR(window->dbb, 60.01, 1e-9);
}

TEST_F(DriftTest, SpeedItemsDoNothingWhenAlreadyChecked) {
  struct Step {
    MenuItem* Velmorad::*item;
    double nwait4Before;  // a value no handler writes shows when nothing ran
    double nwait4After;
    bool slowChecked;
  };
  const Step steps[] = {
      {&Velmorad::tfast, 7, 7, false},
      {&Velmorad::tslow, 7, 1, true},
      {&Velmorad::tslow, 9, 9, true},
      {&Velmorad::tfast, 9, 0, false},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << "step " << ++n);
    window->nwait4 = s.nwait4Before;
    choose(window.get()->*s.item);
    EXPECT_EQ(window->nwait4, s.nwait4After);
    EXPECT_EQ(window->tslow->checked(), s.slowChecked);
    EXPECT_EQ(window->tfast->checked(), !s.slowChecked);
  }
}

TEST_F(DriftTest, ClosingTheWindowDuringTheWaitEndsTheProgram) {
  choose(window->tslow);
  window->Picture1->show();
  QTimer::singleShot(0, window.get(), [this] { window->close(); });
  window->driftPass();
  EXPECT_EQ(endProgramCalls, 1);
}

}  // namespace
}  // namespace velmora::testing
