// The window tests run the real widgets on the offscreen platform: one
// QApplication for the whole run, made before any test.
#include <QApplication>

#include <gtest/gtest.h>

#include "canvas_widget.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  velmora::installCanvasFlush();
  return RUN_ALL_TESTS();
}
