#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "canvas.h"

namespace velmora {
namespace {

constexpr ColourValue kRed = rgb(255, 0, 0);
constexpr ColourValue kBlue = rgb(0, 0, 255);

// Every pixel that differs from `background`, as (x, y) pairs.
std::vector<std::pair<int, int>> changedPixels(const Canvas& c, ColourValue background) {
  std::vector<std::pair<int, int>> out;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.readPixel(x, y) != background) out.emplace_back(x, y);
  return out;
}

using Pixels = std::vector<std::pair<int, int>>;

TEST(ToPixel, RoundsTheFloatHalfToEven) {
  struct Case {
    double in;
    int out;
  };
  const Case cases[] = {
      {0.0, 0},     {0.4, 0},      {0.5, 0},      {1.5, 2},       {2.5, 2},        {3.5, 4},
      {400.5, 400}, {401.5, 402},  {-0.5, 0},     {-1.5, -2},     {-2.5, -2},      {0.6, 1},
      // 2.5000001 is 2.5 as a 32-bit float, so it rounds to even, not up.
      {2.5000001, 2}, {16777217.0, 16777216},
  };
  for (const Case& c : cases) EXPECT_EQ(toPixel(c.in), c.out) << c.in;
}

TEST(ToPixel, HugeAndNanValuesStayFarOutsideAnyImage) {
  EXPECT_LT(toPixel(-1e30), -100000);
  EXPECT_GT(toPixel(1e30), 100000);
  EXPECT_GT(toPixel(std::numeric_limits<double>::infinity()), 100000);
  EXPECT_LT(toPixel(std::numeric_limits<double>::quiet_NaN()), -100000);
}

// A dot (x, y)-(x + 1, y + 1) sets exactly one pixel, the one readPixel(x, y)
// reads, wherever the halves fall.
TEST(DrawLine, DotSetsExactlyThePixelThatAReadAtTheSamePointReads) {
  const double points[][2] = {{3, 4},     {3.5, 4.5},   {4.5, 3.5},  {0.5, 0.5},  {2.49, 2.51},
                              {7.5, 7.5}, {-0.5, -0.5}, {10.5, 1.5}, {6.2, 9.7}, {1.0000001, 1.4999999}};
  for (const auto& p : points) {
    Canvas c(12, 12, kWhite);
    c.drawLine(p[0], p[1], p[0] + 1, p[1] + 1, kRed);
    const Pixels changed = changedPixels(c, kWhite);
    ASSERT_EQ(changed.size(), 1u) << p[0] << "," << p[1];
    EXPECT_EQ(changed[0], std::make_pair(toPixel(p[0]), toPixel(p[1])));
    EXPECT_EQ(c.readPixel(p[0], p[1]), kRed);
  }
}

TEST(DrawLine, CoversEveryPixelFromTheStartUpToButNotIncludingTheEnd) {
  struct Case {
    double x1, y1, x2, y2;
    Pixels expected;
  };
  const Case cases[] = {
      {2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},                 // right
      {6, 3, 2, 3, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},                 // left
      {1, 1, 1, 4, {{1, 1}, {1, 2}, {1, 3}}},                         // down
      {1, 4, 4, 1, {{1, 4}, {2, 3}, {3, 2}}},                         // diagonal up
      {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},                 // shallow, rounded minor steps
      {5, 5, 5, 5, {}},                                               // zero length: nothing
      // Start 2.5 rounds to 2, the difference 4 is whole: four pixels from 2.
      {2.5, 0, 6.5, 0, {{2, 0}, {3, 0}, {4, 0}, {5, 0}}},
  };
  for (const Case& k : cases) {
    Canvas c(8, 8, kWhite);
    c.drawLine(k.x1, k.y1, k.x2, k.y2, kRed);
    Pixels got = changedPixels(c, kWhite);
    Pixels want = k.expected;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << k.x1 << "," << k.y1 << " - " << k.x2 << "," << k.y2;
  }
}

TEST(DrawLine, MirroredLinesSetMirroredPixels) {
  // The shapes are mirror-symmetric, so a line and its mirror image must set
  // mirror-image pixels, also where the exact line passes a half pixel.
  const int ends[][2] = {{4, 2}, {4, 1}, {6, 3}, {2, 5}, {7, 3}, {3, 3}};
  for (const auto& e : ends) {
    Canvas c(21, 21, kWhite);
    const int mx[4] = {1, -1, 1, -1}, my[4] = {1, 1, -1, -1};
    for (int k = 0; k < 4; ++k) c.drawLine(10, 10, 10 + mx[k] * e[0], 10 + my[k] * e[1], kRed);
    ASSERT_FALSE(changedPixels(c, kWhite).empty()) << "nothing drawn: a blank image is symmetric too";
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 21; ++x) {
        EXPECT_EQ(c.readPixel(x, y), c.readPixel(20 - x, y)) << e[0] << "," << e[1] << " at " << x << "," << y;
        EXPECT_EQ(c.readPixel(x, y), c.readPixel(x, 20 - y)) << e[0] << "," << e[1] << " at " << x << "," << y;
      }
  }
}

TEST(DrawLine, LinesReachingFarOutsideAreClippedNotSkippedOrCrashing) {
  const double inf = std::numeric_limits<double>::infinity();
  Canvas c(20, 10, kWhite);
  c.drawLine(-1e9, 5, 1e9, 5, kRed);  // crosses the whole image
  for (int x = 0; x < 20; ++x) EXPECT_EQ(c.readPixel(x, 5), kRed) << x;
  c.drawLine(3, -inf, 3, inf, kBlue);
  for (int y = 0; y < 10; ++y) EXPECT_EQ(c.readPixel(3, y), kBlue) << y;

  Canvas d(20, 10, kWhite);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  d.drawLine(nan, 1, 5, 1, kRed);
  d.drawLine(1, 1, nan, 1, kRed);
  d.drawLine(inf, 1, inf, 1, kRed);  // inf - inf is NaN
  d.drawLine(-5e30, -5e30, -4e30, -4e30, kRed);
  d.fillBox(nan, 0, 5, 5, kRed);
  d.drawBox(0, 0, 5, nan, kRed);
  EXPECT_TRUE(changedPixels(d, kWhite).empty());
}

TEST(DrawBox, OutlineIncludesBothCornersAndIsSymmetricAboutItsCentre) {
  Canvas c(800, 600, kWhite);
  c.drawBox(449, 349, 351, 251, kRed);  // corners in reverse order
  for (int i = 351; i <= 449; ++i) {
    EXPECT_EQ(c.readPixel(i, 251), kRed);
    EXPECT_EQ(c.readPixel(i, 349), kRed);
    EXPECT_EQ(c.readPixel(i - 100, 300 - (i - 300)), c.readPixel(i - 100, 300 + (i - 300)));
  }
  for (int j = 251; j <= 349; ++j) {
    EXPECT_EQ(c.readPixel(351, j), kRed);
    EXPECT_EQ(c.readPixel(449, j), kRed);
  }
  EXPECT_EQ(changedPixels(c, kWhite).size(), 4u * 98u);  // interior untouched, nothing outside
  // Symmetric about (400, 300): every pixel mirrors onto a pixel of the same colour.
  for (const auto& [x, y] : changedPixels(c, kWhite)) EXPECT_EQ(c.readPixel(800 - x, 600 - y), kRed);
}

TEST(DrawBox, FarSidesBoundTheImageWhereItReachesThem) {
  // The restart box (-10,-10)-(1000,1000): on a small image nothing of it shows;
  // on a large one its right and bottom sides are drawn at 1000.
  Canvas small(592, 552, kWhite);
  small.drawBox(-10, -10, 1000, 1000, kOutlineColour);
  EXPECT_TRUE(changedPixels(small, kWhite).empty());

  Canvas large(1200, 1100, kWhite);
  large.drawBox(-10, -10, 1000, 1000, kOutlineColour);
  EXPECT_EQ(large.readPixel(1000, 0), kOutlineColour);
  EXPECT_EQ(large.readPixel(1000, 1000), kOutlineColour);
  EXPECT_EQ(large.readPixel(0, 1000), kOutlineColour);
  EXPECT_EQ(large.readPixel(1001, 1000), kWhite);
  EXPECT_EQ(large.readPixel(1000, 1001), kWhite);
  EXPECT_EQ(changedPixels(large, kWhite).size(), 1001u + 1001u - 1u);
}

TEST(FillBox, FillsTheWholeRectangleCornersIncludedInEitherOrderAndClips) {
  struct Case {
    double x1, y1, x2, y2;
    int left, top, right, bottom;  // expected pixel rectangle, inclusive
  };
  const Case cases[] = {
      {2, 3, 5, 7, 2, 3, 5, 7},   {5, 7, 2, 3, 2, 3, 5, 7},     {5, 3, 2, 7, 2, 3, 5, 7},
      {-4, -4, 2, 2, 0, 0, 2, 2}, {8, 8, 100, 100, 8, 8, 9, 9}, {4, 4, 4, 4, 4, 4, 4, 4},
      {-1e20, -1e20, 1e20, 1e20, 0, 0, 9, 9},
  };
  for (const Case& k : cases) {
    Canvas c(10, 10, kWhite);
    c.fillBox(k.x1, k.y1, k.x2, k.y2, kBlue);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        const bool in = x >= k.left && x <= k.right && y >= k.top && y <= k.bottom;
        EXPECT_EQ(c.readPixel(x, y), in ? kBlue : kWhite) << x << "," << y;
      }
  }
}

TEST(ReadPixel, OutsideTheImageGivesMinusOne) {
  Canvas c(10, 8, kWhite);
  const double points[][2] = {{-1, 0}, {0, -1}, {10, 0}, {0, 8}, {9.5, 0} /* rounds to 10 */,
                              {-0.6, 3}, {1e30, 1}, {std::nan(""), 1}};
  for (const auto& p : points) EXPECT_EQ(c.readPixel(p[0], p[1]), kNoPixel) << p[0] << "," << p[1];
  EXPECT_EQ(c.readPixel(-0.5, 0), kWhite);  // -0.5 rounds to 0
  EXPECT_EQ(c.readPixel(9.4, 7.4), kWhite);
}

TEST(ReadPixel, ReturnsTheExactValueLastDrawn) {
  Canvas c(4, 4, kBlack);
  const ColourValue values[] = {1, 12632256, 16777215, 0x123456, 0};
  for (ColourValue v : values) {
    c.fillBox(1, 1, 1, 1, v);
    EXPECT_EQ(c.readPixel(1, 1), v);
  }
}

Picture checkerPicture(int w, int h) {
  Picture p;
  p.width = w;
  p.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.pixels.push_back(static_cast<std::uint32_t>(0x10000 * y + x + 2));
  return p;
}

TEST(Background, ClearSetsTheColourAndRepaintsThePictureAtTheTopLeft) {
  Canvas c(6, 5, kBlack);
  c.setBackgroundPicture(checkerPicture(3, 2));
  c.clearCanvas(kBlue);
  EXPECT_EQ(c.backgroundColour(), kBlue);
  EXPECT_EQ(c.readPixel(0, 0), 2);
  EXPECT_EQ(c.readPixel(2, 1), 0x10000 + 4);
  EXPECT_EQ(c.readPixel(3, 0), kBlue);
  EXPECT_EQ(c.readPixel(0, 2), kBlue);

  c.fillBox(0, 0, 5, 4, kRed);
  c.clearCanvas();  // the current colour, and the picture again
  EXPECT_EQ(c.readPixel(5, 4), kBlue);
  EXPECT_EQ(c.readPixel(1, 1), 0x10000 + 3);

  c.setBackgroundPicture(emptyPicture());  // removes it
  EXPECT_EQ(c.readPixel(0, 0), kBlue);
  c.clearCanvas(kWhite);
  EXPECT_EQ(c.readPixel(1, 1), kWhite);
}

TEST(Background, SettingAPictureClearsToTheBackgroundAndClipsALargePicture) {
  Canvas c(4, 3, kWhite);
  c.fillBox(0, 0, 3, 2, kRed);
  c.setBackgroundPicture(checkerPicture(10, 2));
  EXPECT_EQ(c.readPixel(3, 1), 0x10000 + 5);
  EXPECT_EQ(c.readPixel(3, 2), kWhite);  // below the picture: background, not the old drawing
}

TEST(Background, APictureWithTooFewPixelsCountsAsEmpty) {
  Picture broken = checkerPicture(3, 3);
  broken.pixels.resize(4);
  struct Form {
    const char* what;
    std::function<void(Canvas&, const Picture&)> set;
  };
  const Form forms[] = {
      {"copied in", [](Canvas& c, const Picture& p) { c.setBackgroundPicture(p); }},
      {"moved in", [](Canvas& c, const Picture& p) { c.setBackgroundPicture(Picture(p)); }},
      {"shared",
       [](Canvas& c, const Picture& p) { c.setBackgroundPicture(std::make_shared<const Picture>(p)); }},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.what);
    Canvas c(4, 4, kWhite);
    c.setBackgroundPicture(checkerPicture(2, 2));  // and it removes the picture before it
    form.set(c, broken);
    EXPECT_TRUE(c.backgroundPicture().empty());
    EXPECT_EQ(c.sharedBackgroundPicture(), nullptr);
    EXPECT_TRUE(changedPixels(c, kWhite).empty());
  }
}

// A picture moved in is held in the very pixel block it came with (a large
// picture is never copied on its way in), and the canvas shows and reports
// exactly what a copied-in picture gives.
TEST(Background, APictureMovedInKeepsItsPixelBlockAndShowsAsACopy) {
  Canvas copied(5, 4, kBlue), moved(5, 4, kBlue);
  for (Canvas* c : {&copied, &moved}) {
    c->fillBox(1, 1, 4, 3, kRed);
    c->takeDirty();
  }
  const Picture picture = checkerPicture(3, 6);
  copied.setBackgroundPicture(picture);
  Picture handedOver = picture;
  const std::uint32_t* block = handedOver.pixels.data();
  moved.setBackgroundPicture(std::move(handedOver));

  EXPECT_EQ(moved.backgroundPicture().pixels.data(), block);
  EXPECT_EQ(moved.backgroundPicture().pixels, picture.pixels);
  EXPECT_EQ(moved.snapshotImage().pixels, copied.snapshotImage().pixels);
  const PixelRect a = copied.takeDirty(), b = moved.takeDirty();
  EXPECT_EQ(std::tie(b.x, b.y, b.width, b.height), std::tie(a.x, a.y, a.width, a.height));
  EXPECT_EQ(b.width, 5);  // the whole image was cleared
}

// Canvases can show one picture without a copy each: the second holds the
// first's very picture, shows it as a copy would, and keeps it when the
// first moves on to another. No picture shared removes the picture.
TEST(Background, ASharedPictureIsHeldOnceByEveryCanvasShowingIt) {
  Canvas first(4, 3, kWhite), second(5, 5, kBlue), copied(5, 5, kBlue);
  first.setBackgroundPicture(checkerPicture(3, 2));
  second.setBackgroundPicture(first.sharedBackgroundPicture());
  copied.setBackgroundPicture(first.backgroundPicture());
  EXPECT_EQ(&second.backgroundPicture(), &first.backgroundPicture());
  EXPECT_EQ(second.snapshotImage().pixels, copied.snapshotImage().pixels);

  first.setBackgroundPicture(checkerPicture(1, 1));
  second.clearCanvas();
  EXPECT_EQ(second.backgroundPicture().width, 3);
  EXPECT_EQ(second.snapshotImage().pixels, copied.snapshotImage().pixels);

  second.setBackgroundPicture(std::shared_ptr<const Picture>());
  EXPECT_TRUE(second.backgroundPicture().empty());
  EXPECT_TRUE(changedPixels(second, kBlue).empty());
}

TEST(Snapshot, HoldsTheImageAndIsIndependentOfLaterDrawing) {
  Canvas c(3, 2, kWhite);
  c.fillBox(1, 0, 1, 0, kRed);
  const Picture p = c.snapshotImage();
  c.fillBox(0, 0, 2, 1, kBlue);
  ASSERT_EQ(p.width, 3);
  ASSERT_EQ(p.height, 2);
  EXPECT_EQ(p.at(1, 0), kRed);
  EXPECT_EQ(p.at(0, 0), kWhite);
}

// copyRect against a plain per-pixel reference over a table of placements
// that fall partly or wholly outside the source or the destination.
TEST(CopyRect, CopiesOneToOneClippedToBothImages) {
  const Picture source = checkerPicture(7, 5);
  struct Case {
    int dx, dy, w, h, sx, sy;
  };
  const Case cases[] = {
      {1, 1, 3, 3, 0, 0},   {0, 0, 7, 5, 0, 0},   {4, 3, 5, 5, 0, 0},   {-2, -1, 4, 4, 0, 0},
      {0, 0, 4, 4, -2, -1}, {0, 0, 4, 4, 5, 3},   {1, 1, 100, 100, 2, 2}, {8, 0, 3, 3, 0, 0},
      {0, 0, 3, 3, 7, 0},   {2, 2, 0, 3, 0, 0},   {-2147483647, 0, 5, 5, 2147483647, 0},
  };
  Canvas sourceCanvas(7, 5, kWhite);
  sourceCanvas.setBackgroundPicture(source);
  for (const Case& k : cases) {
    Canvas c(8, 6, kWhite);
    ASSERT_TRUE(c.copyRect(source, k.dx, k.dy, k.w, k.h, k.sx, k.sy));
    // Straight from a canvas holding the same image: the same result.
    Canvas fromCanvas(8, 6, kWhite);
    ASSERT_TRUE(fromCanvas.copyRect(sourceCanvas, k.dx, k.dy, k.w, k.h, k.sx, k.sy));
    EXPECT_EQ(fromCanvas.snapshotImage().pixels, c.snapshotImage().pixels) << "case dx=" << k.dx << " dy=" << k.dy;
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) {
        const long long ox = static_cast<long long>(x) - k.dx, oy = static_cast<long long>(y) - k.dy;
        ColourValue want = kWhite;
        if (ox >= 0 && oy >= 0 && ox < k.w && oy < k.h) {
          const long long sx = k.sx + ox, sy = k.sy + oy;
          if (sx >= 0 && sy >= 0 && sx < source.width && sy < source.height)
            want = source.at(static_cast<int>(sx), static_cast<int>(sy));
        }
        EXPECT_EQ(c.readPixel(x, y), want) << "case dx=" << k.dx << " dy=" << k.dy << " at " << x << "," << y;
      }
  }
}

TEST(CopyRect, WithinOneCanvasCopiesFromTheImageAsItWasBefore) {
  Canvas c(6, 1, kWhite);
  for (int x = 0; x < 6; ++x) c.fillBox(x, 0, x, 0, rgb(x, 0, 0));
  ASSERT_TRUE(c.copyRect(c, 1, 0, 5, 1, 0, 0));  // overlapping, shifted right
  for (int x = 1; x < 6; ++x) EXPECT_EQ(c.readPixel(x, 0), rgb(x - 1, 0, 0));
  Canvas empty(0, 0, kWhite);
  EXPECT_FALSE(c.copyRect(empty, 0, 0, 1, 1, 0, 0));
}

TEST(CopyRect, NegativeSizeOrEmptySourceFailsAndCopiesNothing) {
  Canvas c(4, 4, kWhite);
  EXPECT_FALSE(c.copyRect(checkerPicture(3, 3), 0, 0, -1, 2, 0, 0));
  EXPECT_FALSE(c.copyRect(checkerPicture(3, 3), 0, 0, 2, -1, 0, 0));
  EXPECT_FALSE(c.copyRect(emptyPicture(), 0, 0, 2, 2, 0, 0));
  EXPECT_TRUE(changedPixels(c, kWhite).empty());
}

TEST(CopyRect, KeepsOnlyTheColourBitsOfTheSource) {
  // A picture may carry bits above the 24 colour bits (an alpha byte); the
  // image keeps colours only, so reads and fills see plain colour values.
  Picture p;
  p.width = 2;
  p.height = 1;
  p.pixels = {0xff0000ffu, 0xff123456u};
  Canvas c(2, 1, kWhite);
  ASSERT_TRUE(c.copyRect(p, 0, 0, 2, 1, 0, 0));
  EXPECT_EQ(c.readPixel(0, 0), 0xff);
  EXPECT_EQ(c.readPixel(1, 0), 0x123456);
}

TEST(Dirty, EveryChangeGrowsTheDirtyRectangleAndTakingItEmptiesIt) {
  Canvas c(50, 40, kWhite);
  c.takeDirty();
  EXPECT_TRUE(c.takeDirty().empty());
  c.drawLine(10, 12, 11, 13, kRed);
  PixelRect r = c.takeDirty();
  EXPECT_EQ(r.x, 10);
  EXPECT_EQ(r.y, 12);
  EXPECT_EQ(r.width, 1);
  EXPECT_EQ(r.height, 1);
  EXPECT_TRUE(c.takeDirty().empty());

  c.fillBox(2, 3, 4, 5, kRed);
  c.drawBox(30, 20, 60, 25, kRed);  // clipped at the right edge
  r = c.takeDirty();
  EXPECT_EQ(r.x, 2);
  EXPECT_EQ(r.y, 3);
  EXPECT_EQ(r.x + r.width, 50);
  EXPECT_EQ(r.y + r.height, 26);

  c.copyRect(checkerPicture(3, 3), 48, 38, 3, 3, 0, 0);
  r = c.takeDirty();
  EXPECT_EQ(r.x, 48);
  EXPECT_EQ(r.y, 38);
  EXPECT_EQ(r.width, 2);
  EXPECT_EQ(r.height, 2);

  c.clearCanvas(kBlue);
  r = c.takeDirty();
  EXPECT_EQ(r.width, 50);
  EXPECT_EQ(r.height, 40);
}

}  // namespace
}  // namespace velmora
