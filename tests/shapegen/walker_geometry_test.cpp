/*
 * Tests the geometry of the walkers on an 800 x 600 canvas with a 100-pixel square centred at
 * (400, 300). This covers the centre and radii, seeding the eight mirror points and eight ring
 * points, moving them, which of them get dotted, and the frame and guide cross. The Walkers80
 * fixture clears the canvas to white, so outlinePixels collects exactly the pixels drawn in the
 * outline colour. Mirror points start on the square's edge midpoints, and ring points start d = r
 * / sqrt 2 from the centre on each axis. Each later position is checked against values derived
 * from those seeds.
 */
#include "walker_geometry.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "headless_host.h"

namespace velmora {
namespace {

using testing::HeadlessHost;

struct Walkers800 : ::testing::Test {
  HeadlessHost host{800, 600};
  WindowState state;
  GeneratorContext ctx{state, host, Variant::SingleShape};

  void SetUp() override {
    state.swidth = 100;
    state.nsides = 4;
    host.canvas().clearCanvas(kWhite);
  }

  // Scans the whole canvas, so any stray dot outside the expected set shows up in the comparison.
  std::set<std::pair<int, int>> outlinePixels() {
    std::set<std::pair<int, int>> found;
    Canvas& c = host.canvas();
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x)
        if (c.readPixel(x, y) == kOutlineColour) found.insert({x, y});
    return found;
  }
};

void expectPoint(Point p, double x, double y, const char* what) {
  EXPECT_EQ(p.x, x) << what;
  EXPECT_EQ(p.y, y) << what;
}

TEST(SquareGeometry, CentreIsTheFlooredHalfOfTheCanvas) {
  struct Case {
    int w, h;
    double cx, cy;
  };
  // The centre is the floored half of the canvas: 801 / 2 gives 400. An empty canvas gives (0, 0).
  // r is half of 100, and d is 50 / sqrt 2.
  for (const Case& c : {Case{800, 600, 400, 300}, Case{801, 601, 400, 300}, Case{592, 552, 296, 276},
                        Case{1, 1, 0, 0}, Case{0, 0, 0, 0}}) {
    Canvas canvas(c.w, c.h);
    const SquareGeometry g = squareGeometry(canvas, 100);
    EXPECT_EQ(g.cx, c.cx) << c.w;
    EXPECT_EQ(g.cy, c.cy) << c.h;
    EXPECT_EQ(g.r, 50.0);
    EXPECT_EQ(g.d, 35.35533905932737);
  }
}

TEST_F(Walkers800, EdgeMidpointSeeds) {
  seedEdgeMidpoints(ctx);
  expectPoint(mirrorPoint(ctx, 1), 400, 250, "P1");
  expectPoint(mirrorPoint(ctx, 2), 400, 250, "P2");
  expectPoint(mirrorPoint(ctx, 3), 400, 350, "P3");
  expectPoint(mirrorPoint(ctx, 4), 400, 350, "P4");
  expectPoint(mirrorPoint(ctx, 5), 350, 300, "P5");
  expectPoint(mirrorPoint(ctx, 6), 350, 300, "P6");
  expectPoint(mirrorPoint(ctx, 7), 450, 300, "P7");
  expectPoint(mirrorPoint(ctx, 8), 450, 300, "P8");
  // 400 - 35.3553 and 300 - 35.3553: the ring points sit on the corners of a square of half-side
  // d.
  const double left = 364.6446609406726, right = 435.3553390593274;
  const double top = 264.6446609406726, bottom = 335.3553390593274;
  expectPoint(ringPoint(ctx, 1), left, top, "R1");
  expectPoint(ringPoint(ctx, 2), left, top, "R2");
  expectPoint(ringPoint(ctx, 3), left, bottom, "R3");
  expectPoint(ringPoint(ctx, 4), left, bottom, "R4");
  expectPoint(ringPoint(ctx, 5), right, bottom, "R5");
  expectPoint(ringPoint(ctx, 6), right, bottom, "R6");
  expectPoint(ringPoint(ctx, 7), right, top, "R7");
  expectPoint(ringPoint(ctx, 8), right, top, "R8");
}

TEST_F(Walkers800, OneStepFromTheEdgeMidpoints) {
  seedEdgeMidpoints(ctx);
  ctx.velocity = {1.0f, 0.5f};
  moveWalkers(ctx, ctx.geometry());
  // Each mirror point moves by the velocity under its own symmetry. P1 moves by (1, 0.5), P2 by
  // (-1, 0.5), P3 by (-1, -0.5), and P5 by (0.5, -1) with its components swapped.
  expectPoint(mirrorPoint(ctx, 1), 401, 250.5, "P1");
  expectPoint(mirrorPoint(ctx, 2), 399, 250.5, "P2");
  expectPoint(mirrorPoint(ctx, 3), 399, 349.5, "P3");
  expectPoint(mirrorPoint(ctx, 4), 401, 349.5, "P4");
  expectPoint(mirrorPoint(ctx, 5), 350.5, 299, "P5");
  expectPoint(mirrorPoint(ctx, 6), 350.5, 301, "P6");
  expectPoint(mirrorPoint(ctx, 7), 449.5, 301, "P7");
  expectPoint(mirrorPoint(ctx, 8), 449.5, 299, "P8");
  expectPoint(ringPoint(ctx, 1), 365.70532111245245, 264.29110755007935, "R1 after the whole move");
}

TEST_F(Walkers800, RingMovesItsXPartBeforeItsYPart) {
  seedEdgeMidpoints(ctx);
  // An x part of 1 moves R1 by about (0.7071, -0.7071), that is diagonally. The y part of 0.5 then
  // adds about (0.3536, 0.3536).
  moveRingPoints(ctx, 1, 0);
  expectPoint(ringPoint(ctx, 1), 365.3517677218592, 263.93755415948607, "R1 after the x part");
  moveRingPoints(ctx, 0, 0.5);
  expectPoint(ringPoint(ctx, 1), 365.70532111245245, 264.29110755007935, "R1 after the y part");
}

TEST_F(Walkers800, RingStaysTheImagesOfR1) {
  // After any moves each Rk is R1 under its symmetry about the centre.
  seedEdgeMidpoints(ctx);
  const double moves[][2] = {{1, 0.5}, {-0.25, 1}, {0.75, -1}};
  for (const auto& m : moves) moveRingPoints(ctx, m[0], m[1]);
  const Point r1 = ringPoint(ctx, 1);
  const double u = r1.x - 400, v = r1.y - 300;
  // The images are listed in the order R1 to R8, which is the order of the seeds: R2 = (v, u)
  // matches the left-top seed because u equals v there.
  const double images[8][2] = {{u, v}, {v, u}, {u, -v}, {v, -u}, {-u, -v}, {-v, -u}, {-u, v}, {-v, u}};
  for (int k = 1; k <= 8; ++k) {
    EXPECT_NEAR(ringPoint(ctx, k).x, 400 + images[k - 1][0], 1e-9) << "R" << k;
    EXPECT_NEAR(ringPoint(ctx, k).y, 300 + images[k - 1][1], 1e-9) << "R" << k;
  }
}

TEST_F(Walkers800, CentreSeedsPlotOnePixel) {
  seedCentre(ctx);
  for (int k = 1; k <= 8; ++k) {
    expectPoint(mirrorPoint(ctx, k), 400, 300, "P");
    expectPoint(ringPoint(ctx, k), 400, 300, "R");
  }
  ctx.variant = Variant::PatternPart;
  plotWalkers(ctx, ctx.geometry());
  // All sixteen points sit on the centre, so plotting them gives a single pixel.
  EXPECT_EQ(outlinePixels(), (std::set<std::pair<int, int>>{{400, 300}}));
}

TEST_F(Walkers800, PlotTable) {
  struct Case {
    Variant variant;
    double nsides;
    bool sideDots;  // P5..P8 on the left and right edge midpoints
    bool ringDots;
  };
  // The top and bottom midpoints are dotted in every case. The single shape drops the side dots at
  // 2 sides and adds the ring only at 8. The pattern part always dots the sides and never the
  // ring.
  const Case cases[] = {
      {Variant::SingleShape, 4, true, false}, {Variant::SingleShape, 8, true, true},
      {Variant::SingleShape, 2, false, false}, {Variant::SingleShape, 6, true, false},
      {Variant::PatternPart, 4, true, false}, {Variant::PatternPart, 8, true, false},
      {Variant::PatternPart, 2, true, false},
  };
  for (const Case& c : cases) {
    host.canvas().clearCanvas(kWhite);
    ctx.variant = c.variant;
    state.nsides = c.nsides;
    seedEdgeMidpoints(ctx);
    plotWalkers(ctx, ctx.geometry());
    std::set<std::pair<int, int>> expected{{400, 250}, {400, 350}};
    if (c.sideDots) expected.insert({{350, 300}, {450, 300}});
    // The ring dots are the corner seeds rounded: 364.64 becomes 365 and 335.36 becomes 335.
    if (c.ringDots) expected.insert({{365, 265}, {365, 335}, {435, 335}, {435, 265}});
    EXPECT_EQ(outlinePixels(), expected) << "nsides " << c.nsides;
  }
}

TEST_F(Walkers800, EightSidedSingleShapeDotsTheRingHalfwayThroughItsMove) {
  for (double nsides : {4.0, 8.0}) {
    host.canvas().clearCanvas(kWhite);
    state.nsides = nsides;
    seedEdgeMidpoints(ctx);
    ctx.velocity = {1.0f, 0.5f};
    moveWalkers(ctx, ctx.geometry());
    // R1 after the x part is (365.35, 263.94): pixel (365, 264); after the
    // whole move (365.71, 264.29): pixel (366, 264), not dotted by the move.
    EXPECT_EQ(host.canvas().readPixel(365, 264), nsides == 8 ? kOutlineColour : kWhite);
    EXPECT_EQ(host.canvas().readPixel(366, 264), kWhite);
    if (nsides == 4) {
      // With 4 sides the move plots nothing at all, so every dot comes from plotWalkers.
      EXPECT_TRUE(outlinePixels().empty());
    }
  }
}

TEST_F(Walkers800, PatternPartMovesOnlyTheMirrorPoints) {
  ctx.variant = Variant::PatternPart;
  seedCentre(ctx);
  ctx.velocity = {1.0f, 0.5f};
  moveWalkers(ctx, ctx.geometry());
  expectPoint(mirrorPoint(ctx, 1), 401, 300.5, "P1");
  // The ring point is still on its centre seed.
  expectPoint(ringPoint(ctx, 1), 400, 300, "R1");
}

TEST_F(Walkers800, WalkerStartResetsTheCountsOfItsVariant) {
  state.hhmn = 7;
  ctx.passSteps = 9;
  // ctx.passSteps = 9 is not asserted after the single-shape start; only the pattern part's start
  // is checked to clear it.
  WalkerStart(ctx);
  EXPECT_EQ(state.hhmn, 0);
  expectPoint(mirrorPoint(ctx, 1), 400, 250, "single shape starts on the top edge");
  ctx.variant = Variant::PatternPart;
  state.hhmn = 7;
  WalkerStart(ctx);
  EXPECT_EQ(state.hhmn, 0);
  EXPECT_EQ(ctx.passSteps, 0);
  expectPoint(mirrorPoint(ctx, 1), 400, 300, "pattern part starts on the centre");
}

TEST_F(Walkers800, FrameBoxLiesOnePixelInsideTheSquare) {
  FrameBox(ctx);
  Canvas& c = host.canvas();
  // The square spans 350 to 450 on x and 250 to 350 on y. The frame is drawn at 351 and 449 on x
  // and at 251 and 349 on y, so its corners and edge midpoints are inked.
  for (auto [x, y] : {std::pair{351, 251}, {449, 251}, {351, 349}, {449, 349}, {400, 251}, {351, 300}, {449, 300},
                      {400, 349}})
    EXPECT_EQ(c.readPixel(x, y), kOutlineColour) << x << "," << y;
  // The square's own corners, the pixels one step further inside and the centre all stay white.
  for (auto [x, y] : {std::pair{350, 250}, {352, 252}, {450, 350}, {448, 348}, {400, 300}})
    EXPECT_EQ(c.readPixel(x, y), kWhite) << x << "," << y;
}

TEST_F(Walkers800, GuideCrossStandsLeftOfTheSquare) {
  GuideCross(ctx);
  Canvas& c = host.canvas();
  // The cross is 100 pixels wide like the square and is centred at (250, 300), 150 pixels left of
  // the centre. Its far ends stop before x = 300 and y = 350.
  EXPECT_EQ(c.readPixel(200, 300), kLightGrey);
  EXPECT_EQ(c.readPixel(299, 300), kLightGrey);
  EXPECT_EQ(c.readPixel(300, 300), kWhite);
  EXPECT_EQ(c.readPixel(250, 250), kLightGrey);
  EXPECT_EQ(c.readPixel(250, 349), kLightGrey);
  EXPECT_EQ(c.readPixel(250, 350), kWhite);
  EXPECT_EQ(c.readPixel(350, 300), kWhite);
}

}  // namespace
}  // namespace velmora
