// Widgets that show a canvas: the window's client area and the picture
// boxes. Each widget owns its canvas; drawing goes into the canvas, never
// into the widget, and paintEvent only copies the exposed part of the canvas
// to the screen. What the drawing code changed is known from the canvas's
// dirty rectangle; processEvents() turns every view's dirty rectangle into a
// widget update before it dispatches events.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

#include "canvas.h"
#include "picture.h"

namespace velmora {

// Everything that shows a canvas on the screen registers here, so the event
// pump can flush them all.
class CanvasView {
 public:
  CanvasView();
  virtual ~CanvasView();
  CanvasView(const CanvasView&) = delete;
  CanvasView& operator=(const CanvasView&) = delete;

  // Asks for a repaint of whatever the canvas changed since the last flush.
  virtual void flushDirty() = 0;
  // flushDirty() of every live view.
  static void flushAll();
};

// The window's client area: the central widget of the window. Its canvas is
// the window's persistent image (592 x 552 at design, black background);
// resizing the widget resizes the canvas and keeps its content. A mouse
// press on the area itself (not on a control over it) raises the mouse-down
// handler with the button (1 left, 2 right, 4 middle), the shift state
// (1 Shift, 2 Ctrl, 4 Alt) and the position in pixels.
class ClientArea : public QWidget, public CanvasView {
 public:
  static constexpr int kDesignWidth = 592;   // client width at design
  static constexpr int kDesignHeight = 552;  // client height at design

  explicit ClientArea(QWidget* parent = nullptr);

  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }
  void setMouseDownHandler(std::function<void(int button, int shift, float x, float y)> handler) {
    onMouseDown_ = std::move(handler);
  }
  void flushDirty() override;

  QSize sizeHint() const override { return {kDesignWidth, kDesignHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Canvas canvas_;  // the window's image
  std::function<void(int, int, float, float)> onMouseDown_;  // Form_MouseDown
};

// A picture box without border: its inner area is its whole size and is a
// canvas of that size. Left, top, width and height are 32-bit floats in the
// parent's pixels; a fraction is shown at the nearest whole pixel (the
// canvas's rounding rule) and the canvas always has the shown size. The
// picture is the canvas's background picture, shown unscaled from the
// top-left corner; it is kept whole even where the box is smaller.
class PictureBox : public QWidget, public CanvasView {
 public:
  PictureBox(QWidget* parent, float left, float top, float width, float height,
             ColourValue background = kBlack);

  float left() const { return left_; }
  float top() const { return top_; }
  float boxWidth() const { return width_; }
  float boxHeight() const { return height_; }
  void setLeft(float left);
  void setTop(float top);
  void setBoxWidth(float width);
  void setBoxHeight(float height);

  const Picture& picture() const { return canvas_.backgroundPicture(); }
  void setPicture(const Picture& picture);
  ColourValue backgroundColour() const { return canvas_.backgroundColour(); }
  // Sets the background colour and clears the box to it (the picture stays).
  void setBackgroundColour(ColourValue colour);

  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }
  void flushDirty() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void applyGeometry();

  float left_;    // left edge in the parent's pixels, as set
  float top_;     // top edge in the parent's pixels, as set
  float width_;   // width in pixels, as set
  float height_;  // height in pixels, as set
  Canvas canvas_; // the box's image, always of the shown size
};

// The part of a canvas inside rect (clipped to the canvas) as a screen
// image: colour value 0x00BBGGRR becomes 0xffRRGGBB.
QImage screenImage(const Canvas& canvas, const QRect& rect);

}  // namespace velmora
