// A long run of Screen-Saver mode with one second between shapes, switching
// display modes, colour modes and pattern modes now and then through the
// real menus, watching the program's memory. It runs only when
// VELMORA_SOAK_SECONDS is set (for example 600); CI leaves it out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "proc_reading.h"
#include "x_session.h"

namespace {

using namespace std::chrono_literals;

TEST(SoakTest, ScreenSaverModeForMinutesNeitherCrashesNorGrows) {
  const char* env = std::getenv("VELMORA_SOAK_SECONDS");
  if (!env) GTEST_SKIP() << "set VELMORA_SOAK_SECONDS to run";
  const auto duration = std::chrono::seconds(std::atoi(env));
  // The memory after the first minute is the baseline; a shorter run has
  // nothing to compare with.
  ASSERT_GE(duration, 70s) << "VELMORA_SOAK_SECONDS must be at least 70";

  smoke::XSession x;
  ASSERT_TRUE(x.ok());
  char tmpl[] = "/tmp/velmora-soak-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  x.startProgram(VELMORA_BINARY, tmpl);
  const Window window = x.waitForWindow("Velmora (Demo): By Vaskor", 30s);
  ASSERT_NE(window, 0u);
  std::this_thread::sleep_for(1s);
  const smoke::WindowGeometry g = x.geometry(window);
  // During the intro the menu bar is collapsed: the client area starts at the top.
  x.click(g.x + 48, g.y + 32);
  std::this_thread::sleep_for(1s);
  const smoke::WindowGeometry after = x.geometry(window);
  const int menuBarY = after.y + 10;
  const int clientTop = after.y + after.height - 552;
  // One second between shapes.
  x.click(after.x + 156, clientTop + 489);
  x.key("ctrl+a");
  x.key("1");

  auto menu = [&](int barX, std::initializer_list<const char*> keys) {
    x.click(barX, menuBarY);
    std::this_thread::sleep_for(200ms);
    for (const char* k : keys) x.key(k);
    std::this_thread::sleep_for(200ms);
  };
  const int options = after.x + 25, pattern = after.x + 100;
  auto screenSaver = [&] { menu(options, {"Down", "Down", "Return"}); };
  auto regular = [&] { menu(options, {"Down", "Return"}); };
  auto basicColours = [&] { menu(options, {"Down", "Down", "Down", "Down", "Right", "Up", "Return"}); };
  auto trueColours = [&] { menu(options, {"Down", "Down", "Down", "Down", "Right", "Up", "Up", "Return"}); };
  auto patternPart = [&] { menu(pattern, {"Down", "Down", "Return"}); };
  auto singleShape = [&] { menu(pattern, {"Down", "Return"}); };

  screenSaver();
  const pid_t pid = x.programPid();
  const auto start = std::chrono::steady_clock::now();
  std::optional<long> baselineKb, peakKb;
  int step = 0;
  while (std::chrono::steady_clock::now() - start < duration) {
    std::this_thread::sleep_for(5s);
    const std::optional<long> rss = smoke::statusKb(pid, "VmRSS");
    ASSERT_TRUE(rss && x.programRunning()) << "the program ended after " << step * 5 << " s";
    if (step == 12) baselineKb = rss;  // after the first minute
    if (step > 12) peakKb = std::max(peakKb.value_or(0), *rss);
    ++step;
    switch (step % 24) {
      case 4: patternPart(); break;
      case 8: basicColours(); break;
      case 10: regular(); break;
      case 11: screenSaver(); break;
      case 14: singleShape(); break;
      case 18: trueColours(); break;
      case 20: regular(); break;
      case 21: screenSaver(); break;
      default: break;
    }
  }
  const std::optional<long> hwm = smoke::statusKb(pid, "VmHWM");
  ASSERT_TRUE(hwm && x.programRunning()) << "the program ended at the end of the run";
  ASSERT_TRUE(baselineKb && peakKb) << "the run was too short to compare the memory";
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  std::printf("soak: %lld s, RSS after 1 min %ld kB, largest RSS later %ld kB, peak (VmHWM) %ld kB\n",
              static_cast<long long>(seconds.count()), *baselineKb, *peakKb, *hwm);
  EXPECT_LT(*peakKb - *baselineKb, 8 * 1024) << "memory grew";
  EXPECT_TRUE(smoke::closeAndEndCleanly(x, window, 10s));
  std::filesystem::remove_all(tmpl);
}

}  // namespace
