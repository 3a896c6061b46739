#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <tuple>

#include "colour.h"
#include "pixel_span.h"

namespace velmora {

namespace {

std::uint32_t stored(ColourValue colour) { return static_cast<std::uint32_t>(colour) & kColourMask; }

// Pixel coordinates inside the drawing code are 64-bit and kept within
// +-2^40, far outside any image, so no sum or product of them can overflow.
constexpr std::int64_t kFar = std::int64_t{1} << 40;

std::int64_t pixel64(double v) {
  const float f = static_cast<float>(v);
  if (std::isnan(f)) return -kFar;
  if (!(f > -static_cast<float>(kFar))) return -kFar;
  if (!(f < static_cast<float>(kFar))) return kFar;
  return static_cast<std::int64_t>(std::nearbyint(f));  // default mode: half to even
}

// Lines with an end beyond this are first cut down to the part inside the
// square +-kLineReach, keeping their direction; no image comes near it.
constexpr double kLineReach = 1073741824.0;  // 2^30

// Cuts the segment to the square +-kLineReach (Cohen-Sutherland), moving
// each end that lies outside along the line onto the square's edge. The ends
// are 32-bit floats already; an infinite one stands for the largest float.
// False when the segment misses the square. So far out, a float's own
// spacing exceeds many pixels, so only the direction of the line matters.
bool cutToReach(double& x1, double& y1, double& x2, double& y2) {
  const double big = std::numeric_limits<float>::max();
  x1 = std::clamp(x1, -big, big), y1 = std::clamp(y1, -big, big);
  x2 = std::clamp(x2, -big, big), y2 = std::clamp(y2, -big, big);
  const double r = kLineReach;
  const auto code = [r](double x, double y) {
    return (x < -r ? 1 : 0) | (x > r ? 2 : 0) | (y < -r ? 4 : 0) | (y > r ? 8 : 0);
  };
  for (int round = 0; round < 8; ++round) {
    const int c1 = code(x1, y1), c2 = code(x2, y2);
    if ((c1 | c2) == 0) return true;
    if ((c1 & c2) != 0) return false;
    const bool first = c1 != 0;
    double& ax = first ? x1 : x2;
    double& ay = first ? y1 : y2;
    const double bx = first ? x2 : x1, by = first ? y2 : y1;
    const int c = first ? c1 : c2;
    if (c & 3) {
      const double edge = (c & 1) ? -r : r;
      if (by != ay) ay += (by - ay) * ((edge - ax) / (bx - ax));
      ax = edge;
    } else {
      const double edge = (c & 4) ? -r : r;
      if (bx != ax) ax += (bx - ax) * ((edge - ay) / (by - ay));
      ay = edge;
    }
  }
  // Rounding can leave an end a hair outside; pull both in.
  x1 = std::clamp(x1, -r, r), y1 = std::clamp(y1, -r, r);
  x2 = std::clamp(x2, -r, r), y2 = std::clamp(y2, -r, r);
  return true;
}

bool anyNan(double a, double b, double c, double d) {
  return std::isnan(a) || std::isnan(b) || std::isnan(c) || std::isnan(d);
}

}  // namespace

int toPixel(double v) {
  constexpr std::int64_t kIntFar = std::int64_t{1} << 30;
  const float f = static_cast<float>(v);
  if (std::isnan(f)) return std::numeric_limits<int>::min();
  const std::int64_t p = pixel64(v);
  return static_cast<int>(std::clamp(p, -kIntFar, kIntFar));
}

std::pair<int, int> Canvas::clampedSize(int width, int height) {
  width = std::clamp(width, 0, kMaxSide);
  height = std::clamp(height, 0, kMaxSide);
  if (std::int64_t{width} * height > kMaxPixels) height = static_cast<int>(kMaxPixels / width);
  return {width, height};
}

Canvas::Canvas(int width, int height, ColourValue background)
    : width_(clampedSize(width, height).first),
      height_(clampedSize(width, height).second),
      pixels_(static_cast<std::size_t>(width_) * height_, stored(background)),
      background_(static_cast<ColourValue>(stored(background))),
      uniform_(true),
      uniformValue_(stored(background)) {
  dc_ = gdi_detail::registerCanvas(this);
}

Canvas::~Canvas() { gdi_detail::unregisterCanvas(dc_); }

namespace {

// Copies the top-left w x h block of one row-by-row image into another.
void copyBlock(const std::uint32_t* from, int fromStride, std::uint32_t* to, int toStride, int w, int h) {
  if (w <= 0 || h <= 0) return;
  for (int y = 0; y < h; ++y)
    std::copy_n(from + static_cast<std::size_t>(y) * fromStride, w, to + static_cast<std::size_t>(y) * toStride);
}

}  // namespace

void Canvas::resize(int width, int height) {
  std::tie(width, height) = clampedSize(width, height);
  if (width == width_ && height == height_) return;
  const int keepW = std::min(width, width_);
  const int keepH = std::min(height, height_);
  try {
    if (keepHidden_)
      resizeKeepingHidden(width, height);
    else
      resizeFilled(width, height, stored(background_));
  } catch (const std::bad_alloc&) {
    return;  // no memory for the new size: the old image stays
  }
  uniform_ = false;
  // The kept part did not change: the dirty rectangle is clipped to the new
  // size and grows by the new strips on the right and at the bottom only.
  const PixelRect before = dirty_;
  dirty_ = PixelRect{};
  markDirty(before.x, before.y, before.width, before.height);
  markDirty(keepW, 0, width_ - keepW, height_);
  markDirty(0, keepH, width_, height_ - keepH);
}

void Canvas::resizeFilled(int width, int height, std::uint32_t fill) {
  std::vector<std::uint32_t> next(static_cast<std::size_t>(width) * height, fill);
  copyBlock(pixels_.data(), width_, next.data(), width, std::min(width, width_), std::min(height, height_));
  pixels_ = std::move(next);
  width_ = width;
  height_ = height;
}

void Canvas::keepHiddenPixels(ColourValue uncovered) {
  keepHidden_ = true;
  uncovered_ = stored(uncovered);
  keptWidth_ = width_;
  keptHeight_ = height_;
  kept_ = {};
}

// 1. The extent grows to take in the new size. If it would pass the pixel
//    limit, the hidden pixels are dropped and the extent starts again from
//    the old and new size; if even that is too large, only the new size.
// 2. The extent's store is the kept one (same extent) or a new one in the
//    uncovered colour holding the kept one at its top-left.
// 3. The current image goes into the store's top-left, and the new image is
//    the store's top-left new size; while that is the whole extent, the
//    store itself becomes the image and nothing is kept besides it.
void Canvas::resizeKeepingHidden(int width, int height) {
  int extentW = std::max(keptWidth_, width);
  int extentH = std::max(keptHeight_, height);
  bool dropHidden = false;
  if (std::int64_t{extentW} * extentH > kMaxPixels) {
    dropHidden = true;
    extentW = std::max(width_, width);
    extentH = std::max(height_, height);
    if (std::int64_t{extentW} * extentH > kMaxPixels) {
      resizeFilled(width, height, uncovered_);
      kept_ = {};
      keptWidth_ = width;
      keptHeight_ = height;
      return;
    }
  }
  const bool reuse = !dropHidden && !kept_.empty() && extentW == keptWidth_ && extentH == keptHeight_;
  const bool nothingHidden = width == extentW && height == extentH;
  // Every allocation first.
  std::vector<std::uint32_t> grown;
  if (!reuse) grown.assign(static_cast<std::size_t>(extentW) * extentH, uncovered_);
  std::vector<std::uint32_t> next;
  if (!nothingHidden) next.resize(static_cast<std::size_t>(width) * height);

  std::vector<std::uint32_t>& store = reuse ? kept_ : grown;
  if (!reuse && !dropHidden && !kept_.empty())
    copyBlock(kept_.data(), keptWidth_, grown.data(), extentW, keptWidth_, keptHeight_);
  copyBlock(pixels_.data(), width_, store.data(), extentW, width_, height_);
  if (nothingHidden) {
    pixels_ = std::move(store);
    kept_ = {};
  } else {
    copyBlock(store.data(), extentW, next.data(), width, width, height);
    pixels_ = std::move(next);
    if (!reuse) kept_ = std::move(grown);
  }
  width_ = width;
  height_ = height;
  keptWidth_ = extentW;
  keptHeight_ = extentH;
}

void Canvas::drawLine(double x1, double y1, double x2, double y2, ColourValue colour) {
  if (anyNan(x1, y1, x2, y2)) return;
  if (std::max({std::abs(x1), std::abs(y1), std::abs(x2), std::abs(y2)}) > kLineReach) {
    x1 = static_cast<float>(x1), y1 = static_cast<float>(y1);
    x2 = static_cast<float>(x2), y2 = static_cast<float>(y2);
    if (!cutToReach(x1, y1, x2, y2)) return;
  }
  const std::int64_t x0 = pixel64(x1);
  const std::int64_t y0 = pixel64(y1);
  const std::int64_t dx = pixel64(x2 - x1);
  const std::int64_t dy = pixel64(y2 - y1);
  const std::int64_t n = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
  if (n == 0) return;  // the end point is the start point, and it is not drawn

  // Step i (0 <= i < n) moves one pixel along the major axis; the minor
  // coordinate is the rounded exact position, computed directly so that only
  // the steps that land inside the image need to be visited.
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const std::int64_t major0 = xMajor ? x0 : y0;
  const std::int64_t minor0 = xMajor ? y0 : x0;
  const std::int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t minorDelta = xMajor ? dy : dx;
  const std::int64_t minorSize = minorDelta < 0 ? -minorDelta : minorDelta;
  const std::int64_t majorLimit = xMajor ? width_ : height_;
  const std::int64_t minorLimit = xMajor ? height_ : width_;

  // Steps whose major coordinate lies in [0, majorLimit).
  std::int64_t first = 0, last = n - 1;
  if (majorStep > 0) {
    first = std::max(first, -major0);
    last = std::min(last, majorLimit - 1 - major0);
  } else {
    first = std::max(first, major0 - (majorLimit - 1));
    last = std::min(last, major0);
  }
  if (first > last) return;

  const std::uint32_t value = stored(colour);
  std::int64_t minX = width_, minY = height_, maxX = -1, maxY = -1;
  for (std::int64_t i = first; i <= last; ++i) {
    const std::int64_t major = major0 + i * majorStep;
    // Halves round away from the start line, so mirrored lines set mirrored pixels.
    const std::int64_t offset =
        static_cast<std::int64_t>((__int128{2} * i * minorSize + n) / (__int128{2} * n));
    const std::int64_t minor = minor0 + (minorDelta < 0 ? -offset : offset);
    if (minor < 0 || minor >= minorLimit) continue;
    const std::int64_t x = xMajor ? major : minor;
    const std::int64_t y = xMajor ? minor : major;
    pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)] = value;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  if (maxX >= 0) {
    markDirty(static_cast<int>(minX), static_cast<int>(minY), static_cast<int>(maxX - minX + 1),
              static_cast<int>(maxY - minY + 1));
  }
}

void Canvas::drawBox(double x1, double y1, double x2, double y2, ColourValue colour) {
  if (anyNan(x1, y1, x2, y2)) return;
  const std::int64_t left = std::min(pixel64(x1), pixel64(x2));
  const std::int64_t right = std::max(pixel64(x1), pixel64(x2));
  const std::int64_t top = std::min(pixel64(y1), pixel64(y2));
  const std::int64_t bottom = std::max(pixel64(y1), pixel64(y2));
  const std::uint32_t value = stored(colour);
  // Four sides one pixel thick; each one clips itself.
  fillRect(left, top, right, top, value);
  fillRect(left, bottom, right, bottom, value);
  fillRect(left, top, left, bottom, value);
  fillRect(right, top, right, bottom, value);
}

void Canvas::fillBox(double x1, double y1, double x2, double y2, ColourValue colour) {
  if (anyNan(x1, y1, x2, y2)) return;
  fillRect(std::min(pixel64(x1), pixel64(x2)), std::min(pixel64(y1), pixel64(y2)),
           std::max(pixel64(x1), pixel64(x2)), std::max(pixel64(y1), pixel64(y2)), stored(colour));
}

void Canvas::fillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                      std::uint32_t value) {
  left = std::max<std::int64_t>(left, 0);
  top = std::max<std::int64_t>(top, 0);
  right = std::min<std::int64_t>(right, width_ - 1);
  bottom = std::min<std::int64_t>(bottom, height_ - 1);
  if (left > right || top > bottom) return;
  const bool wholeImage = left == 0 && top == 0 && right == width_ - 1 && bottom == height_ - 1;
  if (wholeImage && uniform_ && value == uniformValue_) {
    // Only what was drawn since the image was last all this colour changes.
    const PixelRect d = drawn_;
    uniform_ = false;  // the fill of the drawn part must not come this way again
    if (!d.empty()) fillRect(d.x, d.y, std::int64_t{d.x} + d.width - 1, std::int64_t{d.y} + d.height - 1, value);
    uniform_ = true;
    drawn_ = PixelRect{};
    return;
  }
  const std::size_t runLength = static_cast<std::size_t>(right - left + 1);
  if (runLength == static_cast<std::size_t>(width_)) {
    // Whole rows: one run.
    fillPixels(pixels_.data() + static_cast<std::size_t>(top) * width_,
               runLength * static_cast<std::size_t>(bottom - top + 1), value);
  } else {
    for (std::int64_t y = top; y <= bottom; ++y) {
      fillPixels(pixels_.data() + static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(left),
                 runLength, value);
    }
  }
  markDirty(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left + 1),
            static_cast<int>(bottom - top + 1));
  if (wholeImage) {
    uniform_ = true;
    uniformValue_ = value;
    drawn_ = PixelRect{};
  }
}

ColourValue Canvas::readPixel(double x, double y) const {
  if (std::isnan(x) || std::isnan(y)) return kNoPixel;
  const std::int64_t px = pixel64(x);
  const std::int64_t py = pixel64(y);
  if (px < 0 || py < 0 || px >= width_ || py >= height_) return kNoPixel;
  return static_cast<ColourValue>(pixels_[static_cast<std::size_t>(py) * width_ + static_cast<std::size_t>(px)]);
}

void Canvas::clearCanvas(ColourValue background) {
  background_ = static_cast<ColourValue>(stored(background));
  clearCanvas();
}

void Canvas::clearCanvas() {
  if (!picture_) {
    fillRect(0, 0, std::int64_t{width_} - 1, std::int64_t{height_} - 1, stored(background_));
    return;
  }
  // The picture is part of the image: it comes back after every clear.
  const Picture& picture = *picture_;
  fillPixels(pixels_.data(), pixels_.size(), stored(background_));
  uniform_ = false;
  const int w = std::min(width_, picture.width);
  const int h = std::min(height_, picture.height);
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* from = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
    std::uint32_t* to = pixels_.data() + static_cast<std::size_t>(y) * width_;
    std::transform(from, from + w, to, [](std::uint32_t v) { return v & kColourMask; });
  }
  markDirty(0, 0, width_, height_);
}

namespace {

// A picture whose pixel block is shorter than its size says is unusable.
bool usable(const Picture& picture) {
  return !picture.empty() &&
         picture.pixels.size() >= static_cast<std::size_t>(picture.width) * picture.height;
}

}  // namespace

void Canvas::setBackgroundPicture(const Picture& picture) {
  setBackgroundPicture(usable(picture) ? Picture(picture) : Picture{});
}

void Canvas::setBackgroundPicture(Picture&& picture) {
  // The pixel block moves into the shared holder: no copy.
  setBackgroundPicture(usable(picture) ? std::make_shared<const Picture>(std::move(picture)) : nullptr);
}

void Canvas::setBackgroundPicture(std::shared_ptr<const Picture> picture) {
  // The old picture goes only once the new one is in.
  if (picture && usable(*picture))
    picture_ = std::move(picture);
  else
    picture_ = nullptr;
  clearCanvas();
}

const Picture& Canvas::backgroundPicture() const {
  static const Picture none;
  return picture_ ? *picture_ : none;
}

Picture Canvas::snapshotImage() const {
  Picture p;
  p.width = width_;
  p.height = height_;
  p.pixels = pixels_;
  return p;
}

bool Canvas::copyRect(const Picture& source, int dx, int dy, int w, int h, int sx, int sy) {
  if (w < 0 || h < 0 || source.empty()) return false;
  if (source.pixels.size() < static_cast<std::size_t>(source.width) * source.height) return false;
  return copyPixels(source.pixels.data(), source.width, source.height, dx, dy, w, h, sx, sy);
}

bool Canvas::copyRect(const Canvas& source, int dx, int dy, int w, int h, int sx, int sy) {
  if (&source == this) return copyRect(snapshotImage(), dx, dy, w, h, sx, sy);  // may overlap
  if (w < 0 || h < 0 || source.width_ <= 0 || source.height_ <= 0) return false;
  return copyPixels(source.pixels_.data(), source.width_, source.height_, dx, dy, w, h, sx, sy);
}

bool Canvas::copyPixels(const std::uint32_t* sourcePixels, int sourceWidth, int sourceHeight, int dx, int dy,
                        int w, int h, int sx, int sy) {
  // Clip the rectangle against the source and this image, in 64 bits so that
  // no sum of the int arguments can overflow.
  std::int64_t x0 = 0, y0 = 0, x1 = w, y1 = h;  // offsets within the rectangle
  x0 = std::max({x0, -std::int64_t{sx}, -std::int64_t{dx}});
  y0 = std::max({y0, -std::int64_t{sy}, -std::int64_t{dy}});
  x1 = std::min({x1, std::int64_t{sourceWidth} - sx, std::int64_t{width_} - dx});
  y1 = std::min({y1, std::int64_t{sourceHeight} - sy, std::int64_t{height_} - dy});
  if (x0 >= x1 || y0 >= y1) return true;  // nothing overlaps; not a failure
  const std::size_t run = static_cast<std::size_t>(x1 - x0);
  for (std::int64_t row = y0; row < y1; ++row) {
    const std::uint32_t* from = sourcePixels + static_cast<std::size_t>(sy + row) * sourceWidth +
                                static_cast<std::size_t>(sx + x0);
    std::uint32_t* to = pixels_.data() + static_cast<std::size_t>(dy + row) * width_ +
                        static_cast<std::size_t>(dx + x0);
    std::transform(from, from + run, to, [](std::uint32_t v) { return v & kColourMask; });
  }
  markDirty(static_cast<int>(dx + x0), static_cast<int>(dy + y0), static_cast<int>(run),
            static_cast<int>(y1 - y0));
  return true;
}

PixelRect Canvas::takeDirty() {
  const PixelRect r = dirty_;
  dirty_ = PixelRect{};
  return r;
}

namespace {

// Grows the rectangle to take in left..right x top..bottom (ends exclusive).
void growUnion(PixelRect& u, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
  if (u.empty()) {
    u = PixelRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                  static_cast<int>(bottom - top)};
    return;
  }
  const std::int64_t l = std::min<std::int64_t>(left, u.x);
  const std::int64_t t = std::min<std::int64_t>(top, u.y);
  const std::int64_t r = std::max<std::int64_t>(right, std::int64_t{u.x} + u.width);
  const std::int64_t b = std::max<std::int64_t>(bottom, std::int64_t{u.y} + u.height);
  u = PixelRect{static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l), static_cast<int>(b - t)};
}

}  // namespace

void Canvas::markDirty(int x, int y, int w, int h) {
  // Clip to the image in 64 bits, then grow the unions.
  const std::int64_t left = std::max<std::int64_t>(x, 0);
  const std::int64_t top = std::max<std::int64_t>(y, 0);
  const std::int64_t right = std::min<std::int64_t>(std::int64_t{x} + w, width_);
  const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + h, height_);
  if (left >= right || top >= bottom) return;
  growUnion(dirty_, left, top, right, bottom);
  if (uniform_) growUnion(drawn_, left, top, right, bottom);
}

double wholeBoxRight(const Canvas& canvas) { return std::max(1000.0, static_cast<double>(canvas.width())); }
double wholeBoxBottom(const Canvas& canvas) { return std::max(1000.0, static_cast<double>(canvas.height())); }

}  // namespace velmora
