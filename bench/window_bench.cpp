// The window's hot paths: one event-pump turn with the shape box moved (what
// every drift pass costs), the conversion of the client area's image for the
// screen, and reading a picture file of the examples' size.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "canvas_view.h"
#include "picture_loading.h"
#include "toolkit.h"

// The built-in pictures live in the window library.
static void initBuiltInPictures() { Q_INIT_RESOURCE(assets); }

namespace velmora {
namespace {

QApplication& app() {
  static int argc = 1;
  static char name[] = "velmora_bench_window";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    initBuiltInPictures();
    auto* application = new QApplication(argc, argv);
    installCanvasFlush();
    return application;
  }();
  return *instance;
}

// A shown client area with a 102 x 102 box moved by 0.02 pixels per turn,
// as the drift loop does at "Fast".
void BM_PumpTurnWithMovingBox(benchmark::State& state) {
  app();
  ClientArea area;
  PictureBox box(&area, 246, 226, 102, 102, kBlack);
  area.show();
  box.show();
  processEvents();
  double left = 246;
  for (auto _ : state) {
    left += 0.02;
    if (left > 480) left = 10;
    box.setLeft(static_cast<float>(left));
    box.setTop(static_cast<float>(left * 0.5));
    processEvents();
  }
}
BENCHMARK(BM_PumpTurnWithMovingBox);

// The whole client area converted for the screen, as after a new shape.
void BM_ScreenImageOfClientArea(benchmark::State& state) {
  Canvas canvas(592, 552, kBlack);
  canvas.fillBox(246, 226, 346, 326, rgb(10, 200, 30));
  for (auto _ : state) {
    QImage image = screenImage(canvas, QRect(0, 0, 592, 552));
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetBytesProcessed(state.iterations() * 592LL * 552 * 4);
}
BENCHMARK(BM_ScreenImageOfClientArea);

// An example picture read from the working directory (checked and decoded).
void BM_LoadExamplePicture(benchmark::State& state) {
  app();
  QTemporaryDir dir;
  QFile::copy(":/pictures/example7.bmp", dir.filePath("example7.bmp"));
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  for (auto _ : state) {
    auto picture = loadPicture("example7.bmp");
    if (!picture) state.SkipWithError("example7.bmp did not load");
    benchmark::DoNotOptimize(picture);
  }
  QDir::setCurrent(previous);
}
BENCHMARK(BM_LoadExamplePicture);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
