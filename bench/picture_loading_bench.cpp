// Loading the most costly BMP files a working directory can hold: a tiny
// run-length file that declares the largest picture, run-length data that
// idles up to the decoder's bound, and a 1 x 1 picture at the end of a
// sparse 1 GiB file. Peak memory: run one benchmark under /usr/bin/time -v.
// The intro's change of picture with the largest pictures reports its own
// peak resident set.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "bmp_builder.h"
#include "offscreen_main.h"
#include "picture_loading.h"
#include "process_memory.h"
#include "toolkit.h"
#include "velmorad.h"

namespace velmora {
namespace {

using bench::resetPeakResident;
using bench::statusKb;

using testing::Bytes;

// Runs the loads in a temporary working directory holding one file.
class WorkingFile {
 public:
  explicit WorkingFile(const Bytes& bytes, std::int64_t sparseSize = 0) : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
    testing::writeFile("example3.bmp", bytes);
    if (sparseSize > 0) {  // the last 4 bytes of the file are the pixel's row
      const int fd = ::open("example3.bmp", O_WRONLY);
      if (::ftruncate(fd, sparseSize) != 0 || ::pwrite(fd, "\x10\x20\x30\x00", 4, sparseSize - 4) != 4)
        ok_ = false;
      ::close(fd);
    }
  }
  ~WorkingFile() { QDir::setCurrent(previous_); }
  bool ok() const { return ok_; }

 private:
  QString previous_;
  QTemporaryDir dir_;
  bool ok_ = true;
};

void load(benchmark::State& state, const WorkingFile& file, bool loads) {
  if (!file.ok()) state.SkipWithError("could not write the file");
  PictureLoadReport report;
  for (auto _ : state) {
    auto picture = loadPicture("example3.bmp", &report);
    if (picture.has_value() != loads) state.SkipWithError("unexpected outcome");
    benchmark::DoNotOptimize(picture);
  }
  state.counters["bytes_read"] = static_cast<double>(report.bytesRead);
}

// 64 bytes declaring 16384 x 1024 pixels: the picture (64 MB) is all it costs.
void BM_TinyFileLargestPicture(benchmark::State& state) {
  Bytes codes = {3, 1, 0, 0, 0, 2, 4, 5, 0, 1};
  testing::BmpRecipe r = testing::runLengthBmp(8, 16384, 1024, codes);
  r.palette.clear();
  r.coloursUsed = 0;
  const WorkingFile working(r.build());
  load(state, working, true);
}
BENCHMARK(BM_TinyFileLargestPicture)->Unit(benchmark::kMillisecond);

// The largest picture with do-nothing jumps until past the decoder's bound
// (4 bytes a pixel): the longest run-length read there is, then refused.
void BM_IdleRunLengthsUpToTheBound(benchmark::State& state) {
  Bytes codes;
  const std::size_t jumps = (4 * (16384 + 8) * 1024 + 4 * 1024 + 64) / 4 + 16;
  codes.reserve(jumps * 4);
  for (std::size_t i = 0; i < jumps; ++i) codes.insert(codes.end(), {0, 2, 0, 0});
  const WorkingFile working(testing::runLengthBmp(8, 16384, 1024, std::move(codes)).build());
  load(state, working, false);
}
BENCHMARK(BM_IdleRunLengthsUpToTheBound)->Unit(benchmark::kMillisecond);

// A 1 x 1 picture whose pixel data lies at the end of a sparse 1 GiB file.
void BM_PixelDataAtTheEndOfASparseGigabyte(benchmark::State& state) {
  constexpr std::int64_t kSize = std::int64_t{1} << 30;
  testing::BmpRecipe r = testing::bmp24(1, 1, [](int, int) { return kBlack; });
  Bytes headers = r.build();
  headers.resize(54);
  const auto offset = static_cast<std::uint32_t>(kSize - 4);
  for (int i = 0; i < 4; ++i) headers[10 + i] = static_cast<unsigned char>(offset >> (8 * i));
  const WorkingFile working(headers, kSize);
  load(state, working, true);
}
BENCHMARK(BM_PixelDataAtTheEndOfASparseGigabyte)->Unit(benchmark::kMicrosecond);

// Runs in a temporary working directory holding example2.bmp ... example7.bmp.
class WorkingExamples {
 public:
  explicit WorkingExamples(const std::function<Bytes(int k)>& file) : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
    for (int k = 2; k <= 7; ++k)
      ok_ = testing::writeFile("example" + std::to_string(k) + ".bmp", file(k)) && ok_;
  }
  ~WorkingExamples() { QDir::setCurrent(previous_); }
  bool ok() const { return ok_; }

 private:
  QString previous_;
  QTemporaryDir dir_;
  bool ok_ = true;
};

// The intro's change of picture on a shown window, every example file a
// 4000 x 4000 picture (64 MB decoded, near the decoder's limit of 16 Mi
// pixels) of its own grey: the resident set held with one such picture
// shown, and the peak of the changes. Each change holds the old picture and
// the new one at least.
void BM_IntroPictureChangeLargestPictures(benchmark::State& state) {
  constexpr int kSide = 4000;
  const WorkingExamples working(
      [](int k) { return testing::solidRunLengthBmp(kSide, kSide, 30 * k).build(); });
  if (!working.ok()) state.SkipWithError("could not write the files");
  Velmorad window(/*autoActivate=*/false);
  window.show();
  window.startupBeforeIntro();  // the first pick
  processEvents();
  if (window.canvasImage().backgroundPicture().width != kSide)
    state.SkipWithError("the first pick did not load");
  const double heldKb = statusKb("VmRSS");
  // 0 is no reading, and would pass for a change that costs nothing.
  if (!state.error_occurred() && (heldKb <= 0 || statusKb("VmHWM") <= 0))
    state.SkipWithError("could not read VmRSS and VmHWM from /proc/self/status");
  const bool peakReset = resetPeakResident();
  for (auto _ : state) {
    window.pickIntroExample();
    processEvents();
  }
  const double peakKb = statusKb("VmHWM");
  state.counters["picture_kB"] = 4.0 * kSide * kSide / 1024;
  state.counters["held_kB"] = heldKb;
  state.counters["peak_kB"] = peakKb;
  state.counters["peak_over_held_kB"] = peakKb - heldKb;
  state.counters["peak_reset"] = peakReset ? 1 : 0;
}
BENCHMARK(BM_IntroPictureChangeLargestPictures)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

// The window needs an application: on the offscreen platform, as in the tests.
int main(int argc, char** argv) { return velmora::bench::runOffscreenBenchmarks(argc, argv); }
