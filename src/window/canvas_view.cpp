#include "canvas_view.h"

#include <QAbstractEventDispatcher>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <vector>

namespace velmora {

// ------------------------------------------------------------ view registry

namespace {

std::vector<CanvasView*>& liveViews() {
  static std::vector<CanvasView*> views;
  return views;
}

// Handlers that draw and then return to the application's own event loop
// (rather than to a processEvents call) are flushed when the loop is about
// to sleep.
void flushBeforeSleeping() {
  static QAbstractEventDispatcher* hooked = nullptr;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher || dispatcher == hooked) return;
  hooked = dispatcher;
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &CanvasView::flushAll);
}

QRect toQRect(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

CanvasView::CanvasView() {
  liveViews().push_back(this);
  flushBeforeSleeping();
}

CanvasView::~CanvasView() {
  auto& views = liveViews();
  views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

void CanvasView::flushAll() {
  for (CanvasView* view : liveViews()) view->flushDirty();
}

// ----------------------------------------------------------- screen image

QImage screenImage(const Canvas& canvas, const QRect& rect) {
  const QRect area = rect.intersected(QRect(0, 0, canvas.width(), canvas.height()));
  if (area.isEmpty()) return {};
  QImage image(area.size(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y) {
    const std::uint32_t* in =
        canvas.pixels() + static_cast<std::size_t>(area.y() + y) * canvas.width() + area.x();
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < area.width(); ++x) {
      const auto c = static_cast<ColourValue>(in[x]);
      out[x] = qRgb(redOf(c), greenOf(c), blueOf(c));
    }
  }
  return image;
}

namespace {

// Copies the exposed part of a canvas; whatever lies beyond the canvas
// (briefly, while a resize is on its way) is painted black.
void paintExposed(QWidget* widget, const Canvas& canvas, const QRegion& exposed) {
  QPainter painter(widget);
  const QRect image(0, 0, canvas.width(), canvas.height());
  for (const QRect& rect : exposed) {
    const QRect inside = rect.intersected(image);
    if (!inside.isEmpty()) painter.drawImage(inside.topLeft(), screenImage(canvas, inside));
    for (const QRect& outside : QRegion(rect).subtracted(QRegion(image)))
      painter.fillRect(outside, Qt::black);
  }
}

}  // namespace

// ------------------------------------------------------------- client area

ClientArea::ClientArea(QWidget* parent)
    : QWidget(parent), canvas_(kDesignWidth, kDesignHeight, kBlack) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(kDesignWidth, kDesignHeight);
}

void ClientArea::flushDirty() {
  const PixelRect dirty = canvas_.takeDirty();
  if (!dirty.empty()) update(toQRect(dirty));
}

void ClientArea::paintEvent(QPaintEvent* event) { paintExposed(this, canvas_, event->region()); }

void ClientArea::resizeEvent(QResizeEvent* event) {
  canvas_.resize(event->size().width(), event->size().height());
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
  int shift = 0;
  if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
  if (event->modifiers() & Qt::ControlModifier) shift |= 2;
  if (event->modifiers() & Qt::AltModifier) shift |= 4;
  event->accept();
  if (onMouseDown_)
    onMouseDown_(button, shift, static_cast<float>(event->position().x()),
                 static_cast<float>(event->position().y()));
}

// ------------------------------------------------------------- picture box

PictureBox::PictureBox(QWidget* parent, float left, float top, float width, float height,
                       ColourValue background)
    : QWidget(parent),
      left_(left),
      top_(top),
      width_(width),
      height_(height),
      canvas_(std::max(0, toPixel(width)), std::max(0, toPixel(height)), background) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  applyGeometry();
}

// Only a change of the whole pixel moves or resizes the widget: the drift
// sets the position on every pass, mostly by a fraction of a pixel.
void PictureBox::applyGeometry() {
  const QRect shown(toPixel(left_), toPixel(top_), std::max(0, toPixel(width_)),
                    std::max(0, toPixel(height_)));
  if (shown.size() != QSize(canvas_.width(), canvas_.height()))
    canvas_.resize(shown.width(), shown.height());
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

void PictureBox::setPicture(const Picture& picture) { canvas_.setBackgroundPicture(picture); }

void PictureBox::setBackgroundColour(ColourValue colour) { canvas_.clearCanvas(colour); }

void PictureBox::flushDirty() {
  const PixelRect dirty = canvas_.takeDirty();
  if (!dirty.empty()) update(toQRect(dirty));
}

void PictureBox::paintEvent(QPaintEvent* event) { paintExposed(this, canvas_, event->region()); }

// A press on a picture box belongs to the box, not to the window's surface.
void PictureBox::mousePressEvent(QMouseEvent* event) { event->accept(); }

}  // namespace velmora
