// Canvas speed against the memory-bandwidth floor: a raw wide memset of a
// buffer the size of the image. Each benchmark runs on a 592x552 image (the
// window's design size) and on a 1920x1080 one.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <cwchar>
#include <numbers>
#include <vector>

#include "canvas.h"
#include "flood_fill.h"

namespace {

using velmora::Canvas;
using velmora::ColourValue;

void sizes(benchmark::internal::Benchmark* b) {
  b->Args({592, 552})->Args({1920, 1080});
}

int width(const benchmark::State& s) { return static_cast<int>(s.range(0)); }
int height(const benchmark::State& s) { return static_cast<int>(s.range(1)); }

void setPixelsProcessed(benchmark::State& s) {
  s.SetItemsProcessed(static_cast<std::int64_t>(s.iterations()) * width(s) * height(s));
}

void BM_RawWmemset(benchmark::State& state) {
  std::vector<std::uint32_t> buffer(static_cast<std::size_t>(width(state)) * height(state));
  wchar_t value = 0;
  for (auto _ : state) {
    std::wmemset(reinterpret_cast<wchar_t*>(buffer.data()), value++ & 0xffffff, buffer.size());
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  setPixelsProcessed(state);
}

void BM_ClearCanvas(benchmark::State& state) {
  Canvas canvas(width(state), height(state), velmora::kWhite);
  ColourValue value = 0;
  for (auto _ : state) {
    canvas.clearCanvas(value++ & 0xffffff);
    benchmark::DoNotOptimize(canvas.pixels());
    benchmark::ClobberMemory();
  }
  setPixelsProcessed(state);
}

void BM_FillBoxWholeCanvas(benchmark::State& state) {
  Canvas canvas(width(state), height(state), velmora::kWhite);
  ColourValue value = 0;
  for (auto _ : state) {
    canvas.fillBox(0, 0, width(state) - 1, height(state) - 1, value++ & 0xffffff);
    benchmark::DoNotOptimize(canvas.pixels());
    benchmark::ClobberMemory();
  }
  setPixelsProcessed(state);
}

// A closed outline 100 pixels wide in the centre, in colour 1: a 64-sided
// polygon of one-pixel lines, the ends of each side joining the next.
void drawRing(Canvas& canvas) {
  const double cx = canvas.width() / 2, cy = canvas.height() / 2, r = 50;
  constexpr int kSides = 64;
  for (int i = 0; i < kSides; ++i) {
    const double a0 = 2 * std::numbers::pi * i / kSides, a1 = 2 * std::numbers::pi * (i + 1) / kSides;
    canvas.drawLine(std::round(cx + r * std::cos(a0)), std::round(cy + r * std::sin(a0)),
                    std::round(cx + r * std::cos(a1)), std::round(cy + r * std::sin(a1)),
                    velmora::kOutlineColour);
  }
}

// Fills from (1, 1) with border and brush 1 around the outline, as the shape
// generator's background fill does. The image is restored outside the timed
// region.
void BM_BackgroundFillAroundOutline(benchmark::State& state) {
  Canvas canvas(width(state), height(state), velmora::kWhite);
  drawRing(canvas);
  const std::vector<std::uint32_t> start(canvas.pixels(), canvas.pixels() + canvas.width() * canvas.height());
  std::size_t changed = 0;
  for (auto _ : state) {
    changed = velmora::floodFill(canvas, 1, 1, velmora::kOutlineColour, velmora::kOutlineColour);
    benchmark::DoNotOptimize(changed);
    state.PauseTiming();
    std::memcpy(canvas.pixels(), start.data(), start.size() * sizeof(std::uint32_t));
    state.ResumeTiming();
  }
  state.counters["changed"] = static_cast<double>(changed);
  setPixelsProcessed(state);
}

// The same fill with a brush other than the border: the path that marks
// visited pixels and gives them the brush afterwards (the region colouring).
void BM_ColourFillAroundOutline(benchmark::State& state) {
  Canvas canvas(width(state), height(state), velmora::kWhite);
  drawRing(canvas);
  const std::vector<std::uint32_t> start(canvas.pixels(), canvas.pixels() + canvas.width() * canvas.height());
  std::size_t changed = 0;
  for (auto _ : state) {
    changed = velmora::floodFill(canvas, 1, 1, velmora::kOutlineColour, 0x123456);
    benchmark::DoNotOptimize(changed);
    state.PauseTiming();
    std::memcpy(canvas.pixels(), start.data(), start.size() * sizeof(std::uint32_t));
    state.ResumeTiming();
  }
  state.counters["changed"] = static_cast<double>(changed);
  setPixelsProcessed(state);
}

BENCHMARK(BM_RawWmemset)->Apply(sizes);
BENCHMARK(BM_ClearCanvas)->Apply(sizes);
BENCHMARK(BM_FillBoxWholeCanvas)->Apply(sizes);
BENCHMARK(BM_BackgroundFillAroundOutline)->Apply(sizes);
BENCHMARK(BM_ColourFillAroundOutline)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
