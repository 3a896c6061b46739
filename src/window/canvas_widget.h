// A widget that shows a canvas it owns: the base of the window's client area
// and of the picture boxes.
//
//  1. Drawing goes into the canvas, never into the widget; the canvas records
//     the rectangle it changed.
//  2. flushDirty() takes that rectangle and asks the widget to repaint it;
//     the event pump flushes every live canvas widget before it dispatches
//     events, and installCanvasFlush() makes the application's own loop do
//     the same before it sleeps.
//  3. paintEvent copies the exposed part of the canvas to the screen; what
//     lies beyond the canvas (a widget larger than its canvas) is black.
#pragma once

#include <QImage>
#include <QWidget>

#include "canvas.h"

namespace velmora {

class CanvasWidget : public QWidget {
 public:
  ~CanvasWidget() override;
  CanvasWidget(const CanvasWidget&) = delete;
  CanvasWidget& operator=(const CanvasWidget&) = delete;

  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }

  // Asks for a repaint of whatever the canvas changed since the last flush.
  void flushDirty();
  // flushDirty() of every live canvas widget.
  static void flushAll();

 protected:
  CanvasWidget(QWidget* parent, int width, int height, ColourValue background);
  void paintEvent(QPaintEvent* event) override;

 private:
  Canvas canvas_;
};

// Flushes every canvas widget whenever the application's event loop is about
// to sleep, so that handlers which draw and then return to the loop (rather
// than to the event pump) are shown. Called once where the application is
// set up, after the QApplication exists; calling it again changes nothing.
void installCanvasFlush();

// The part of a canvas inside rect (clipped to the canvas) as a screen
// image: colour value 0x00BBGGRR becomes 0xffRRGGBB.
QImage screenImage(const Canvas& canvas, const QRect& rect);

}  // namespace velmora
