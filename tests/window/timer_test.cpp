// Timers: the period an interval gives, ticks only while events are
// processed, and the count starting afresh.
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "timer.h"
#include "toolkit.h"

namespace velmora {
namespace {

TEST(TimerPeriod, WholeSixtyFourthsOfASecondRoundedToMilliseconds) {
  const std::pair<int, int> cases[] = {
      {0, 0},       {-5, 0},      {1, 16},      {15, 16},     {16, 31},
      {20, 31},     {50, 63},     {62, 63},     {63, 78},     {1000, 1000}, {3000, 3000},
      {5000, 5000}, {9000, 9000}, {50000, 50000}, {INT_MAX, INT_MAX}};
  for (auto [interval, period] : cases)
    EXPECT_EQ(Timer::effectivePeriodMs(interval), period) << "interval " << interval;
}

TEST(TimerTicks, IntervalZeroOrDisabledNeverTicks) {
  int zeroTicks = 0, disabledTicks = 0;
  Timer zero;
  zero.setTickHandler([&] { ++zeroTicks; });
  zero.setEnabled(true);  // interval 0
  Timer disabled;
  disabled.setTickHandler([&] { ++disabledTicks; });
  disabled.setInterval(1);  // never enabled
  QTest::qWait(150);
  EXPECT_EQ(zeroTicks, 0);
  EXPECT_EQ(disabledTicks, 0);
  EXPECT_FALSE(zero.running());
  EXPECT_FALSE(disabled.running());
}

TEST(TimerTicks, FiftyMillisecondsTicksOncePerPeriodAndNeverEarly) {
  const int period = Timer::effectivePeriodMs(50);
  std::vector<qint64> at;
  QElapsedTimer clock;
  Timer timer;
  timer.setTickHandler([&] { at.push_back(clock.elapsed()); });
  timer.setInterval(50);
  clock.start();
  timer.setEnabled(true);
  QTest::qWait(10 * period + period / 2);
  timer.setEnabled(false);
  const qint64 elapsed = clock.elapsed();
  // The first tick comes once the interval has passed, on a 1/64 s clock
  // tick, and each later one a whole period (four clock ticks, 62.5 ms)
  // after the one before: tick k never comes before 50 + k * 62.5 ms.
  ASSERT_GE(at.size(), 3u);
  EXPECT_LE(static_cast<qint64>(at.size()), (elapsed + 1) / period + 1);
  for (std::size_t k = 0; k < at.size(); ++k)
    EXPECT_GE(at[k], static_cast<qint64>(50 + k * 62.5) - 1) << "tick " << k;
}

TEST(TimerTicks, TicksOnlyWhileEventsAreProcessedAndNeverPileUp) {
  int ticks = 0;
  Timer timer;
  timer.setTickHandler([&] { ++ticks; });
  timer.setInterval(1);
  timer.setEnabled(true);
  QThread::msleep(100);  // six periods pass without event processing
  EXPECT_EQ(ticks, 0);
  processEvents();
  EXPECT_EQ(ticks, 1);
}

TEST(TimerTicks, SettingTheIntervalOrEnablingStartsTheCountAfresh) {
  int ticks = 0;
  Timer timer;
  timer.setTickHandler([&] { ++ticks; });
  timer.setInterval(1000);
  timer.setEnabled(true);
  QTest::qWait(600);
  timer.setInterval(1000);  // the same value: the count restarts all the same
  QTest::qWait(600);        // 1200 ms after the first start, 600 after the second
  EXPECT_EQ(ticks, 0);

  timer.setEnabled(false);
  timer.setEnabled(true);
  QTest::qWait(600);  // 1200 ms since the interval was set, 600 since enabling
  EXPECT_EQ(ticks, 0);
  QTest::qWait(600);
  EXPECT_GE(ticks, 1);
}

TEST(TimerTicks, ATickHandlerMayDisableItsOwnTimer) {
  int ticks = 0;
  Timer timer;
  timer.setTickHandler([&] {
    ++ticks;
    timer.setEnabled(false);
  });
  timer.setInterval(1);
  timer.setEnabled(true);
  QTest::qWait(100);
  EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace velmora
