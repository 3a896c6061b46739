// Toolkit services: the event pump and the end of the program.
#include <QElapsedTimer>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "timer.h"
#include "toolkit.h"

namespace velmora {
namespace {

// ---------------------------------------------------------------- event pump

TEST(ProcessEvents, DispatchesWhatIsPendingAndReturnsWithoutWaiting) {
  bool posted = false;
  // The lambda is queued, so it runs only when events are pumped; posted turns true only if
  // processEvents dispatched it.
  QMetaObject::invokeMethod(qApp, [&] { posted = true; }, Qt::QueuedConnection);
  int ticks = 0;
  Timer slow;
  slow.setTickHandler([&] { ++ticks; });
  // A one-second interval keeps the tick pending past the pump, so ticks stays 0 and the elapsed
  // time stays short unless processEvents waited for it.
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
        // Queued from inside the outer handler, the inner event can run only if processEvents
        // re-enters the pump there.
        QMetaObject::invokeMethod(qApp, [&] { ++inner; }, Qt::QueuedConnection);
        processEvents();  // the inner event runs here, before the outer one ends
        outerDone = inner == 1;
      },
      Qt::QueuedConnection);
  processEvents();
  EXPECT_TRUE(outerDone);
}

// --------------------------------------------------------------- end program

TEST(EndProgram, HookIsCalledInsteadOfEndingAndReturns) {
  int calls = 0;
  setEndProgramHookForTesting([&] { ++calls; });
  endProgram();
  endProgram();
  // Clearing the hook keeps it from catching later endProgram calls.
  setEndProgramHookForTesting(nullptr);
  EXPECT_EQ(calls, 2);
}

void reportExitHandler() { std::fputs("exit handler ran\n", stderr); }

TEST(EndProgramDeathTest, EndsTheProcessAtOnceWithoutExitHandlers) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A normal exit would run reportExitHandler and print "ran"; code 0 without it shows endProgram
  // ended the process at once.
  EXPECT_EXIT(
      {
        std::atexit(reportExitHandler);
        endProgram();
        std::fputs("returned from endProgram\n", stderr);
      },
      ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("ran")));
  // Had endProgram returned, the statement would exit with code 3, so code 0 shows it never
  // returned.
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
