// Resizing a canvas: the content is kept, new area takes the background
// colour or, on a canvas that keeps hidden pixels, what it held before; the
// dirty rectangle grows by the new strips only; sizes are clamped to the
// canvas's limits.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "canvas.h"

namespace velmora {
namespace {

constexpr ColourValue kRed = rgb(255, 0, 0);
constexpr ColourValue kBlue = rgb(0, 0, 255);

TEST(Resize, KeepsTheContentAndGivesNewAreaTheBackground) {
  Canvas c(4, 4, kBlue);
  c.fillBox(0, 0, 3, 3, kRed);
  c.resize(6, 3);
  EXPECT_EQ(c.width(), 6);
  EXPECT_EQ(c.height(), 3);
  EXPECT_FLOAT_EQ(c.innerWidth(), 6.0f);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(c.readPixel(x, y), x < 4 ? kRed : kBlue) << x << "," << y;
  c.resize(-3, 2);
  EXPECT_EQ(c.width(), 0);
  EXPECT_EQ(c.readPixel(0, 0), kNoPixel);
  c.fillBox(0, 0, 10, 10, kRed);  // nothing to draw on, no crash
}

TEST(Resize, MarksOnlyTheNewStripsDirty) {
  // The window repaints what is dirty; a resize must not make it repaint the
  // kept image, nor forget what was drawn before it.
  Canvas c(100, 80, kWhite);
  c.takeDirty();
  c.resize(120, 80);
  PixelRect r = c.takeDirty();
  EXPECT_EQ(r.x, 100);
  EXPECT_EQ(r.y, 0);
  EXPECT_EQ(r.width, 20);
  EXPECT_EQ(r.height, 80);

  c.resize(60, 50);  // shrinking adds nothing
  EXPECT_TRUE(c.takeDirty().empty());

  c.fillBox(10, 10, 70, 20, kRed);  // dirty 10..59 wide after clipping
  c.resize(40, 50);
  r = c.takeDirty();
  EXPECT_EQ(r.x, 10);
  EXPECT_EQ(r.x + r.width, 40);
  EXPECT_EQ(r.y, 10);
  EXPECT_EQ(r.height, 11);
}

// A colour of its own for every pixel of a small image.
ColourValue marked(int x, int y) { return rgb(x + 1, y + 1, 99); }

void markAll(Canvas& c) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) c.fillBox(x, y, x, y, marked(x, y));
}

// A canvas that keeps hidden pixels, checked against what every pixel of
// the plane should hold: the first image marked, area never covered black,
// and what each step drew while the canvas had that step's size.
struct Step {
  int width, height;
  bool clearToWhite;  // after the resize, a new shape's clear of the whole image
};

struct Sequence {
  const char* what;
  std::vector<Step> steps;
};

const Sequence kSequences[] = {
    {"shrink both sides, then grow past the start", {{3, 2, true}, {10, 8, false}}},
    {"one side shrinks while the other grows", {{4, 10, true}, {10, 10, false}}},
    {"down to nothing and back", {{0, 0, false}, {8, 6, false}}},
    {"a row strip, then a column strip", {{8, 3, true}, {5, 6, false}, {8, 6, false}}},
    {"grow first, then shrink below the start", {{12, 9, true}, {2, 2, false}, {12, 9, false}}},
    {"only a width of zero", {{0, 6, false}, {9, 6, false}}},
};

TEST(ResizeKeepingHidden, EveryPixelShowsWhatItLastHeldAndNewAreaIsTheUncoveredColour) {
  constexpr int kPlane = 16;
  for (const Sequence& seq : kSequences) {
    SCOPED_TRACE(seq.what);
    Canvas c(8, 6, kBlue);
    c.keepHiddenPixels(kBlack);
    markAll(c);
    ColourValue expected[kPlane][kPlane];
    for (int y = 0; y < kPlane; ++y)
      for (int x = 0; x < kPlane; ++x) expected[y][x] = x < 8 && y < 6 ? marked(x, y) : kBlack;
    int width = 8, height = 6;
    for (const Step& step : seq.steps) {
      c.takeDirty();
      c.resize(step.width, step.height);
      ASSERT_EQ(c.width(), step.width);
      ASSERT_EQ(c.height(), step.height);
      // What the resize showed for the first time, or again, is repainted.
      const PixelRect dirty = c.takeDirty();
      for (int y = 0; y < step.height; ++y) {
        for (int x = 0; x < step.width; ++x) {
          if (x < width && y < height) continue;
          ASSERT_TRUE(x >= dirty.x && x < dirty.x + dirty.width && y >= dirty.y &&
                      y < dirty.y + dirty.height)
              << x << "," << y;
        }
      }
      width = step.width, height = step.height;
      if (step.clearToWhite) {
        c.clearCanvas(kWhite);  // the background colour changes too
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x) expected[y][x] = kWhite;
      }
      for (int y = 0; y < kPlane; ++y)
        for (int x = 0; x < kPlane; ++x)
          ASSERT_EQ(c.readPixel(x, y), x < width && y < height ? expected[y][x] : kNoPixel)
              << step.width << "x" << step.height << " at " << x << "," << y;
    }
  }
}

TEST(ResizeKeepingHidden, DrawingWhileSmallStaysInsideTheVisibleImage) {
  Canvas c(20, 20, kBlack);
  c.keepHiddenPixels(kBlack);
  c.fillBox(10, 10, 19, 19, kRed);
  c.resize(5, 5);
  c.drawLine(0, 12, 20, 12, kBlue);
  c.drawBox(-3, -3, 15, 15, kBlue);
  c.fillBox(3, 3, 1000, 1000, kWhite);
  c.resize(20, 20);
  EXPECT_EQ(c.readPixel(4, 4), kWhite);
  EXPECT_EQ(c.readPixel(5, 5), kBlack);
  EXPECT_EQ(c.readPixel(12, 12), kRed);
  EXPECT_EQ(c.readPixel(15, 15), kRed);
  EXPECT_EQ(c.readPixel(19, 19), kRed);
}

TEST(CanvasLimits, SizesAreClampedToTheLimits) {
  const struct {
    int width, height, clampedWidth, clampedHeight;
  } cases[] = {
      {592, 552, 592, 552},
      {100000, 10, Canvas::kMaxSide, 10},
      {10, 100000, 10, Canvas::kMaxSide},
      {100000, 100000, Canvas::kMaxSide, 4096},
      {Canvas::kMaxSide, 4097, Canvas::kMaxSide, 4096},
      {4096, Canvas::kMaxSide, 4096, Canvas::kMaxSide},
      {8193, 8193, 8193, 8191},
      {-5, 7, 0, 7},
      {INT_MAX, INT_MIN, Canvas::kMaxSide, 0},
  };
  for (const auto& c : cases) {
    const auto [w, h] = Canvas::clampedSize(c.width, c.height);
    EXPECT_EQ(w, c.clampedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(h, c.clampedHeight) << c.width << "x" << c.height;
    EXPECT_LE(std::int64_t{w} * h, Canvas::kMaxPixels);
  }
  const Canvas wide(100000, 3);
  EXPECT_EQ(wide.width(), Canvas::kMaxSide);
  EXPECT_EQ(wide.height(), 3);
}

TEST(CanvasLimits, AnAbsurdResizeGetsTheLargestAllowedImageAndKeepsTheContent) {
  Canvas c(4, 4, kBlue);
  c.fillBox(1, 1, 1, 1, kRed);
  c.resize(100000, 100000);
  EXPECT_EQ(c.width(), Canvas::kMaxSide);
  EXPECT_EQ(c.height(), 4096);
  EXPECT_EQ(c.readPixel(1, 1), kRed);
  EXPECT_EQ(c.readPixel(Canvas::kMaxSide - 1, 4095), kBlue);
  EXPECT_EQ(c.readPixel(Canvas::kMaxSide, 0), kNoPixel);
  c.resize(4, 4);
  EXPECT_EQ(c.readPixel(1, 1), kRed);
}

// So large an extent cannot all be kept: the pixels the new size hides are
// dropped, and the area shows the uncovered colour when it comes back.
TEST(CanvasLimits, HiddenPixelsBeyondThePixelLimitAreDropped) {
  Canvas c(8, 6, kBlue);
  c.keepHiddenPixels(kBlack);
  c.resize(Canvas::kMaxSide, 10);
  c.clearCanvas(kWhite);
  c.resize(10, Canvas::kMaxSide);
  EXPECT_EQ(c.height(), Canvas::kMaxSide);
  EXPECT_EQ(c.readPixel(5, 5), kWhite);  // seen throughout
  EXPECT_EQ(c.readPixel(5, 100), kBlack);
  c.resize(Canvas::kMaxSide, 10);
  EXPECT_EQ(c.readPixel(5, 5), kWhite);
  EXPECT_EQ(c.readPixel(100, 5), kBlack);
  // Within the limit again, hidden pixels are kept as before.
  c.fillBox(0, 0, 1000, 1000, kRed);
  c.resize(20, 10);
  c.resize(Canvas::kMaxSide, 10);
  EXPECT_EQ(c.readPixel(100, 5), kRed);
}

}  // namespace
}  // namespace velmora
