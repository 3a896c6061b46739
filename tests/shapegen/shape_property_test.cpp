// Whole shapes over many random sequences: every call returns, the square
// and Picture1 are exactly symmetric under the eight symmetries of the
// square, and basic mode uses only the palette's admissible colours.
#include <gtest/gtest.h>

#include <string>

#include "headless_host.h"
#include "shape_generator.h"

namespace velmora {
namespace {

using testing::HeadlessHost;
using testing::kBoxBackground;

// One canvas size and how many shapes each configuration draws on it.
struct Size {
  int w, h;
  int seeds;       // shapes per configuration
  int eightSeeds;  // shapes per configuration with 8 sides
};

bool admissibleBasic(ColourValue v) {
  for (int k = 1; k <= 14; ++k)
    if (k != 7 && v == basicPalette(k)) return true;
  return false;
}

// Number of pixels of the square that differ from one of their images,
// over the pixels whose eight images all lie in the canvas.
int asymmetricPixels(const Canvas& c, int cx, int cy) {
  int bad = 0;
  for (int v = -50; v <= 50; ++v)
    for (int u = -50; u <= 50; ++u) {
      const int images[8][2] = {{u, v}, {-u, v}, {u, -v}, {-u, -v}, {v, u}, {-v, u}, {v, -u}, {-v, -u}};
      bool inside = true;
      for (const auto& im : images) {
        const int x = cx + im[0], y = cy + im[1];
        inside &= x >= 0 && y >= 0 && x < c.width() && y < c.height();
      }
      if (!inside) continue;
      const ColourValue p = c.readPixel(cx + u, cy + v);
      for (const auto& im : images) bad += c.readPixel(cx + im[0], cy + im[1]) != p;
    }
  return bad;
}

int asymmetricBoxPixels(const Canvas& box) {
  int bad = 0;
  for (int v = -49; v <= 49; ++v)
    for (int u = -49; u <= 49; ++u) {
      const ColourValue p = box.readPixel(50 + u, 50 + v);
      const int images[8][2] = {{u, v}, {-u, v}, {u, -v}, {-u, -v}, {v, u}, {-v, u}, {v, -u}, {-v, -u}};
      for (const auto& im : images) bad += box.readPixel(50 + im[0], 50 + im[1]) != p;
    }
  return bad;
}

void PrintTo(const Size& size, std::ostream* os) { *os << size.w << "x" << size.h; }

class ShapeProperties : public ::testing::TestWithParam<Size> {};

TEST_P(ShapeProperties, EveryShapeReturnsSymmetricAndInItsColours) {
  const Size size = GetParam();
  const int cx = size.w / 2, cy = size.h / 2;
  // The drawing is symmetric wherever the square lies in the canvas with the
  // background fill's seed (1, 1) outside it; a canvas smaller than that
  // clips the square.
  const bool symmetric = cx - 50 > 2 && cy - 50 > 2 && cx + 50 < size.w && cy + 50 < size.h;
  for (bool pattern : {false, true})
    for (double nsides : {4.0, 8.0})
      for (double tcolor : {0.0, 1.0}) {
        const int seeds = nsides == 8 ? size.eightSeeds : size.seeds;
        for (int seed = 1; seed <= seeds; ++seed) {
          const std::string what = std::to_string(size.w) + "x" + std::to_string(size.h) +
                                   (pattern ? " makeshape2" : " makeshape") + " nsides " +
                                   std::to_string(static_cast<int>(nsides)) + " tcolor " +
                                   std::to_string(static_cast<int>(tcolor)) + " seed " + std::to_string(seed);
          HeadlessHost host(size.w, size.h);
          host.scripted().fallBackTo(static_cast<std::uint32_t>(seed * 7919 + size.w));
          host.boxes[TextBoxId::Text4] = nsides == 8 ? "8" : "4";
          host.boxes[TextBoxId::Text3] = std::to_string(1 + (seed * 5) % 25);
          host.option2 = seed % 2 == 0;
          WindowState state;
          state.tcolor = tcolor;
          ShapeGenerator generator(state, host);
          pattern ? generator.makeshape2() : generator.makeshape();

          const Canvas& box = host.picture1();
          ASSERT_EQ(box.width(), 102) << what;
          ASSERT_EQ(box.height(), 102) << what;
          for (int i = 0; i <= 101; ++i) {
            ASSERT_EQ(box.readPixel(0, i), kBoxBackground) << what;
            ASSERT_EQ(box.readPixel(i, 101), kBoxBackground) << what;
          }
          const Canvas& canvas = host.canvas();
          for (int y = 1; y <= 100; ++y)
            for (int x = 1; x <= 100; ++x) {
              // What lies outside the canvas is not copied.
              const ColourValue source = canvas.readPixel(cx - 50 + x, cy - 50 + y);
              ASSERT_EQ(box.readPixel(x, y), source == kNoPixel ? kBoxBackground : source) << what;
            }
          if (symmetric) {
            EXPECT_EQ(asymmetricPixels(canvas, cx, cy), 0) << what;
            EXPECT_EQ(asymmetricBoxPixels(box), 0) << what;
          }
          if (tcolor == 0) {
            for (int y = std::max(0, cy - 50); y <= std::min(size.h - 1, cy + 50); ++y)
              for (int x = std::max(0, cx - 50); x <= std::min(size.w - 1, cx + 50); ++x) {
                const ColourValue v = canvas.readPixel(x, y);
                const bool ok = v == kOutlineColour || admissibleBasic(v) || (!symmetric && v == kWhite);
                ASSERT_TRUE(ok) << what << " pixel " << x << "," << y << " = " << v;
              }
          }
        }
      }
}

INSTANTIATE_TEST_SUITE_P(CanvasSizes, ShapeProperties,
                         ::testing::Values(Size{0, 0, 4, 4}, Size{592, 0, 4, 4}, Size{0, 552, 4, 4}, Size{1, 1, 8, 8}, Size{60, 60, 8, 8}, Size{592, 552, 12, 6},
                                           Size{603, 552, 12, 6}, Size{1000, 1000, 3, 2},
                                           Size{1920, 1080, 3, 2}, Size{2000, 2000, 2, 2}),
                         [](const auto& info) {
                           return "Canvas" + std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// A centre whose x and y differ in parity (603 x 552: cx 301, cy 276) is
// where rounding each absolute coordinate, halves to even, would put an
// occasional dot one pixel off its diagonal images.
TEST(ShapeSymmetry, HoldsWhenTheCentresCoordinatesDifferInParity) {
  for (bool pattern : {false, true})
    for (int seed = 1; seed <= 500; ++seed) {
      HeadlessHost host(603, 552);
      host.scripted().fallBackTo(static_cast<std::uint32_t>(seed * 104729 + pattern));
      host.boxes[TextBoxId::Text3] = std::to_string(1 + seed % 25);
      host.option2 = seed % 3 != 0;
      WindowState state;
      state.tcolor = 1;
      ShapeGenerator generator(state, host);
      pattern ? generator.makeshape2() : generator.makeshape();
      ASSERT_EQ(asymmetricPixels(host.canvas(), 301, 276), 0) << (pattern ? "makeshape2" : "makeshape")
                                                              << " seed " << seed;
    }
}

}  // namespace
}  // namespace velmora
