#include "growth_loop.h"

#include <gtest/gtest.h>

#include "headless_host.h"
#include "steering.h"
#include "walker_geometry.h"

namespace velmora {
namespace {

using testing::HeadlessHost;

// An 800 x 600 canvas: the square is [350, 450] x [250, 350].
struct Growth : ::testing::Test {
  HeadlessHost host{800, 600};
  WindowState state;
  GeneratorContext ctx{state, host, Variant::SingleShape};

  void SetUp() override {
    state.swidth = 100;
    state.nsides = 4;
    state.complexy = 1;
    state.detailfz = 12;
    ctx.redrawLimit = 12;
    host.canvas().clearCanvas(kWhite);
    // Steering that stays put long enough for one step to be judged.
    ctx.velocity = {0.5f, 0.5f};
    ctx.turn = {0.5f, 0.25f};
    ctx.turnStep = {0.5f, 0.25f};
  }

  // The lead walker at (x, y), its images consistent, R1 where given.
  void placeLead(double x, double y, Point r1) {
    seedCentre(ctx);
    moveMirrorPoints(ctx, x - 400, y - 300);
    ctx.ringPoints[0] = r1;
  }
};

TEST_F(Growth, SingleShapeRestartsOnlyStrictlyOutsideTheSquare) {
  struct Case {
    double x, y;
    Point r1;
    StepResult expected;
  };
  const Point centre{400, 300};
  const Case cases[] = {
      {450, 280, centre, StepResult::Continue},           // on the right edge: inside
      {450.000001, 280, centre, StepResult::Restart},     // just past it
      {349.999999, 280, centre, StepResult::Restart},
      {400, 250, centre, StepResult::Continue},           // on the top edge
      {400, 249.99999, centre, StepResult::Restart},
      {400, 280, {450.5, 300}, StepResult::Restart},      // R1 alone outside, never drawn with 4 sides
      {400, 280, {450, 349.9}, StepResult::Continue},
  };
  for (const Case& c : cases) {
    placeLead(c.x, c.y, c.r1);
    EXPECT_EQ(singleShapeStep(ctx), c.expected) << c.x << "," << c.y;
  }
}

TEST_F(Growth, SingleShapePassEndsAtTheCentreRow) {
  struct Case {
    double y;
    StepResult expected;
  };
  for (const Case& c : {Case{299.5, StepResult::Continue}, Case{300.0, StepResult::PassEnd},
                        Case{300.7, StepResult::PassEnd}}) {
    placeLead(400, c.y, Point{400, 300});
    // P3 mirrors P1 through the centre: floor(b) >= floor(P3.y) from the centre row on.
    EXPECT_EQ(singleShapeStep(ctx), c.expected) << c.y;
  }
}

TEST_F(Growth, ADotOfTheStepIsDrawnBeforeItsTests) {
  placeLead(400, 249.4, Point{400, 300});
  EXPECT_EQ(singleShapeStep(ctx), StepResult::Restart);
  EXPECT_EQ(host.canvas().readPixel(400, 249), kOutlineColour);
  EXPECT_EQ(state.a, 400) << "no move after a restart";
}

TEST_F(Growth, FirstMoveUsesTheVelocityAsDrawnAndCountsSelfHits) {
  placeLead(400, 260, Point{400, 300});
  ctx.velocity = {-0.3f, 0.2f};
  host.canvas().fillBox(400, 260, 400, 260, kOutlineColour);  // the walker stays on this pixel
  singleShapeStep(ctx);
  EXPECT_EQ(state.a, 400 + double{-0.3f});
  EXPECT_EQ(state.b, 260 + double{0.2f});
  EXPECT_EQ(state.hhmn, 1);
  // The next move is by a velocity of max-norm 1.
  EXPECT_EQ(std::max(std::fabs(ctx.velocity.x), std::fabs(ctx.velocity.y)), 1.0f);
  singleShapeStep(ctx);
  EXPECT_EQ(state.hhmn, 1) << "a white pixel counts nothing";
}

TEST_F(Growth, PatternPartPassEndsWhenTheFlooredLeadReachesAnEdge) {
  ctx.variant = Variant::PatternPart;
  struct Case {
    double x, y;
    StepResult expected;
  };
  const Case cases[] = {
      {350.5, 300, StepResult::PassEnd},  {351, 300, StepResult::Continue}, {449.99, 300, StepResult::Continue},
      {450, 300, StepResult::PassEnd},    {400, 250.9, StepResult::PassEnd}, {400, 251, StepResult::Continue},
      {400, 349.99, StepResult::Continue}, {400, 350, StepResult::PassEnd},
  };
  for (const Case& c : cases) {
    placeLead(c.x, c.y, Point{0, 0});  // the pattern part ignores the ring
    ctx.passSteps = 0;
    EXPECT_EQ(patternPartStep(ctx), c.expected) << c.x << "," << c.y;
  }
}

TEST_F(Growth, PassStepLimitEndsOnlyAnEightSidedPatternPass) {
  ctx.variant = Variant::PatternPart;
  for (double nsides : {4.0, 8.0, 2.0}) {
    state.nsides = nsides;
    placeLead(400, 300, Point{400, 300});
    ctx.passSteps = passStepLimit - 1;
    EXPECT_EQ(patternPartStep(ctx), nsides == 8 ? StepResult::PassEnd : StepResult::Continue) << nsides;
    EXPECT_EQ(ctx.passSteps, passStepLimit);
  }
}

TEST_F(Growth, AcceptanceThresholds) {
  struct Case {
    Variant variant;
    double nsides, hhmn;
    bool accepted;
  };
  const Case cases[] = {
      {Variant::SingleShape, 4, 25, true}, {Variant::SingleShape, 4, 26, false},
      {Variant::SingleShape, 8, 50, true}, {Variant::SingleShape, 8, 51, false},
      {Variant::PatternPart, 4, 25, true}, {Variant::PatternPart, 4, 26, false},
      {Variant::PatternPart, 8, 50, true}, {Variant::PatternPart, 8, 51, false},
      {Variant::SingleShape, 2, 25, true}, {Variant::SingleShape, 2, 26, false},
      {Variant::SingleShape, 0, 25, true}, {Variant::SingleShape, 0, 26, false},
      {Variant::PatternPart, 12, 26, false},
  };
  for (const Case& c : cases) {
    ctx.variant = c.variant;
    state.nsides = c.nsides;
    state.hhmn = c.hhmn;
    EXPECT_EQ(OutlineAcceptance(ctx), c.accepted) << "nsides " << c.nsides << " hhmn " << c.hhmn;
  }
}

TEST_F(Growth, FrameBoxCountsAsOutlineForTheSelfHitTest) {
  ctx.variant = Variant::PatternPart;
  FrameBox(ctx);
  placeLead(400, 253, Point{0, 0});
  ctx.velocity = {0.25f, -2.0f};  // two rows up, onto the frame's top side
  patternPartStep(ctx);
  EXPECT_EQ(std::floor(state.b), 251);
  EXPECT_EQ(state.hhmn, 1);
}

TEST(RestartBox, ErasesTheWholeDrawingAlsoBeyond1000) {
  // On a canvas larger than 1000 pixels the box reaches the canvas's own far
  // edges: a square that straddles x = 1000 keeps no dots of a rejected
  // attempt there.
  struct Case {
    int w, h;
  };
  for (const Case& c : {Case{800, 600}, Case{1000, 1000}, Case{1200, 1100}, Case{2000, 2000}}) {
    Canvas canvas(c.w, c.h, kOutlineColour);
    restartBox(canvas);
    int left = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) left += canvas.readPixel(x, y) != kWhite;
    EXPECT_EQ(left, 0) << c.w << "x" << c.h;
  }
}

TEST(RestartBox, ErasesEverythingASecondAttemptDrew) {
  // An attempt after a restart draws on an all-white canvas: dots, the guide
  // cross, the frame box, and (through a fill) a whole region. The next
  // restart must take every one of them away again.
  HeadlessHost host(300, 200);
  WindowState state;
  state.swidth = 100;
  GeneratorContext ctx(state, host, Variant::PatternPart);
  Canvas& c = host.canvas();
  c.clearCanvas(kOutlineColour);
  restartBox(c);
  for (int attempt = 0; attempt < 2; ++attempt) {
    FrameBox(ctx);
    GuideCross(ctx);
    plotDot(c, 7, 190);
    plotDot(c, 299, 0);
    const HBRUSH brush = CreateSolidBrush(rgb(0, 200, 0));
    const HGDIOBJ before = SelectObject(c.deviceContext(), brush);
    FloodFill(c.deviceContext(), 150, 100, kOutlineColour);  // inside the frame box
    SelectObject(c.deviceContext(), before);
    DeleteObject(brush);
    ASSERT_EQ(c.readPixel(150, 100), rgb(0, 200, 0));
    restartBox(c);
    int left = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 300; ++x) left += c.readPixel(x, y) != kWhite;
    EXPECT_EQ(left, 0) << "attempt " << attempt;
  }
}

// Counts attempts and checks that each new attempt starts on a clean canvas
// inside the restart box.
struct AttemptWatch : GeneratorObserver {
  Canvas* canvas = nullptr;
  int attempts = 0;
  int dirtyStarts = 0;
  void phaseBegins(GeneratorPhase) override {}
  void shapeEnds() override {}
  void attemptBegins() override {
    ++attempts;
    for (int y = 0; y < canvas->height(); ++y)
      for (int x = 0; x < canvas->width(); ++x)
        if (canvas->readPixel(x, y) != kWhite) {
          ++dirtyStarts;
          return;
        }
  }
};

TEST_F(Growth, ARestartErasesTheAttemptAndStartsAgain) {
  // Fancy shapes: turnStep points up, the walk turns back over the top edge.
  state.complexy = 2;
  auto& random = host.scripted();
  random.push({0.2f, 0.1f, 0.1f,              // velocity (0.1, 0.1)
               0.2f, 0.1f, 0.1f,              // turn (0.1, 0.1)
               0.2f, 0.1f, 0.5f, 0.7f, 0.0f});  // turnStep (0.1, -1)
  random.fallBackTo(21);
  AttemptWatch watch;
  watch.canvas = &host.canvas();
  ctx.observer = &watch;
  growOutline(ctx);
  EXPECT_GE(watch.attempts, 2);
  EXPECT_EQ(watch.dirtyStarts, 0);
  // The accepted outline lies inside the square; the guide cross is back.
  Canvas& c = host.canvas();
  int outline = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      if (c.readPixel(x, y) == kOutlineColour) {
        ASSERT_TRUE(x >= 350 && x <= 450 && y >= 250 && y <= 350) << x << "," << y;
        ++outline;
      }
  EXPECT_GT(outline, 0) << "no accepted outline: the check above saw nothing";
  EXPECT_EQ(c.readPixel(250, 300), kLightGrey);
  EXPECT_LE(state.hhmn, 25);
}

TEST_F(Growth, FirstScriptedAttemptLeavesOverTheTopEdge) {
  state.complexy = 2;
  auto& random = host.scripted();
  random.push({0.2f, 0.1f, 0.1f, 0.2f, 0.1f, 0.1f, 0.2f, 0.1f, 0.5f, 0.7f, 0.0f});
  WalkerStart(ctx);
  SteeringVectors(ctx);
  ctx.redrawLimit = 12;
  EXPECT_FALSE(GrowthLoop(ctx));
  EXPECT_LT(state.b, 250);
  // The restart step's own dot lies above the square.
  EXPECT_EQ(host.canvas().readPixel(state.a, state.b), kOutlineColour);
  EXPECT_EQ(random.left(), 0u);
}

}  // namespace
}  // namespace velmora
