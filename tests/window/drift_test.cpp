// The drift loop: how far one pass moves the shape box at each speed, the
// turn at every edge, a box stuck beyond the edge, the slow pass waiting for
// its timer tick, and the two speed items.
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
  place(200.4, 0.01, 100.7, 0.01);
  for (int pass = 0; pass < 1000; ++pass) window->driftPass();
  EXPECT_NEAR(window->abb, 220.4, 1e-6);
  EXPECT_NEAR(window->dbb, 120.7, 1e-6);
  EXPECT_EQ(window->Picture1->x(), 220);
  EXPECT_EQ(window->Picture1->y(), 121);
}

TEST_F(DriftTest, StepTurnsRoundAtEachEdge) {
  struct Case {
    double left, stepX, top, stepY;  // before the pass
    double stepXAfter, stepYAfter;
  };
  // Client area 592 x 552; the test uses the square's side 100, not the box's 102.
  const Case cases[] = {
      {491.96, 0.01, 0.035, -0.01, 0.01, -0.01},  // both just short of the edge
      {491.98, 0.01, 0.025, -0.01, -0.01, 0.01},  // right and top reached
      {0.035, -0.01, 451.96, 0.01, -0.01, 0.01},  // short of left and bottom
      {0.025, -0.01, 451.98, 0.01, 0.01, -0.01},  // left and bottom reached
  };
  ASSERT_EQ(window->canvasImage().width(), 592);
  ASSERT_EQ(window->canvasImage().height(), 552);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from (" << c.left << ", " << c.top << ")");
    place(c.left, c.stepX, c.top, c.stepY);
    window->driftPass();
    EXPECT_EQ(window->awb, c.stepXAfter);
    EXPECT_EQ(window->bwb, c.stepYAfter);
  }
}

TEST_F(DriftTest, BoxLeftBeyondANarrowedWindowStaysPut) {
  place(400, 0.01, 200, 0.01);
  window->resize(450, window->height() - 300);
  ASSERT_TRUE(pumpUntil([&] { return window->canvasImage().width() == 450; }));
  ASSERT_LT(window->canvasImage().height(), 300);

  // Beyond the edge by more than a pass: the step turns round on every pass.
  for (int pass = 0; pass < 1000; ++pass) {
    window->driftPass();
    ASSERT_NEAR(window->abb, 400, 0.021);
    ASSERT_NEAR(window->dbb, 200, 0.021);
  }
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
