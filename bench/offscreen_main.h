// The main of a benchmark program that needs the window: an application on
// the offscreen platform, as in the window tests, with the canvases flushed
// before the event loop sleeps.
#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

#include "canvas_widget.h"

namespace velmora::bench {

// Runs the benchmarks named on the command line; beforeRun, if given, runs
// once the application exists and the arguments are read.
inline int runOffscreenBenchmarks(int argc, char** argv, const std::function<void()>& beforeRun = {}) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  installCanvasFlush();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (beforeRun) beforeRun();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace velmora::bench
