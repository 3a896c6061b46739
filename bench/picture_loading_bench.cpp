// Loading the most costly BMP files a working directory can hold: a tiny
// run-length file that declares the largest picture, run-length data that
// idles up to the decoder's bound, and a 1 x 1 picture at the end of a
// sparse 1 GiB file. Peak memory: run one benchmark under /usr/bin/time -v.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include "bmp_builder.h"
#include "picture_loading.h"

namespace velmora {
namespace {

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

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
