// Time per finished shape against the memory-bandwidth floor: a raw wide
// memset of the canvas buffer. Each shape benchmark draws one shape per
// iteration with a fresh random sequence and reports, besides the mean:
//   median_ms   the median time per shape
//   x_floor     median shape / median wmemset of the same canvas buffer
//   attempts    outline attempts per shape (1 = no restart)
//   <phase>_pct each phase's share of the total time
// The parameters are the window's design values (detail 16, "Shapes
// Regular"); the Fancy case shows the restart-heavy style.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cwchar>
#include <string>
#include <vector>

#include "canvas.h"
#include "generator_host.h"
#include "generator_observer.h"
#include "headless_host.h"
#include "random_source.h"
#include "shape_generator.h"
#include "window_state.h"

namespace {

using namespace velmora;
using Clock = std::chrono::steady_clock;

// Times the phases and counts the attempts of each shape.
class PhaseClock : public GeneratorObserver {
 public:
  void phaseBegins(GeneratorPhase phase) override { switchTo(static_cast<int>(phase)); }
  void attemptBegins() override { ++attempts; }
  void shapeEnds() override { switchTo(-1); }

  std::array<double, kGeneratorPhaseCount> seconds{};
  long attempts = 0;

 private:
  void switchTo(int phase) {
    const Clock::time_point now = Clock::now();
    if (current_ >= 0) seconds[static_cast<std::size_t>(current_)] += std::chrono::duration<double>(now - since_).count();
    current_ = phase;
    since_ = now;
  }
  int current_ = -1;
  Clock::time_point since_;
};

constexpr const char* kPhaseNames[kGeneratorPhaseCount] = {"intake", "reset",   "growth",     "diagonal",
                                                           "bgfill", "regions", "cornerfix", "capture"};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// The median of many wide memsets of a buffer the size of the canvas.
double floorSeconds(int w, int h) {
  std::vector<std::uint32_t> buffer(static_cast<std::size_t>(w) * h);
  std::vector<double> times;
  for (int i = 0; i < 201; ++i) {
    const Clock::time_point t0 = Clock::now();
    std::wmemset(reinterpret_cast<wchar_t*>(buffer.data()), static_cast<wchar_t>(i & 0xffffff), buffer.size());
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
    times.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
  }
  return median(times);
}

void BM_WmemsetFloor(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  std::vector<std::uint32_t> buffer(static_cast<std::size_t>(w) * h);
  wchar_t value = 0;
  for (auto _ : state) {
    std::wmemset(reinterpret_cast<wchar_t*>(buffer.data()), value++ & 0xffffff, buffer.size());
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
}

// range(0): 0 makeshape, 1 makeshape2; range(1): sides; range(2), range(3):
// canvas size; range(4): 1 for "Shapes Fancy".
void BM_Shape(benchmark::State& state) {
  const bool pattern = state.range(0) == 1;
  const int w = static_cast<int>(state.range(2)), h = static_cast<int>(state.range(3));
  testing::HeadlessHost host(w, h, kBlack);
  ClockRandom random;  // reseeded before every shape
  host.useRandomSource(&random);
  host.boxes[TextBoxId::Text4] = std::string(state.range(1) == 8 ? "8" : "4");
  host.option2 = state.range(4) == 1;
  WindowState windowState;
  windowState.tcolor = 1;
  ShapeGenerator generator(windowState, host);
  PhaseClock clock;
  generator.setObserver(&clock);

  std::vector<double> shapeSeconds;
  std::uint32_t seed = 1;
  for (auto _ : state) {
    random.reseed(seed++);
    const Clock::time_point t0 = Clock::now();
    pattern ? generator.makeshape2() : generator.makeshape();
    shapeSeconds.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    benchmark::DoNotOptimize(host.picture1().pixels());
  }

  const double shapes = static_cast<double>(shapeSeconds.size());
  const double med = median(shapeSeconds);
  double total = 0;
  for (double s : clock.seconds) total += s;
  state.counters["median_ms"] = med * 1e3;
  state.counters["x_floor"] = med / floorSeconds(w, h);
  state.counters["attempts"] = static_cast<double>(clock.attempts) / shapes;
  for (int p = 0; p < kGeneratorPhaseCount; ++p) {
    if (clock.seconds[static_cast<std::size_t>(p)] > 0)
      state.counters[std::string(kPhaseNames[p]) + "_pct"] = 100 * clock.seconds[static_cast<std::size_t>(p)] / total;
  }
}

void shapeCases(benchmark::internal::Benchmark* b) {
  b->ArgNames({"part", "sides", "w", "h", "fancy"});
  for (int pattern : {0, 1})
    for (int sides : {4, 8})
      for (auto [w, h] : {std::pair{592, 552}, {1920, 1080}}) b->Args({pattern, sides, w, h, 0});
  b->Args({0, 4, 592, 552, 1});
  b->Args({1, 4, 592, 552, 1});
}

BENCHMARK(BM_WmemsetFloor)->Args({592, 552})->Args({1920, 1080});
BENCHMARK(BM_Shape)->Apply(shapeCases)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
