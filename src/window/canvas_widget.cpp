/*
 * Connects canvases to the screen: every canvas widget registers itself in a shared list for its
 * lifetime, so flushAll can turn each canvas's dirty rectangle into a repaint request. paintEvent
 * then converts the exposed part of the canvas to a screen image and blacks out anything past its
 * edge.
 */
#include "canvas_widget.h"

#include <QAbstractEventDispatcher>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

// Every canvas widget alive, in the order they were made.
std::vector<CanvasWidget*>& liveWidgets() {
  // Filled by the constructor and emptied by the destructor, so flushAll never reaches a destroyed
  // widget.
  static std::vector<CanvasWidget*> widgets;
  return widgets;
}

QRect toQRect(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

CanvasWidget::CanvasWidget(QWidget* parent, int width, int height, ColourValue background)
    : QWidget(parent), canvas_(width, height, background) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  liveWidgets().push_back(this);
}

CanvasWidget::~CanvasWidget() {
  auto& widgets = liveWidgets();
  widgets.erase(std::remove(widgets.begin(), widgets.end(), this), widgets.end());
}

void CanvasWidget::flushDirty() {
  const PixelRect dirty = canvas_.takeDirty();
  // An empty dirty rectangle means nothing was drawn since the last flush, so no repaint is
  // requested.
  if (!dirty.empty()) update(toQRect(dirty));
}

void CanvasWidget::flushAll() {
  for (CanvasWidget* widget : liveWidgets()) widget->flushDirty();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect image(0, 0, canvas_.width(), canvas_.height());
  // Each exposed rectangle is split into the part over the canvas, which is copied, and the
  // remainder, which is filled black.
  for (const QRect& rect : event->region()) {
    const QRect inside = rect.intersected(image);
    if (!inside.isEmpty()) painter.drawImage(inside.topLeft(), screenImage(canvas_, inside));
    for (const QRect& outside : QRegion(rect).subtracted(QRegion(image)))
      painter.fillRect(outside, Qt::black);
  }
}

void installCanvasFlush() {
  static QAbstractEventDispatcher* hooked = nullptr;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  // Returns when no dispatcher exists yet or this one is already connected; a different dispatcher
  // is connected and remembered.
  if (!dispatcher || dispatcher == hooked) return;
  hooked = dispatcher;
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &CanvasWidget::flushAll);
}

QImage screenImage(const Canvas& canvas, const QRect& rect) {
  // A rectangle wholly outside the canvas gives a null image.
  const QRect area = rect.intersected(QRect(0, 0, canvas.width(), canvas.height()));
  if (area.isEmpty()) return {};
  QImage image(area.size(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y) {
    const std::uint32_t* in =
        canvas.pixels() + static_cast<std::size_t>(area.y() + y) * canvas.width() + area.x();
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < area.width(); ++x) {
      // Each stored colour is split into its red, green and blue parts and repacked in Qt's RGB
      // order.
      const auto c = static_cast<ColourValue>(in[x]);
      out[x] = qRgb(redOf(c), greenOf(c), blueOf(c));
    }
  }
  return image;
}

}  // namespace velmora
