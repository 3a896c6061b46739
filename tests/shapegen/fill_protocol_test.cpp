#include "fill_protocol.h"

#include <gtest/gtest.h>

#include "background_fill.h"
#include "headless_host.h"
#include "walker_geometry.h"

namespace velmora {
namespace {

using testing::HeadlessHost;

struct Fills : ::testing::Test {
  HeadlessHost host{40, 30};
  WindowState state;
  GeneratorContext ctx{state, host, Variant::SingleShape};
  HBRUSH callerBrush = 0;  // selected before every test, as the window's own brush would be
  HGDIOBJ stock = 0;

  void SetUp() override {
    state.swidth = 100;
    host.canvas().clearCanvas(kWhite);
    callerBrush = CreateSolidBrush(rgb(1, 2, 3));
    stock = SelectObject(host.canvas().deviceContext(), callerBrush);
  }
  void TearDown() override {
    SelectObject(host.canvas().deviceContext(), stock);
    DeleteObject(callerBrush);
  }

  // The protocol leaves the device context holding what it held before.
  void expectContextRestored() {
    EXPECT_EQ(SelectObject(host.canvas().deviceContext(), callerBrush), callerBrush);
  }

  int count(ColourValue colour) {
    int n = 0;
    Canvas& c = host.canvas();
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) n += c.readPixel(x, y) == colour;
    return n;
  }
};

TEST_F(Fills, RegionFillPaintsTheRegionAndReleasesTheBrush) {
  Canvas& c = host.canvas();
  c.drawBox(5, 5, 15, 15, kOutlineColour);
  const std::size_t brushes = liveBrushCount();
  const ColourValue green = rgb(0, 200, 0);
  fillSetUp(ctx, green);
  EXPECT_EQ(state.fillColor, green);
  repeatedFill(ctx, Point{10.4, 9.6}, Point{10.4, 9.6});
  fillRelease(ctx);
  EXPECT_EQ(count(green), 9 * 9);
  EXPECT_EQ(c.readPixel(4, 4), kWhite);
  EXPECT_EQ(liveBrushCount(), brushes);
  expectContextRestored();
}

TEST_F(Fills, SeedsAreRoundedHalfToEven) {
  Canvas& c = host.canvas();
  // Two one-pixel regions side by side at x = 10 and x = 12, walled by colour 1.
  c.fillBox(0, 0, 39, 29, kOutlineColour);
  c.fillBox(10, 10, 10, 10, kWhite);
  c.fillBox(12, 10, 12, 10, kWhite);
  const ColourValue red = rgb(200, 0, 0);
  fillSetUp(ctx, red);
  repeatedFill(ctx, Point{10.5, 10}, Point{10.5, 10});  // 10.5 goes to 10
  repeatedFill(ctx, Point{11.5, 10}, Point{11.5, 10});  // 11.5 goes to 12
  fillRelease(ctx);
  EXPECT_EQ(c.readPixel(10, 10), red);
  EXPECT_EQ(c.readPixel(12, 10), red);
}

TEST_F(Fills, RepetitionEndsWhenAFillPaintsNothing) {
  // The seed on colour 1 with a white probe: every fill paints nothing.
  // Also a seed outside the canvas. Neither may spin.
  Canvas& c = host.canvas();
  c.fillBox(1, 1, 1, 1, kOutlineColour);
  for (Point seed : {Point{1, 1}, Point{-5, 3}, Point{100, 100}}) {
    fillSetUp(ctx, kOutlineColour);
    repeatedFill(ctx, seed, Point{2, 2});
    fillRelease(ctx);
    EXPECT_EQ(count(kWhite), 40 * 30 - 1);
  }
  expectContextRestored();
}

TEST_F(Fills, RepetitionRefillsWhileTheProbeStaysWhite) {
  // The seed's region is closed off from the probe's: the first fill paints
  // the seed's region, the probe is still white, the second fill paints
  // nothing and ends the repetition.
  Canvas& c = host.canvas();
  c.drawBox(0, 0, 3, 3, kOutlineColour);
  fillSetUp(ctx, kOutlineColour);
  repeatedFill(ctx, Point{10, 10}, Point{1, 1});
  fillRelease(ctx);
  EXPECT_EQ(c.readPixel(10, 10), kOutlineColour);
  EXPECT_EQ(c.readPixel(1, 1), kWhite);
}

TEST_F(Fills, ANonColourMakesNoBrushAndPaintsNothing) {
  const std::size_t brushes = liveBrushCount();
  fillSetUp(ctx, kNoPixel);
  repeatedFill(ctx, Point{10, 10}, Point{10, 10});
  singleFill(ctx, Point{10, 10});
  fillRelease(ctx);
  EXPECT_EQ(count(kWhite), 40 * 30);
  EXPECT_EQ(liveBrushCount(), brushes);
  expectContextRestored();
}

TEST(BackgroundFill, PaintsEverythingOutsideTheOutlineIncludingTheGuideCross) {
  HeadlessHost host(400, 300);
  WindowState state;
  state.swidth = 100;
  GeneratorContext ctx(state, host, Variant::SingleShape);
  Canvas& c = host.canvas();
  c.clearCanvas(kWhite);
  GuideCross(ctx);
  c.drawBox(180, 130, 220, 170, kOutlineColour);  // a closed outline round the centre
  BackgroundFill(ctx);
  EXPECT_EQ(c.readPixel(50, 150), kOutlineColour) << "guide cross painted over";
  EXPECT_EQ(c.readPixel(0, 0), kOutlineColour);
  EXPECT_EQ(c.readPixel(399, 299), kOutlineColour);
  EXPECT_EQ(c.readPixel(200, 150), kWhite) << "the enclosed region stays white";
}

TEST(BackgroundFill, TheBorderBoxLiesAt1000OrJustOutsideALargerCanvas) {
  // Up to 1000 pixels the box side at x = 1000 bounds the fill; a larger
  // canvas is filled to its own edges, with no white strip left beyond 1000.
  struct Case {
    int width, height;
  };
  for (const Case& k : {Case{1200, 1100}, Case{1920, 1080}, Case{1001, 1001}, Case{1100, 700}}) {
    SCOPED_TRACE(std::to_string(k.width) + "x" + std::to_string(k.height));
    HeadlessHost host(k.width, k.height);
    WindowState state;
    state.swidth = 100;
    GeneratorContext ctx(state, host, Variant::SingleShape);
    Canvas& c = host.canvas();
    c.clearCanvas(kWhite);
    BackgroundFill(ctx);
    for (int y = 0; y < k.height; y += 7)
      for (int x = 0; x < k.width; x += 7) ASSERT_EQ(c.readPixel(x, y), kOutlineColour) << x << "," << y;
    EXPECT_EQ(c.readPixel(k.width - 1, k.height - 1), kOutlineColour);
  }
  HeadlessHost small(1000, 900);
  WindowState state;
  state.swidth = 100;
  GeneratorContext ctx(state, small, Variant::SingleShape);
  small.canvas().clearCanvas(kWhite);
  BackgroundFill(ctx);
  EXPECT_EQ(small.canvas().readPixel(999, 899), kOutlineColour);
}

TEST(BackgroundFill, PatternPartDotsLeftOfTheLeadWalkerFirst) {
  // With the lead walker at (151, 1) the extra dot lands on the fill's seed
  // (1, 1): the fill then paints nothing and must still end.
  for (Variant variant : {Variant::SingleShape, Variant::PatternPart}) {
    HeadlessHost host(300, 300);
    WindowState state;
    state.swidth = 100;
    state.a = 151;
    state.b = 1;
    GeneratorContext ctx(state, host, variant);
    Canvas& c = host.canvas();
    c.clearCanvas(kWhite);
    BackgroundFill(ctx);
    EXPECT_EQ(c.readPixel(1, 1), kOutlineColour);
    EXPECT_EQ(c.readPixel(150, 150), variant == Variant::PatternPart ? kWhite : kOutlineColour);
  }
}

TEST(CornerFix, TopLeftWhiteRegionTakesTheTopRightColour) {
  // 200 x 200: the test pixels are (56, 56) top-left and (144, 56) top-right.
  struct Case {
    ColourValue topLeft, topRight, expected;
  };
  const ColourValue teal = rgb(0, 128, 128);
  const Case cases[] = {
      {kWhite, teal, teal},
      {kWhite, kOutlineColour, kOutlineColour},
      {kWhite, kWhite, kWhite},
      {rgb(9, 9, 9), teal, rgb(9, 9, 9)},  // not white: nothing happens
  };
  for (const Case& c : cases) {
    HeadlessHost host(200, 200);
    WindowState state;
    state.swidth = 100;
    GeneratorContext ctx(state, host, Variant::PatternPart);
    Canvas& canvas = host.canvas();
    canvas.clearCanvas(kOutlineColour);
    canvas.fillBox(50, 50, 60, 60, c.topLeft);
    canvas.fillBox(140, 50, 150, 60, c.topRight);
    const std::size_t brushes = liveBrushCount();
    CornerFix(ctx);
    EXPECT_EQ(canvas.readPixel(50, 50), c.expected);
    EXPECT_EQ(canvas.readPixel(60, 60), c.expected);
    EXPECT_EQ(canvas.readPixel(140, 50), c.topRight);
    EXPECT_EQ(liveBrushCount(), brushes);
  }
}

TEST(CornerFix, TopRightOutsideTheCanvasFillsNothing) {
  // 80 x 200: cx = 40, the top-right test pixel (84, 56) lies outside.
  HeadlessHost host(80, 200);
  WindowState state;
  state.swidth = 100;
  GeneratorContext ctx(state, host, Variant::PatternPart);
  host.canvas().clearCanvas(kWhite);
  CornerFix(ctx);
  EXPECT_EQ(host.canvas().readPixel(0, 0), kWhite);
}

}  // namespace
}  // namespace velmora
