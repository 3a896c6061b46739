// Velmora: one window that grows random, eight-fold symmetric shapes.
#include <QApplication>

#include "canvas_widget.h"
#include "velmorad.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  velmora::installCanvasFlush();
  velmora::Velmorad window;
  window.show();
  return app.exec();
}
