#include "canvas_view.h"

#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>
#include <utility>

#include "shift_state.h"

namespace velmora {

// ------------------------------------------------------------- client area

ClientArea::ClientArea(QWidget* parent)
    : CanvasWidget(parent, kDesignWidth, kDesignHeight, kBlack) {
  // A resize never throws drawn pixels away, and what the window shows for
  // the first time is black, its design background, in every mode.
  canvas().keepHiddenPixels(kBlack);
  resize(kDesignWidth, kDesignHeight);
}

void ClientArea::resizeEvent(QResizeEvent* event) {
  canvas().resize(event->size().width(), event->size().height());
  QWidget::resizeEvent(event);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  // A press on a control over the area (a label lets its presses through to
  // its parent) is not a press on the window's own surface.
  const QPoint at = event->position().toPoint();
  if (childAt(at)) {
    event->ignore();
    return;
  }
  int button = 0;
  switch (event->button()) {
    case Qt::LeftButton: button = 1; break;
    case Qt::RightButton: button = 2; break;
    case Qt::MiddleButton: button = 4; break;
    default: break;
  }
  event->accept();
  if (onMouseDown_)
    onMouseDown_(button, shiftState(event->modifiers()), static_cast<float>(event->position().x()),
                 static_cast<float>(event->position().y()));
}

// ------------------------------------------------------------- picture box

PictureBox::PictureBox(QWidget* parent, float left, float top, float width, float height,
                       ColourValue background)
    : CanvasWidget(parent, std::max(0, toPixel(width)), std::max(0, toPixel(height)), background),
      left_(left),
      top_(top),
      width_(width),
      height_(height) {
  applyGeometry();
}

// Only a change of the whole pixel moves or resizes the widget: the drift
// sets the position on every pass, mostly by a fraction of a pixel.
void PictureBox::applyGeometry() {
  const QRect shown(toPixel(left_), toPixel(top_), std::max(0, toPixel(width_)),
                    std::max(0, toPixel(height_)));
  if (shown.size() != QSize(canvas().width(), canvas().height()))
    canvas().resize(shown.width(), shown.height());
  if (shown != geometry()) setGeometry(shown);
}

void PictureBox::setLeft(float left) {
  left_ = left;
  applyGeometry();
}
void PictureBox::setTop(float top) {
  top_ = top;
  applyGeometry();
}
void PictureBox::setBoxWidth(float width) {
  width_ = width;
  applyGeometry();
}
void PictureBox::setBoxHeight(float height) {
  height_ = height;
  applyGeometry();
}

void PictureBox::setPicture(const Picture& picture) { canvas().setBackgroundPicture(picture); }
void PictureBox::setPicture(Picture&& picture) { canvas().setBackgroundPicture(std::move(picture)); }
void PictureBox::setPicture(std::shared_ptr<const Picture> picture) {
  canvas().setBackgroundPicture(std::move(picture));
}

void PictureBox::setBackgroundColour(ColourValue colour) { canvas().clearCanvas(colour); }

// A press on a picture box belongs to the box, not to the window's surface.
void PictureBox::mousePressEvent(QMouseEvent* event) { event->accept(); }

}  // namespace velmora
