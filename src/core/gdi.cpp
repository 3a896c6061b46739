#include "gdi.h"

#include <unordered_map>

#include "canvas.h"
#include "colour.h"
#include "flood_fill.h"

namespace velmora {

namespace {

// The brush every device context starts with: white, never deleted.
constexpr GdiHandle kStockWhiteBrush = 1;
constexpr GdiHandle kFirstHandle = 16;

struct Brush {
  ColourValue colour = kWhite;
  std::size_t selections = 0;  // how many device contexts have it selected
};

struct DeviceContext {
  Canvas* canvas = nullptr;
  HGDIOBJ selected = kStockWhiteBrush;  // the brush that fills paint with
  std::size_t lastChanged = 0;          // pixels changed by the last fill
};

// Every handle of the layer. One GUI thread uses it; no locks.
class HandleTable {
 public:
  // Never destroyed, so a canvas that outlives the end of main (a static
  // one) can still unregister.
  static HandleTable& instance() {
    static HandleTable* const table = new HandleTable;
    return *table;
  }

  // A fresh handle, never 0, the stock brush, or one in use. Handles are not
  // reused soon, so a stale handle is refused rather than aliasing a new one.
  GdiHandle allocate() {
    for (;;) {
      const GdiHandle h = next_++;
      if (next_ < kFirstHandle) next_ = kFirstHandle;
      if (h >= kFirstHandle && !brushes_.count(h) && !dcs_.count(h)) return h;
    }
  }

  std::unordered_map<GdiHandle, Brush> brushes_;        // brushes made by callers
  std::unordered_map<GdiHandle, DeviceContext> dcs_;    // one per live canvas

 private:
  GdiHandle next_ = kFirstHandle;
};

bool isBrush(const HandleTable& t, HGDIOBJ object) {
  return object == kStockWhiteBrush || t.brushes_.count(object) != 0;
}

ColourValue brushColour(const HandleTable& t, HGDIOBJ brush) {
  if (brush == kStockWhiteBrush) return kWhite;
  const auto it = t.brushes_.find(brush);
  return it == t.brushes_.end() ? kWhite : it->second.colour;
}

}  // namespace

HBRUSH CreateSolidBrush(ColourValue colour) {
  HandleTable& t = HandleTable::instance();
  if (t.brushes_.size() >= kMaxLiveBrushes) return 0;
  const GdiHandle h = t.allocate();
  t.brushes_.emplace(h, Brush{colour, 0});
  return h;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  HandleTable& t = HandleTable::instance();
  const auto it = t.dcs_.find(dc);
  if (it == t.dcs_.end() || !isBrush(t, object)) return 0;
  const HGDIOBJ previous = it->second.selected;
  if (previous == object) return previous;
  if (auto b = t.brushes_.find(previous); b != t.brushes_.end()) --b->second.selections;
  if (auto b = t.brushes_.find(object); b != t.brushes_.end()) ++b->second.selections;
  it->second.selected = object;
  return previous;
}

bool DeleteObject(HGDIOBJ object) {
  HandleTable& t = HandleTable::instance();
  const auto it = t.brushes_.find(object);
  if (it == t.brushes_.end() || it->second.selections != 0) return false;
  t.brushes_.erase(it);
  return true;
}

int FloodFill(HDC dc, int x, int y, ColourValue border) {
  HandleTable& t = HandleTable::instance();
  const auto it = t.dcs_.find(dc);
  if (it == t.dcs_.end()) return 0;
  DeviceContext& context = it->second;
  context.lastChanged = 0;
  const Canvas& canvas = *context.canvas;
  if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height()) return 0;
  const std::uint32_t seed = canvas.pixels()[static_cast<std::size_t>(y) * canvas.width() + x];
  if (seed == (static_cast<std::uint32_t>(border) & kColourMask)) return 0;
  context.lastChanged = floodFill(*context.canvas, x, y, border, brushColour(t, context.selected));
  return 1;
}

std::size_t lastFillChangedPixels(HDC dc) {
  const HandleTable& t = HandleTable::instance();
  const auto it = t.dcs_.find(dc);
  return it == t.dcs_.end() ? 0 : it->second.lastChanged;
}

std::size_t liveBrushCount() { return HandleTable::instance().brushes_.size(); }

namespace gdi_detail {

HDC registerCanvas(Canvas* canvas) {
  HandleTable& t = HandleTable::instance();
  const GdiHandle h = t.allocate();
  t.dcs_.emplace(h, DeviceContext{canvas, kStockWhiteBrush, 0});
  return h;
}

void unregisterCanvas(HDC dc) {
  HandleTable& t = HandleTable::instance();
  const auto it = t.dcs_.find(dc);
  if (it == t.dcs_.end()) return;
  // The brush it held is no longer selected there, so its owner may delete it.
  if (auto b = t.brushes_.find(it->second.selected); b != t.brushes_.end()) --b->second.selections;
  t.dcs_.erase(it);
}

}  // namespace gdi_detail

}  // namespace velmora
