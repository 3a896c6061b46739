#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "canvas.h"
#include "flood_fill.h"

namespace velmora {
namespace {

constexpr ColourValue kBorder = kOutlineColour;
constexpr ColourValue kGreen = rgb(0, 255, 0);
constexpr ColourValue kRed = rgb(255, 0, 0);

// A canvas drawn from rows of characters: '#' border, '.' white, 'g' green,
// 'r' red.
struct Drawn : Canvas {
  explicit Drawn(const std::vector<std::string>& rows)
      : Canvas(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), kWhite) {
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x) {
        const char ch = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        fillBox(x, y, x, y, ch == '#' ? kBorder : ch == 'g' ? kGreen : ch == 'r' ? kRed : kWhite);
      }
  }
};

std::vector<std::string> rowsOf(const Canvas& c) {
  std::vector<std::string> rows;
  for (int y = 0; y < c.height(); ++y) {
    std::string row;
    for (int x = 0; x < c.width(); ++x) {
      const ColourValue v = c.readPixel(x, y);
      row += v == kBorder ? '#' : v == kGreen ? 'g' : v == kRed ? 'r' : v == kWhite ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// The reference: a plain breadth-first search over 4-neighbours, with its
// own visited table, painting every reached pixel.
std::size_t referenceFill(std::vector<std::uint32_t>& px, int w, int h, int x, int y, std::uint32_t border,
                          std::uint32_t brush) {
  if (x < 0 || y < 0 || x >= w || y >= h) return 0;
  if (px[static_cast<std::size_t>(y) * w + x] == border) return 0;
  std::vector<char> seen(px.size(), 0);
  std::deque<std::pair<int, int>> queue{{x, y}};
  seen[static_cast<std::size_t>(y) * w + x] = 1;
  std::size_t changed = 0;
  while (!queue.empty()) {
    const auto [cx, cy] = queue.front();
    queue.pop_front();
    std::uint32_t& p = px[static_cast<std::size_t>(cy) * w + cx];
    if (p != brush) ++changed;
    p = brush;
    const int nx[4] = {cx - 1, cx + 1, cx, cx};
    const int ny[4] = {cy, cy, cy - 1, cy + 1};
    for (int i = 0; i < 4; ++i) {
      if (nx[i] < 0 || ny[i] < 0 || nx[i] >= w || ny[i] >= h) continue;
      const std::size_t k = static_cast<std::size_t>(ny[i]) * w + nx[i];
      if (seen[k] || px[k] == border) continue;
      seen[k] = 1;
      queue.emplace_back(nx[i], ny[i]);
    }
  }
  return changed;
}

TEST(FloodFill, BorderPixelsTouchingOnlyAtCornersStillBoundTheFill) {
  Drawn c({
      "...#....",
      "..#.....",
      ".#......",
      "#.......",
  });
  floodFill(c, 0, 0, kBorder, kGreen);
  EXPECT_EQ(rowsOf(c), (std::vector<std::string>{
                           "ggg#....",
                           "gg#.....",
                           "g#......",
                           "#.......",
                       }));
}

TEST(FloodFill, SeedOnTheBorderColourOrOutsideTheImagePaintsNothing) {
  const std::vector<std::string> image = {"..#", ".#.", "#.."};
  struct Case {
    int x, y;
  };
  const Case seeds[] = {{2, 0}, {1, 1}, {-1, 0}, {0, -1}, {3, 0}, {0, 3}, {1 << 30, 0}};
  for (const Case& s : seeds) {
    Drawn c(image);
    c.takeDirty();
    EXPECT_EQ(floodFill(c, s.x, s.y, kBorder, kGreen), 0u) << s.x << "," << s.y;
    EXPECT_EQ(rowsOf(c), image);
    EXPECT_TRUE(c.takeDirty().empty());
  }
}

TEST(FloodFill, ReachesTheImageEdgesAndGoesRoundCorners) {
  // The region hooks back above and to the left of the seed's row, so runs
  // must be scanned back towards the row they came from.
  Drawn c({
      "..........",
      ".########.",
      ".#......#.",
      ".#.####.#.",
      ".#.#..#.#.",
      ".#.#..#...",
      "...#####..",
  });
  const std::size_t changed = floodFill(c, 4, 2, kBorder, kRed);
  EXPECT_EQ(rowsOf(c), (std::vector<std::string>{
                           "rrrrrrrrrr",
                           "r########r",
                           "r#rrrrrr#r",
                           "r#r####r#r",
                           "r#r#..#r#r",
                           "r#r#..#rrr",
                           "rrr#####rr",
                       }));
  EXPECT_EQ(changed, 70u - 28u - 4u);
}

TEST(FloodFill, RepaintsARegionOfMixedColoursWholeAndCountsOnlyRealChanges) {
  Drawn c({
      "g.r#.",
      "rgg#.",
      "###..",
  });
  EXPECT_EQ(floodFill(c, 1, 1, kBorder, kGreen), 3u);  // the white and the two red pixels
  EXPECT_EQ(rowsOf(c), (std::vector<std::string>{"ggg#.", "ggg#.", "###.."}));
}

TEST(FloodFill, BrushEqualToTheRegionsColourEndsAndReportsNoChange) {
  // Both a one-colour region and the second of two identical fills: nothing
  // changes, and the fill must still finish.
  Drawn c({"gggg#", "g##g#", "gggg#"});
  EXPECT_EQ(floodFill(c, 0, 0, kBorder, kGreen), 0u);
  Canvas d(64, 48, kWhite);
  d.drawBox(10, 10, 30, 30, kBorder);
  EXPECT_EQ(floodFill(d, 20, 20, kBorder, kRed), 19u * 19u);
  EXPECT_EQ(floodFill(d, 20, 20, kBorder, kRed), 0u);
  EXPECT_EQ(d.readPixel(20, 20), kRed);
  EXPECT_EQ(d.readPixel(5, 5), kWhite);
}

TEST(FloodFill, BrushEqualToTheBorderTurnsTheRegionIntoBorder) {
  Drawn c({"..#..", ".g#..", "###.."});
  EXPECT_EQ(floodFill(c, 0, 0, kBorder, kBorder), 4u);
  EXPECT_EQ(rowsOf(c), (std::vector<std::string>{"###..", "###..", "###.."}));
  EXPECT_EQ(floodFill(c, 0, 0, kBorder, kBorder), 0u);  // the seed is border now
}

TEST(FloodFill, LeavesNoMarkOutsideTheColourBits) {
  // Every painted pixel must read back as exactly the brush: no bits above
  // the 24 colour bits are left behind, also when the brush is 0 or white.
  for (ColourValue brush : {kBlack, kWhite, kGreen, 0x00ffffff}) {
    Canvas c(40, 30, kWhite);
    c.drawBox(5, 5, 20, 20, kBorder);
    floodFill(c, 10, 10, kBorder, brush);
    floodFill(c, 0, 0, kBorder, brush);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        const ColourValue v = c.readPixel(x, y);
        EXPECT_TRUE(v == kBorder || v == brush) << x << "," << y << " " << v;
      }
  }
}

TEST(FloodFill, AFullHdImageFillsInOneGoWithoutStackTrouble) {
  Canvas c(1920, 1080, kWhite);
  EXPECT_EQ(floodFill(c, 960, 540, kBorder, kGreen), 1920u * 1080u);
  EXPECT_EQ(c.readPixel(0, 0), kGreen);
  EXPECT_EQ(c.readPixel(1919, 1079), kGreen);
  const PixelRect r = c.takeDirty();
  EXPECT_EQ(r.width, 1920);
  EXPECT_EQ(r.height, 1080);
}

TEST(FloodFill, ACombOfOnePixelTeethFillsEveryToothInOneGo) {
  // Teeth hanging from a spine along the top, alternate ones joined along the
  // bottom: the worst case for the number of pending runs.
  const int w = 1001, h = 600;
  Canvas c(w, h, kWhite);
  for (int x = 1; x < w; x += 2) c.fillBox(x, 1, x, h - 1, kBorder);
  const std::size_t changed = floodFill(c, 0, h - 1, kBorder, kRed);
  EXPECT_EQ(changed, static_cast<std::size_t>(w) * h - static_cast<std::size_t>(w / 2) * (h - 1));
  EXPECT_EQ(c.readPixel(w - 1, h - 1), kRed);
}

// Property: on random images and mazes the span fill paints exactly what a
// plain breadth-first fill paints, and reports the same number of changes.
class AgainstReference : public ::testing::TestWithParam<int> {};

void expectSameAsReference(Canvas& c, int seedX, int seedY, ColourValue brush, const std::string& what) {
  std::vector<std::uint32_t> expected(c.pixels(), c.pixels() + static_cast<std::size_t>(c.width()) * c.height());
  const std::size_t wantChanged = referenceFill(expected, c.width(), c.height(), seedX, seedY,
                                                static_cast<std::uint32_t>(kBorder),
                                                static_cast<std::uint32_t>(brush));
  const std::size_t changed = floodFill(c, seedX, seedY, kBorder, brush);
  EXPECT_EQ(changed, wantChanged) << what;
  std::size_t mismatches = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) mismatches += c.pixels()[i] != expected[i];
  EXPECT_EQ(mismatches, 0u) << what;
}

TEST_P(AgainstReference, RandomImagesOfBorderAndFewColours) {
  std::mt19937 gen(static_cast<unsigned>(GetParam()));
  const ColourValue palette[] = {kWhite, kGreen, kRed, kBlack};
  for (int round = 0; round < 20; ++round) {
    // From sparse (long runs, the wide search steps) to dense (short runs).
    const int w = 1 + static_cast<int>(gen() % 150), h = 1 + static_cast<int>(gen() % 60);
    const unsigned density = 2 + gen() % 58;  // percent of border pixels
    Canvas c(w, h, kWhite);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const ColourValue v = (gen() % 100 < density) ? kBorder : palette[gen() % 4];
        c.fillBox(x, y, x, y, v);
      }
    const ColourValue brush = palette[gen() % 4];
    const int sx = static_cast<int>(gen() % static_cast<unsigned>(w));
    const int sy = static_cast<int>(gen() % static_cast<unsigned>(h));
    expectSameAsReference(c, sx, sy, brush, "round " + std::to_string(round));
    expectSameAsReference(c, sx, sy, kBorder, "border brush, round " + std::to_string(round));
  }
}

TEST_P(AgainstReference, SpiralMazeWithRandomGaps) {
  std::mt19937 gen(static_cast<unsigned>(GetParam()));
  const int n = 61;
  Canvas c(n, n, kWhite);
  // Nested square rings two pixels apart, each with one random gap, and a
  // few random extra border dots.
  for (int k = 1; k < n / 2; k += 2) {
    c.drawBox(k, k, n - 1 - k, n - 1 - k, kBorder);
    const int side = static_cast<int>(gen() % 4), off = k + 1 + static_cast<int>(gen() % static_cast<unsigned>(n - 2 * k - 2));
    const int gx = side == 0 ? off : side == 1 ? n - 1 - k : side == 2 ? off : k;
    const int gy = side == 0 ? k : side == 1 ? off : side == 2 ? n - 1 - k : off;
    c.fillBox(gx, gy, gx, gy, kGreen);
  }
  for (int i = 0; i < 40; ++i) {
    const int x = static_cast<int>(gen() % n), y = static_cast<int>(gen() % n);
    c.fillBox(x, y, x, y, kBorder);
  }
  expectSameAsReference(c, 0, 0, kRed, "from outside");
  expectSameAsReference(c, n / 2, n / 2, kGreen, "from the centre");
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, AgainstReference, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8));

}  // namespace
}  // namespace velmora
