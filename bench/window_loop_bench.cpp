// The running window, brought through its real start-up on the offscreen
// platform: drift passes per second at "Fast" with the shape box shown, and
// the pixels per second they give; with the box hidden, where a pass sleeps
// until an event comes, the cost of a pass woken by one posted event; ticks
// per second at "Slow"; and the process's peak resident set after start-up
// and after 1,000 shapes.
#include <QTimer>

#include <benchmark/benchmark.h>

#include <string>

#include "canvas_view.h"
#include "offscreen_main.h"
#include "process_memory.h"
#include "timer.h"
#include "velmorad.h"

namespace velmora {
namespace {

using bench::statusKb;

constexpr double kFastPixelsPerPass = 0.02;  // two half-moves of 0.01
constexpr double kSlowPixelsPerPass = 1.01;  // one of 1, one of 0.01

double startupPeakKb = 0;  // VmHWM once start-up has drawn the first shape

// The one window, through the intro and "Click to begin" to the first shape.
Velmorad& runningWindow() {
  static Velmorad* window = [] {
    auto* w = new Velmorad(/*autoActivate=*/false);
    w->show();
    w->startupBeforeIntro();
    QTimer::singleShot(0, w, [w] { w->Command3_Click(); });  // handled inside the intro wait
    while (!w->introWaitTurn()) {
    }
    w->startupAfterIntro();
    return w;
  }();
  return *window;
}

// Regular mode: the box is hidden and the pass sleeps until an event comes,
// so each pass is given one posted event that does nothing. Screen-Saver
// mode: the box is shown and moved; its timer is stopped so that no new
// shape falls into the measurement.
void useMode(Velmorad& w, bool boxShown) {
  if (boxShown) {
    w.ssaver_Click();
    w.Timer1->setEnabled(false);
  } else {
    w.regmode_Click();
  }
}

void BM_DriftFast(benchmark::State& state) {
  Velmorad& w = runningWindow();
  useMode(w, state.range(0) != 0);
  w.tfast_Click();
  const bool boxShown = state.range(0) != 0;
  for (auto _ : state) {
    if (!boxShown) QTimer::singleShot(0, &w, [] {});
    w.driftPass();
  }
  const auto passes = static_cast<double>(state.iterations());
  state.counters["passes/s"] = benchmark::Counter(passes, benchmark::Counter::kIsRate);
  state.counters["pixels/s"] =
      benchmark::Counter(passes * kFastPixelsPerPass, benchmark::Counter::kIsRate);
  state.SetLabel(boxShown ? "box shown" : "box hidden, one posted event a pass");
}
BENCHMARK(BM_DriftFast)->Arg(0)->Arg(1)->UseRealTime()->MinTime(1.0);

void BM_DriftSlow(benchmark::State& state) {
  Velmorad& w = runningWindow();
  useMode(w, true);
  w.tslow_Click();
  for (auto _ : state) w.driftPass();
  w.tfast_Click();
  const auto ticks = static_cast<double>(state.iterations());
  state.counters["ticks/s"] = benchmark::Counter(ticks, benchmark::Counter::kIsRate);
  state.counters["pixels/s"] =
      benchmark::Counter(ticks * kSlowPixelsPerPass, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DriftSlow)->Iterations(192)->UseRealTime();

// Shapes made by the button in Regular mode; the peak resident set after
// start-up, after the first 100 shapes and after all 1,000 must stay level.
void BM_PeakResidentOverShapes(benchmark::State& state) {
  Velmorad& w = runningWindow();
  useMode(w, false);
  // 0 is no reading, and a row of zeros would pass for a level peak.
  if (startupPeakKb <= 0 || statusKb("VmRSS") <= 0)
    state.SkipWithError("could not read VmHWM and VmRSS from /proc/self/status");
  int shapes = 0;
  double peakAfter100 = 0;
  for (auto _ : state) {
    w.Command1_Click();
    if (++shapes == 100) peakAfter100 = statusKb("VmHWM");
  }
  state.counters["peak_kB_startup"] = startupPeakKb;
  state.counters["peak_kB_100_shapes"] = peakAfter100;
  state.counters["peak_kB_1000_shapes"] = statusKb("VmHWM");
  state.counters["rss_kB_now"] = statusKb("VmRSS");
}
BENCHMARK(BM_PeakResidentOverShapes)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  return velmora::bench::runOffscreenBenchmarks(argc, argv, [] {
    velmora::runningWindow();
    velmora::startupPeakKb = velmora::statusKb("VmHWM");
  });
}
