// The two kinds of canvas widget: the window's client area and the picture
// boxes on it.
#pragma once

#include <functional>
#include <memory>

#include "canvas_widget.h"
#include "picture.h"

namespace velmora {

// The window's client area: the central widget of the window. Its canvas is
// the window's persistent image (592 x 552 at design, black background).
// Resizing the widget resizes the canvas: a shrink keeps the pixels it hides
// and shows them again when the area grows back, and area the window never
// had before is black, whatever the canvas's background colour. A mouse
// press on the area itself (not on a control over it) raises the mouse-down
// handler with the button (1 left, 2 right, 4 middle), the shift state
// (1 Shift, 2 Ctrl, 4 Alt) and the position in pixels.
class ClientArea : public CanvasWidget {
 public:
  static constexpr int kDesignWidth = 592;   // client width at design
  static constexpr int kDesignHeight = 552;  // client height at design

  explicit ClientArea(QWidget* parent = nullptr);

  void setMouseDownHandler(std::function<void(int button, int shift, float x, float y)> handler) {
    onMouseDown_ = std::move(handler);
  }
  QSize sizeHint() const override { return {kDesignWidth, kDesignHeight}; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::function<void(int, int, float, float)> onMouseDown_;  // Form_MouseDown
};

// A picture box without border: its inner area is its whole size and is a
// canvas of that size. Left, top, width and height are 32-bit floats in the
// parent's pixels; a fraction is shown at the nearest whole pixel (the
// canvas's rounding rule) and the canvas always has the shown size. The
// picture is the canvas's background picture, shown unscaled from the
// top-left corner; it is kept whole even where the box is smaller.
class PictureBox : public CanvasWidget {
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

  const Picture& picture() const { return canvas().backgroundPicture(); }
  void setPicture(const Picture& picture);
  void setPicture(Picture&& picture);  // takes the pixels over, no copy
  // The picture itself, to show on another box without a copy.
  std::shared_ptr<const Picture> sharedPicture() const { return canvas().sharedBackgroundPicture(); }
  void setPicture(std::shared_ptr<const Picture> picture);
  ColourValue backgroundColour() const { return canvas().backgroundColour(); }
  // Sets the background colour and clears the box to it (the picture stays).
  void setBackgroundColour(ColourValue colour);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void applyGeometry();

  float left_;    // left edge in the parent's pixels, as set
  float top_;     // top edge in the parent's pixels, as set
  float width_;   // width in pixels, as set
  float height_;  // height in pixels, as set
};

}  // namespace velmora
