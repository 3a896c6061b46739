#include "region_colouring.h"

#include <gtest/gtest.h>

#include <vector>

#include "headless_host.h"
#include "walker_geometry.h"

namespace velmora {
namespace {

using testing::HeadlessHost;

// The number a draw of t gives: basic k = floor(14 t) + 1, true colour
// k = floor(16777215 t') + 1.
float basicDraw(int k) { return (static_cast<float>(k) - 0.5f) / 14.0f; }
float trueDraw(int k) { return static_cast<float>(k) / 16777216.0f; }

// A 200 x 200 canvas all in colour 1 (centre (100, 100)), with white boxes
// cut out at all eight images of an offset box: enclosed regions as the
// background fill leaves them.
struct Regions : ::testing::Test {
  HeadlessHost host{200, 200};
  WindowState state;
  GeneratorContext ctx{state, host, Variant::SingleShape};
  testing::ScriptedRandom& random = host.scripted();

  void SetUp() override {
    state.swidth = 100;
    state.nsides = 4;
    state.tcolor = 0;
    state.usedColors[0] = state.usedColors[7] = state.usedColors[15] = 1;
    host.canvas().clearCanvas(kOutlineColour);
  }

  // The box [dx0, dx1] x [dy0, dy1] of offsets from the centre, and its images.
  void whiteRegion(int dx0, int dx1, int dy0, int dy1) {
    Canvas& c = host.canvas();
    for (int sx : {1, -1})
      for (int sy : {1, -1}) {
        c.fillBox(100 + sx * dx0, 100 + sy * dy0, 100 + sx * dx1, 100 + sy * dy1, kWhite);
        c.fillBox(100 + sx * dy0, 100 + sy * dx0, 100 + sx * dy1, 100 + sy * dx1, kWhite);
      }
  }

  // The colour at an offset, checked to be the same at all eight images.
  ColourValue regionColour(int dx, int dy) {
    Canvas& c = host.canvas();
    const ColourValue v = c.readPixel(100 + dx, 100 + dy);
    for (int sx : {1, -1})
      for (int sy : {1, -1}) {
        EXPECT_EQ(c.readPixel(100 + sx * dx, 100 + sy * dy), v) << dx << "," << dy;
        EXPECT_EQ(c.readPixel(100 + sx * dy, 100 + sy * dx), v) << dx << "," << dy;
      }
    return v;
  }
};

TEST_F(Regions, LastColourIsRefusedAndARefusedPickStillBecomesLastColour) {
  whiteRegion(-3, 3, -3, 3);  // one region round the centre
  state.lastColor = 5;
  random.push({basicDraw(5),    // equal to lastColor: refused
               basicDraw(7),    // light grey: refused, but lastColor := 7
               basicDraw(7),    // equal to lastColor now
               basicDraw(3)});  // accepted
  RegionColouring(ctx);
  EXPECT_EQ(regionColour(0, 0), basicPalette(3));
  EXPECT_EQ(state.lastColor, 3);
  EXPECT_EQ(random.left(), 0u);
}

TEST_F(Regions, ARowListRefusesItsNumbersAndStartsEmptyInTheNextRow) {
  whiteRegion(8, 12, -37, -33);   // first region of row -37
  whiteRegion(28, 32, -37, -33);  // second region of the same row
  whiteRegion(14, 16, -20, -18);  // a region found in a later row
  random.push({basicDraw(3),                                          // first region: 3
               basicDraw(7), basicDraw(3), basicDraw(3), basicDraw(9),  // 7, listed 3, lastColor 3, then 9
               basicDraw(3)});                                       // later row: 3 is free again
  RegionColouring(ctx);
  EXPECT_EQ(regionColour(10, -35), basicPalette(3));
  EXPECT_EQ(regionColour(30, -35), basicPalette(9));
  EXPECT_EQ(regionColour(15, -19), basicPalette(3));
  EXPECT_EQ(random.left(), 0u);
}

TEST_F(Regions, BasicListOfThirteenStartsAgainAtTheFourteenthRegion) {
  // Fourteen one-pixel-wide regions in row -45, at columns +2, +4, ... +28.
  for (int i = 1; i <= 14; ++i) whiteRegion(2 * i, 2 * i, -45, -44);
  const int order[13] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14};
  for (int k : order) random.push(basicDraw(k));
  random.push({basicDraw(14),   // equal to lastColor
               basicDraw(1)});  // listed, but the full list starts again
  RegionColouring(ctx);
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(regionColour(2 * i, -45), basicPalette(order[i - 1])) << i;
  EXPECT_EQ(regionColour(28, -45), basicPalette(1));
  EXPECT_EQ(random.left(), 0u);
}

TEST_F(Regions, TrueColourMainStepNeverFillsOutlineGreyOrWhite) {
  state.tcolor = 1;
  whiteRegion(-3, 3, -3, 3);
  state.lastColor = 5;  // left over from basic mode
  const float any = 0.3f;  // the first number of each true-colour draw
  random.push({any, trueDraw(5),           // equal to the basic lastColor
               any, trueDraw(1),           // the outline colour
               any, trueDraw(kLightGrey),  // light grey
               any, trueDraw(kWhite),      // white
               any, trueDraw(0x00ff00)});
  RegionColouring(ctx);
  EXPECT_EQ(regionColour(0, 0), 0x00ff00);
  EXPECT_EQ(state.lastColor, 0x00ff00);
  EXPECT_EQ(random.left(), 0u);
}

TEST_F(Regions, ScanCoversTheTopRightQuarterOnly) {
  state.tcolor = 1;
  random.fallBackTo(4);
  Canvas& c = host.canvas();
  // Single white pixels, never 4-connected to each other.
  whiteRegion(50, 50, -50, -50);  // the scan's far corner
  whiteRegion(0, 0, 0, 0);        // the centre
  whiteRegion(0, 0, -2, -2);      // found at (cx, cy - 2); an image at (cx + 2, cy)
  whiteRegion(51, 51, -51, -51);  // beyond the square's corner
  whiteRegion(0, 0, -52, -52);    // beyond the top edge; an image at (cx + 52, cy)
  RegionColouring(ctx);
  for (auto [dx, dy] : {std::pair{50, -50}, {0, 0}, {0, -2}}) {
    const ColourValue v = regionColour(dx, dy);
    EXPECT_NE(v, kWhite) << dx << "," << dy;
    EXPECT_NE(v, kOutlineColour) << dx << "," << dy;
  }
  EXPECT_EQ(regionColour(51, -51), kWhite);
  EXPECT_EQ(regionColour(0, -52), kWhite);
  // The seeds end at the last row's start, one row further.
  EXPECT_EQ(state.az, 100);
  EXPECT_EQ(state.bz, 100);
  EXPECT_EQ(state.a, 100);
  EXPECT_EQ(state.b, 101);
  EXPECT_EQ(c.readPixel(100, 102), c.readPixel(98, 100));
}

// The ring step, driven directly: scan point and ring seeds placed by hand.
struct RingStep : Regions {
  void SetUp() override {
    Regions::SetUp();
    state.nsides = 8;
    seedEdgeMidpoints(ctx);
    // The ring seeds in a region of their own, the scan point on colour 1.
    whiteRegion(20, 24, -24, -20);
    state.a = 100;
    state.b = 100;
    const int rx[8] = {22, -22, 22, -22, 22, -22, -22, 22};
    const int ry[8] = {-22, -22, 22, 22, -22, 22, -22, 22};
    for (int i = 0; i < 8; ++i) ctx.ringPoints[i] = Point{100.0 + rx[i], 100.0 + ry[i]};
  }
};

TEST_F(RingStep, FillsAWhiteRingRegionInTheDrawnColourAndFlagsIt) {
  random.push(basicDraw(4));
  EXPECT_TRUE(ringStep(ctx));
  EXPECT_EQ(regionColour(22, -22), basicPalette(4));
  EXPECT_EQ(state.usedColors[4], 1);
  EXPECT_EQ(state.lastColor, 0) << "the ring step leaves lastColor alone";
}

TEST_F(RingStep, RefusesAFlaggedNumberAndSevenInBasicMode) {
  state.usedColors[4] = 1;
  for (int k : {4, 7}) {
    random.push(basicDraw(k));
    EXPECT_FALSE(ringStep(ctx)) << k;
  }
  EXPECT_EQ(regionColour(22, -22), kWhite);
}

TEST_F(RingStep, TakesTheScanPointsColourWhenItIsColoured) {
  const ColourValue olive = basicPalette(6);
  host.canvas().fillBox(100, 100, 100, 100, olive);
  whiteRegion(20, 24, -24, -20);
  host.canvas().fillBox(78, 78, 82, 82, rgb(0, 0, 255));  // R2's region already coloured
  random.push(basicDraw(2));
  EXPECT_TRUE(ringStep(ctx));
  EXPECT_EQ(regionColour(22, -22), olive);
  EXPECT_EQ(state.usedColors[2], 1) << "the drawn number is flagged although p's colour was used";
}

TEST_F(RingStep, TrueColourRingRefusesNothing) {
  state.tcolor = 1;
  random.push({0.3f, trueDraw(1)});
  EXPECT_TRUE(ringStep(ctx));
  EXPECT_EQ(regionColour(22, -22), kOutlineColour) << "a pick of 1 is filled as drawn";
  EXPECT_EQ(state.usedColors[1], 1);
}

TEST_F(RingStep, TrueColourWhitePickSkipsTheFills) {
  state.tcolor = 1;
  random.push({0.3f, trueDraw(kWhite)});
  const std::size_t brushes = liveBrushCount();
  EXPECT_TRUE(ringStep(ctx));
  EXPECT_EQ(regionColour(22, -22), kWhite);
  EXPECT_EQ(liveBrushCount(), brushes);
}

TEST_F(RingStep, ActsOnlyOnAWhiteR1OrADifferentColouredScanPoint) {
  struct Case {
    ColourValue p, q;
    bool acts;
  };
  const ColourValue red = basicPalette(12), blue = basicPalette(9);
  const Case cases[] = {
      {kOutlineColour, kWhite, true}, {red, kWhite, true},          {red, blue, true},
      {red, kOutlineColour, true},    {red, red, false},            {kWhite, blue, false},
      {kOutlineColour, blue, false},  {kWhite, kOutlineColour, false},
  };
  for (const Case& c : cases) {
    host.canvas().clearCanvas(kOutlineColour);
    whiteRegion(20, 24, -24, -20);
    host.canvas().fillBox(98, 98, 102, 102, kWhite);  // the scan point's own region
    host.canvas().fillBox(100, 100, 100, 100, c.p);
    host.canvas().fillBox(122, 78, 122, 78, c.q);     // R1
    state.usedColors[3] = 0;
    const std::size_t before = random.taken();
    if (c.acts) random.push(basicDraw(3));  // a step that should not act may not draw
    EXPECT_TRUE(ringStep(ctx));
    EXPECT_EQ(random.taken() - before, c.acts ? 1u : 0u) << c.p << " " << c.q;
  }
}

TEST_F(RingStep, ARingFlagTakesTheRowListsPlaceAtItsIndex) {
  // The row so far has listed 3 and 5; the ring step draws 2 and flags
  // entry 2, so the list now reads 3, 1.
  ctx.rowCount = 2;
  state.usedColors[1] = 3;
  state.usedColors[2] = 5;
  random.push(basicDraw(2));
  EXPECT_TRUE(ringStep(ctx));
  // A main step at a white region round the centre.
  whiteRegion(-3, 3, -3, 3);
  ctx.mirrorPoints.fill(Point{100, 100});
  state.lastColor = 0;
  random.push({basicDraw(1),    // reads as listed at entry 2
               basicDraw(3),    // listed at entry 1
               basicDraw(5)});  // no longer listed
  mainStep(ctx);
  EXPECT_EQ(regionColour(0, 0), basicPalette(5));
  EXPECT_EQ(ctx.rowCount, 3);
  EXPECT_EQ(state.usedColors[3], 5);
  EXPECT_EQ(random.left(), 0u);
}

TEST_F(RingStep, ExhaustedRingFlagsStartAgain) {
  // Every admissible number flagged: no pick could ever pass.
  for (int k = 1; k <= 14; ++k) state.usedColors[k] = 1;
  random.push(basicDraw(11));
  EXPECT_TRUE(ringStep(ctx));
  EXPECT_EQ(regionColour(22, -22), basicPalette(11));
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(state.usedColors[k], (k == 11 || k == 7) ? 1 : 0) << k;
}

TEST_F(Regions, EightSidedBasicShapeScanEnds) {
  // Many small regions, all ring steps in basic mode: the flags run out
  // repeatedly; the scan still ends and uses only admissible colours.
  state.nsides = 8;
  random.fallBackTo(99);
  for (int dx = 1; dx <= 48; dx += 3)
    for (int dy = -49; dy <= -1; dy += 3) whiteRegion(dx, dx + 1, dy, dy + 1);
  RegionColouring(ctx);
  Canvas& c = host.canvas();
  for (int y = 50; y <= 150; ++y)
    for (int x = 50; x <= 150; ++x) {
      const ColourValue v = c.readPixel(x, y);
      if (v == kOutlineColour) continue;
      bool admissible = false;
      for (int k = 1; k <= 14; ++k) admissible |= k != 7 && v == basicPalette(k);
      ASSERT_TRUE(admissible) << x << "," << y << " " << v;
    }
}

}  // namespace
}  // namespace velmora
