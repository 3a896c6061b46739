// Starts the real program on a private X server and uses it as a person
// would: waits for its window, clicks with the real pointer, chooses menu
// items, looks at the screen, and closes the window with the close box.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <thread>

#include "bmp_builder.h"
#include "proc_reading.h"
#include "x_session.h"

namespace {

using namespace std::chrono_literals;
using smoke::Rgb;
using smoke::Screen;
using smoke::WindowGeometry;

const char* const kCaption = "Velmora (Demo): By Vaskor";
constexpr Rgb kOutline{1, 0, 0};  // the outline colour, value 1
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kIntroMarker{255, 0, 255};  // colour of the example files we supply

// A 24-bit BMP of one colour; false when it could not be written.
bool writeSolidBmp(const std::filesystem::path& path, int w, int h, Rgb c) {
  const velmora::ColourValue colour = velmora::rgb(c.r, c.g, c.b);
  return velmora::testing::writeFile(path.string(),
                                     velmora::testing::bmp24(w, h, [&](int, int) { return colour; }).build());
}

struct Box {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  bool empty() const { return maxX < 0; }
  int width() const { return maxX - minX + 1; }
  int height() const { return maxY - minY + 1; }
};

template <class Pred>
Box boundingBox(const Screen& s, int x0, int y0, int x1, int y1, Pred pred) {
  Box b;
  for (int y = std::max(0, y0); y <= std::min(s.height - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(s.width - 1, x1); ++x)
      if (pred(s.at(x, y))) {
        b.minX = std::min(b.minX, x); b.maxX = std::max(b.maxX, x);
        b.minY = std::min(b.minY, y); b.maxY = std::max(b.maxY, y);
      }
  return b;
}

// Whether the block of radius 49 around (cx, cy) looks the same under all
// eight symmetries of the square. Reports the first mismatch.
::testing::AssertionResult eightFoldSymmetric(const Screen& s, int cx, int cy) {
  for (int j = -49; j <= 49; ++j)
    for (int i = -49; i <= 49; ++i) {
      const Rgb p = s.at(cx + i, cy + j);
      const int images[8][2] = {{i, j}, {-i, j}, {i, -j}, {-i, -j}, {j, i}, {-j, i}, {j, -i}, {-j, -i}};
      for (auto& im : images) {
        const Rgb q = s.at(cx + im[0], cy + im[1]);
        if (!(p == q))
          return ::testing::AssertionFailure()
                 << "pixel (" << i << "," << j << ") differs from its image (" << im[0] << ","
                 << im[1] << ") about (" << cx << "," << cy << ")";
      }
    }
  return ::testing::AssertionSuccess();
}

std::vector<Rgb> block(const Screen& s, int cx, int cy) {
  std::vector<Rgb> v;
  for (int j = -49; j <= 49; ++j)
    for (int i = -49; i <= 49; ++i) v.push_back(s.at(cx + i, cy + j));
  return v;
}

bool coloured(Rgb p) { return !(p == kOutline) && !(p == kBlack); }

class SmokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    char tmpl[] = "/tmp/velmora-smoke-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    workDir = tmpl;
  }
  // A test that did not close the window itself (one that stopped early)
  // still has the program's end judged.
  void TearDown() override {
    if (started && !endJudged) closeAndExpectCleanEnd();
    std::error_code ec;
    std::filesystem::remove_all(workDir, ec);
  }

  // Starts the program and waits for its window.
  void start() {
    x.startProgram(VELMORA_BINARY, workDir.string());
    started = true;
    window = x.waitForWindow(kCaption, 30s);
    ASSERT_NE(window, 0u) << "no mapped window with the caption appeared";
  }

  // Closes the window as the close box does: the program must end within
  // 10 s with exit status 0, and must not have ended before.
  void closeAndExpectCleanEnd() {
    endJudged = true;
    EXPECT_TRUE(smoke::closeAndEndCleanly(x, window, 10s));
  }

  // Top of the client area, found from the green label "Size of shape"
  // (client position 8, 104) once the parameter panel is shown.
  std::optional<int> clientTop(const Screen& s) {
    const WindowGeometry g = x.geometry(window);
    for (int y = g.y; y < g.y + g.height; ++y)
      if (s.at(g.x + 20, y) == Rgb{0, 255, 0}) return y - 104;
    return std::nullopt;
  }

  // Centre of the coloured shape drawn in the middle of the client area.
  std::optional<std::pair<int, int>> shapeCentre(const Screen& s, int top) {
    const WindowGeometry g = x.geometry(window);
    const int clientH = g.y + g.height - top;
    const int ex = g.x + 592 / 2, ey = top + clientH / 2;
    Box b = boundingBox(s, ex - 70, ey - 70, ex + 70, ey + 70, [](Rgb p) { return !(p == kOutline); });
    if (b.empty() || b.width() > 101 || b.height() > 101) return std::nullopt;
    return std::make_pair((b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2);
  }

  // Starts the program with example files of one colour in the working
  // directory and waits for the intro picture, which marks the top-left
  // corner of the client area (introOrigin).
  void startIntro() {
    for (int k = 2; k <= 7; ++k)
      ASSERT_TRUE(writeSolidBmp(workDir / ("example" + std::to_string(k) + ".bmp"), 200, 200, kIntroMarker));
    ASSERT_NO_FATAL_FAILURE(start());
    const WindowGeometry g = x.geometry(window);
    for (int tries = 0; tries < 50 && !introOrigin; ++tries) {
      std::this_thread::sleep_for(100ms);
      const Screen s = x.screenshot();
      Box b = boundingBox(s, g.x, g.y, g.x + g.width - 1, g.y + g.height - 1,
                          [](Rgb p) { return p == kIntroMarker; });
      if (!b.empty() && b.width() == 200) introOrigin = std::make_pair(b.minX, b.minY);
    }
    ASSERT_TRUE(introOrigin) << "the intro picture never showed";
  }

  // The intro, then "Click to begin" (client position 8, 16, 81, 33)
  // pressed with the pointer.
  void startAndBegin() {
    ASSERT_NO_FATAL_FAILURE(startIntro());
    x.click(introOrigin->first + 48, introOrigin->second + 32);
  }

  // The first shape after "Click to begin": the screen that shows it, the
  // client area's top and the shape's centre (empty when they never showed).
  struct FirstShape {
    Screen screen;
    std::optional<int> top;
    std::optional<std::pair<int, int>> centre;
  };
  FirstShape waitForFirstShape() {
    FirstShape shown;
    for (int tries = 0; tries < 50 && !shown.centre; ++tries) {
      std::this_thread::sleep_for(100ms);
      shown.screen = x.screenshot();
      shown.top = clientTop(shown.screen);
      if (shown.top) shown.centre = shapeCentre(shown.screen, *shown.top);
    }
    return shown;
  }

  // Opens the "Options" menu (the first on the menu bar, whose middle row is
  // barY) with the pointer and walks it with keys, e.g. {"Down", "Return"}
  // for "Regular mode".
  void chooseFromOptions(int barY, std::initializer_list<const char*> keys) {
    x.click(x.geometry(window).x + 25, barY);
    std::this_thread::sleep_for(300ms);
    for (const char* k : keys) x.key(k);
  }

  smoke::XSession x;
  std::filesystem::path workDir;
  bool started = false, endJudged = false;
  Window window = 0;
  std::optional<std::pair<int, int>> introOrigin;  // the client area's top-left during the intro
};

TEST_F(SmokeTest, StartsShowsItsWindowAndEndsWhenTheWindowIsClosed) {
  start();
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(x.programRunning());
  closeAndExpectCleanEnd();
}

TEST_F(SmokeTest, ClickToBeginDrawsASymmetricShapeAndTheButtonANewOne) {
  ASSERT_NO_FATAL_FAILURE(startAndBegin());
  const WindowGeometry g = x.geometry(window);
  FirstShape shown = waitForFirstShape();
  const Screen& first = shown.screen;
  const std::optional<int>& top = shown.top;
  const std::optional<std::pair<int, int>>& centre = shown.centre;
  ASSERT_TRUE(top) << "the parameter panel did not appear";
  ASSERT_TRUE(centre) << "no shape in the centre of the window";
  EXPECT_EQ(centre->first, g.x + 296) << "the shape is not centred across the client area";
  const int clientH = g.y + g.height - *top;
  EXPECT_EQ(centre->second, *top + clientH / 2) << "the shape is not centred down the client area";
  EXPECT_TRUE(eightFoldSymmetric(first, centre->first, centre->second));

  // "Create random shape" takes the place of "Click to begin".
  const auto before = block(first, centre->first, centre->second);
  bool changed = false;
  for (int attempt = 0; attempt < 3 && !changed; ++attempt) {
    x.click(g.x + 48, *top + 32);
    for (int tries = 0; tries < 30 && !changed; ++tries) {
      std::this_thread::sleep_for(100ms);
      const Screen s = x.screenshot();
      auto c = shapeCentre(s, *top);
      if (c && block(s, c->first, c->second) != before) {
        changed = true;
        EXPECT_EQ(*c, *centre);
        EXPECT_TRUE(eightFoldSymmetric(s, c->first, c->second));
      }
    }
  }
  EXPECT_TRUE(changed) << "the button did not draw a different shape";
  closeAndExpectCleanEnd();
}


TEST_F(SmokeTest, ScreenSaverModeDriftsTheShapeBoxAndRegularModePaintsItBack) {
  ASSERT_NO_FATAL_FAILURE(startAndBegin());
  const WindowGeometry g = x.geometry(window);
  std::optional<int> top;
  for (int tries = 0; tries < 50 && !top; ++tries) {
    std::this_thread::sleep_for(100ms);
    top = clientTop(x.screenshot());
  }
  ASSERT_TRUE(top) << "the parameter panel did not appear";
  const int clientH = g.y + g.height - *top;

  // One second between shapes: the seconds box lies at (144, 480, 25, 19).
  x.click(g.x + 156, *top + 489);
  x.key("ctrl+a");
  x.key("1");
  std::this_thread::sleep_for(200ms);

  // "Options" is the first menu on the menu bar; "Screen-Saver mode" its second item.
  chooseFromOptions((g.y + *top) / 2, {"Down", "Down", "Return"});
  std::this_thread::sleep_for(500ms);

  // A black window with one drifting box that holds a symmetric shape.
  auto findShape = [&](const Screen& s) -> std::optional<std::pair<int, int>> {
    Box b = boundingBox(s, g.x, *top, g.x + 591, *top + clientH - 1, coloured);
    if (b.empty() || b.width() > 100 || b.height() > 100) return std::nullopt;
    return std::make_pair((b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2);
  };
  std::optional<std::pair<int, int>> firstPos;
  std::vector<Rgb> firstBlock;
  for (int tries = 0; tries < 20 && !firstPos; ++tries) {
    const Screen s = x.screenshot();
    auto c = findShape(s);
    if (c && c->first - 49 >= g.x && c->second - 49 >= *top && eightFoldSymmetric(s, c->first, c->second)) {
      firstPos = c;
      firstBlock = block(s, c->first, c->second);
    } else {
      std::this_thread::sleep_for(100ms);
    }
  }
  ASSERT_TRUE(firstPos) << "no symmetric shape box on a black window in Screen-Saver mode";

  bool moved = false, replaced = false;
  for (int tries = 0; tries < 40 && !(moved && replaced); ++tries) {
    std::this_thread::sleep_for(100ms);
    const Screen s = x.screenshot();
    auto c = findShape(s);
    if (!c) continue;
    if (*c != *firstPos) moved = true;
    if (c->first - 49 >= g.x && c->second - 49 >= *top && c->first + 49 < g.x + 592 &&
        eightFoldSymmetric(s, c->first, c->second) && block(s, c->first, c->second) != firstBlock)
      replaced = true;
  }
  EXPECT_TRUE(moved) << "the shape box did not move";
  EXPECT_TRUE(replaced) << "no new shape came within four seconds";

  // "Regular mode" is the first item: the last shape is painted back in the
  // centre, one pixel up and left of where it was drawn.
  chooseFromOptions((g.y + *top) / 2, {"Down", "Return"});
  bool paintedBack = false;
  for (int tries = 0; tries < 30 && !paintedBack; ++tries) {
    std::this_thread::sleep_for(100ms);
    const Screen s = x.screenshot();
    const int cx = g.x + 296 - 1, cy = *top + clientH / 2 - 1;
    Box b = boundingBox(s, cx - 60, cy - 60, cx + 60, cy + 60, coloured);
    if (!b.empty() && (b.minX + b.maxX) / 2 == cx && (b.minY + b.maxY) / 2 == cy &&
        eightFoldSymmetric(s, cx, cy))
      paintedBack = true;
  }
  EXPECT_TRUE(paintedBack) << "the last shape was not painted back in the centre";
  closeAndExpectCleanEnd();
}

// Made larger, the window shows black where it never showed anything; made
// small and large again, it shows the whole shape again.
TEST_F(SmokeTest, ResizingKeepsTheShapeAndShowsNewAreaBlack) {
  ASSERT_NO_FATAL_FAILURE(startAndBegin());
  const WindowGeometry g = x.geometry(window);
  FirstShape shown = waitForFirstShape();
  const Screen& first = shown.screen;
  const std::optional<int>& top = shown.top;
  const std::optional<std::pair<int, int>>& centre = shown.centre;
  ASSERT_TRUE(centre) << "no shape in the centre of the window";
  const auto shape = block(first, centre->first, centre->second);

  // Large: nothing but black right of and below the design-size client area.
  auto resizeAndLook = [&](int width, int height, const std::function<bool(const Screen&)>& done) {
    x.resizeWindow(window, width, height);
    for (int tries = 0; tries < 30; ++tries) {
      std::this_thread::sleep_for(100ms);
      const WindowGeometry now = x.geometry(window);
      if (now.width == width && now.height == height && done(x.screenshot())) return true;
    }
    return false;
  };
  const auto notBlack = [](Rgb p) { return !(p == kBlack); };
  const auto newAreaBlack = [&](const Screen& s) {
    return boundingBox(s, g.x + 592, *top, g.x + 899, g.y + 699, notBlack).empty() &&
           boundingBox(s, g.x, *top + 552, g.x + 899, g.y + 699, notBlack).empty();
  };
  EXPECT_TRUE(resizeAndLook(900, 700, newAreaBlack)) << "new area of a larger window is not black";

  // Small, then large again: the shape comes back whole, new area stays black.
  ASSERT_TRUE(resizeAndLook(300, 250, [](const Screen&) { return true; }));
  EXPECT_TRUE(resizeAndLook(900, 700, [&](const Screen& s) {
    return newAreaBlack(s) && block(s, centre->first, centre->second) == shape;
  })) << "the shape or the black around it did not come back";
  closeAndExpectCleanEnd();
}

// The program's processor time (user and system) over a stretch of wall
// time, as a share of one core; empty when the program is gone at either end.
std::optional<double> coreShare(pid_t pid, std::chrono::milliseconds over) {
  const std::optional<long long> before = smoke::cpuTicks(pid);
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(over);
  const std::optional<long long> after = smoke::cpuTicks(pid);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!before || !after) return std::nullopt;
  return static_cast<double>(*after - *before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
}

// Where nothing on screen moves, the program waits for events instead of
// spinning: on the intro screen, in Regular mode, on the notice screen, and
// in Screen-Saver mode at "Slow", which moves the box once per timer tick.
// At "Fast" with the box shown the loop runs flat out; that share is only
// reported.
TEST_F(SmokeTest, AtRestItTakesAlmostNoProcessorTime) {
  constexpr double kBound = 0.20;  // generous: a sleeping program takes about 0.01
  const auto over = 3s;
  ASSERT_NO_FATAL_FAILURE(startIntro());
  const pid_t pid = x.programPid();
  std::vector<std::pair<std::string, double>> shares;
  // Measures one state and keeps its share for the report. It fails when the
  // program is gone during the measurement or right after it, and when the
  // share is not below the bound.
  const auto shareBelow = [&](const char* state, double bound) -> ::testing::AssertionResult {
    const std::optional<double> share = coreShare(pid, over);
    if (!share || !x.programRunning())
      return ::testing::AssertionFailure() << "the program is gone (" << state << ")";
    shares.emplace_back(state, *share);
    if (*share < bound) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << state << ": " << *share << " of a core, bound " << bound;
  };

  EXPECT_TRUE(shareBelow("intro", kBound));
  x.click(introOrigin->first + 48, introOrigin->second + 32);
  FirstShape shown = waitForFirstShape();
  ASSERT_TRUE(shown.top && shown.centre) << "no first shape";
  EXPECT_TRUE(shareBelow("Regular mode", kBound));

  // "Ordering information" is the third item on the menu bar, right of
  // "Options" and "Pattern mode".
  const WindowGeometry g = x.geometry(window);
  const int barY = (g.y + *shown.top) / 2;
  x.click(g.x + 225, barY);
  bool noticeShown = false;
  for (int tries = 0; tries < 30 && !noticeShown; ++tries) {
    std::this_thread::sleep_for(100ms);
    noticeShown = x.programRunning() && !clientTop(x.screenshot());  // the panel's green label has gone
  }
  ASSERT_TRUE(noticeShown) << "the notice screen did not open";
  EXPECT_TRUE(shareBelow("notice screen", kBound));
  x.click(g.x + 450, *shown.top + 450);  // a click on the window closes the notice
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(clientTop(x.screenshot())) << "the notice screen did not close";

  // "Slow" (Options, "Animation speed", its first item), then "Screen-Saver
  // mode" (Options, second item).
  chooseFromOptions(barY, {"Down", "Down", "Down", "Right", "Return"});
  std::this_thread::sleep_for(300ms);
  chooseFromOptions(barY, {"Down", "Down", "Return"});
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(x.programRunning() && !clientTop(x.screenshot())) << "Screen-Saver mode did not come";
  EXPECT_TRUE(shareBelow("Screen-Saver mode, Slow", kBound));

  // "Fast" (Options, "Animation speed", its second item): the loop runs flat out.
  chooseFromOptions(barY, {"Down", "Down", "Down", "Right", "Down", "Return"});
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(shareBelow("Screen-Saver mode, Fast", std::numeric_limits<double>::infinity()));

  for (const auto& [state, share] : shares) std::printf("cpu: %-24s %5.1f %% of a core\n", state.c_str(), 100 * share);
  closeAndExpectCleanEnd();
}

}  // namespace
