// Toolkit services: timers, the event pump, menu items and the end of the
// program.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "toolkit.h"

namespace velmora {
namespace {

// ------------------------------------------------------------------- timers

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

// ---------------------------------------------------------------- event pump

TEST(ProcessEvents, DispatchesWhatIsPendingAndReturnsWithoutWaiting) {
  bool posted = false;
  QMetaObject::invokeMethod(qApp, [&] { posted = true; }, Qt::QueuedConnection);
  int ticks = 0;
  Timer slow;
  slow.setTickHandler([&] { ++ticks; });
  slow.setInterval(1000);
  slow.setEnabled(true);

  QElapsedTimer clock;
  clock.start();
  processEvents();
  EXPECT_TRUE(posted);
  EXPECT_EQ(ticks, 0);
  EXPECT_LT(clock.elapsed(), 500);  // far below the pending timer's second
}

TEST(ProcessEvents, RunsNestedInsideAHandler) {
  int inner = 0;
  bool outerDone = false;
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        QMetaObject::invokeMethod(qApp, [&] { ++inner; }, Qt::QueuedConnection);
        processEvents();  // the inner event runs here, before the outer one ends
        outerDone = inner == 1;
      },
      Qt::QueuedConnection);
  processEvents();
  EXPECT_TRUE(outerDone);
}

// ---------------------------------------------------------------- menu items

class MenuItems : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.menuBar()->setNativeMenuBar(false);
    top_ = MenuItem::addToMenuBar(window_.menuBar(), "Options", true, &window_);
    plain_ = MenuItem::addToMenuBar(window_.menuBar(), "Ordering information", false, &window_);
    sub_ = top_->addItem("Speed", true);
    first_ = sub_->addItem("Slow");
    second_ = sub_->addItem("Fast");
    for (MenuItem* item : {first_, second_, plain_})
      item->setClickHandler([this, item] { clicked_.push_back(item); });
    window_.resize(400, 300);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  QMainWindow window_;
  MenuItem* top_ = nullptr;
  MenuItem* plain_ = nullptr;
  MenuItem* sub_ = nullptr;
  MenuItem* first_ = nullptr;
  MenuItem* second_ = nullptr;
  std::vector<MenuItem*> clicked_;
};

TEST_F(MenuItems, ChoosingAnItemNeverChangesAnyMarkByItself) {
  second_->setChecked(true);
  first_->action()->trigger();   // unchecked item chosen
  second_->action()->trigger();  // checked item chosen
  EXPECT_FALSE(first_->checked());
  EXPECT_FALSE(first_->action()->isChecked());
  EXPECT_TRUE(second_->checked());
  EXPECT_TRUE(second_->action()->isChecked());
  EXPECT_EQ(clicked_, (std::vector<MenuItem*>{first_, second_}));
}

TEST_F(MenuItems, MarksAreNotGrouped) {
  first_->setChecked(true);
  second_->setChecked(true);
  EXPECT_TRUE(first_->checked());
  EXPECT_TRUE(second_->checked());
  first_->setChecked(false);
  EXPECT_FALSE(first_->checked());
  EXPECT_FALSE(first_->action()->isChecked());
  EXPECT_TRUE(second_->action()->isChecked());
}

TEST_F(MenuItems, DisabledItemDoesNothing) {
  first_->setChecked(true);
  first_->setEnabled(false);
  first_->action()->trigger();
  EXPECT_TRUE(clicked_.empty());
  EXPECT_TRUE(first_->checked());
  EXPECT_FALSE(first_->enabled());
}

TEST_F(MenuItems, HiddenSubmenuItemHidesItsSubmenu) {
  sub_->setVisible(false);
  EXPECT_FALSE(sub_->visible());
  EXPECT_FALSE(sub_->menu()->menuAction()->isVisible());
  EXPECT_TRUE(first_->visible());  // the children keep their own flags
  sub_->setVisible(true);
  EXPECT_TRUE(sub_->visible());
}

TEST_F(MenuItems, PlainItemOnTheBarIsClickedWithTheMouseAndCanBeHidden) {
  QMenuBar* bar = window_.menuBar();
  const QRect place = bar->actionGeometry(plain_->action());
  ASSERT_FALSE(place.isEmpty());
  QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
  EXPECT_EQ(clicked_, std::vector<MenuItem*>{plain_});

  plain_->setVisible(false);
  top_->setVisible(false);
  EXPECT_FALSE(plain_->visible());
  EXPECT_FALSE(top_->visible());
  EXPECT_TRUE(bar->actionGeometry(plain_->action()).isEmpty());
  plain_->setVisible(true);
  EXPECT_TRUE(plain_->visible());
}

TEST_F(MenuItems, CaptionIsReadAndSet) {
  EXPECT_EQ(first_->caption(), QString("Slow"));
  first_->setCaption("Print pattern (press \"P\")");
  EXPECT_EQ(first_->caption(), QString("Print pattern (press \"P\")"));
}

// --------------------------------------------------------------- end program

TEST(EndProgram, HookIsCalledInsteadOfEndingAndReturns) {
  int calls = 0;
  setEndProgramHookForTesting([&] { ++calls; });
  endProgram();
  endProgram();
  setEndProgramHookForTesting(nullptr);
  EXPECT_EQ(calls, 2);
}

void reportExitHandler() { std::fputs("exit handler ran\n", stderr); }

TEST(EndProgramDeathTest, EndsTheProcessAtOnceWithoutExitHandlers) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::atexit(reportExitHandler);
        endProgram();
        std::fputs("returned from endProgram\n", stderr);
      },
      ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("ran")));
  EXPECT_EXIT(
      {
        endProgram();
        std::fputs("returned from endProgram\n", stderr);
        std::_Exit(3);
      },
      ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("returned")));
}

}  // namespace
}  // namespace velmora
