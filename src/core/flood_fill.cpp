#include "flood_fill.h"

#include <algorithm>
#include <vector>

#include "canvas.h"
#include "colour.h"
#include "pixel_span.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmora {

namespace {

// Pixels hold 24-bit colours only; this bit marks a pixel the fill has
// painted but not yet given its brush colour.
constexpr std::uint32_t kVisitedBit = 0x01000000u;

// A run of row y that still has to be scanned: the pixels x1..x2 of the
// neighbouring row y - dy are painted, and row y is scanned below/above them.
struct PendingRun {
  int y, x1, x2, dy;
};

// A painted run, kept for turning visited marks into the brush colour.
struct PaintedRun {
  int y, left, right;
};

// Sets n pixels to mark and returns how many of them held `same` before:
// one pass over a run that the scan has just brought into the cache. The
// 32-bit counter keeps the loop in 32-bit vector lanes (a run is at most one
// row long).
std::uint32_t markCountingSame(std::uint32_t* p, int n, std::uint32_t same, std::uint32_t mark) {
  std::uint32_t count = 0;
  for (int i = 0; i < n; ++i) {
    count += p[i] == same ? 1u : 0u;
    p[i] = mark;
  }
  return count;
}

// The fill engine. With kMarking it paints a visited mark distinct from every
// colour and gives the painted runs the brush at the end; without, the brush
// is the border colour and is painted at once.
template <bool kMarking>
class SpanFill {
 public:
  SpanFill(Canvas& canvas, std::uint32_t border, std::uint32_t brush)
      : pixels_(canvas.pixels()),
        width_(canvas.width()),
        height_(canvas.height()),
        border_(border),
        brush_(brush),
        paint_(kMarking ? (brush | kVisitedBit) : border) {
#if defined(__SSE2__)
    border4_ = _mm_set1_epi32(static_cast<int>(border));
    paint4_ = _mm_set1_epi32(static_cast<int>(paint_));
#endif
  }

  // True for a pixel the fill still has to reach: not the border and not yet
  // painted.
  bool inside(std::uint32_t p) const {
    if constexpr (kMarking) return p != border_ && p != paint_;
    return p != border_;
  }

  std::uint32_t* row(int y) const { return pixels_ + static_cast<std::size_t>(y) * width_; }

  // The three searches below are the fill's inner loops. They test 16 pixels
  // at a time while nothing changes, then 4, then one.

  // The first x at or after `from` whose pixel is not inside (width_ if none).
  int runEnd(const std::uint32_t* r, int from) const {
    int x = from;
#if defined(__SSE2__)
    while (x + 16 <= width_ && stops16(r + x) == 0) x += 16;
    while (x + 4 <= width_) {
      const int m = stops4(r + x);
      if (m != 0) return x + __builtin_ctz(static_cast<unsigned>(m));
      x += 4;
    }
#endif
    while (x < width_ && inside(r[x])) ++x;
    return x;
  }
  // The leftmost x of the inside run that ends at `from` (from itself inside).
  int runStart(const std::uint32_t* r, int from) const {
    int x = from;  // r[x..from] are inside
#if defined(__SSE2__)
    while (x >= 16 && stops16(r + x - 16) == 0) x -= 16;
    while (x >= 4) {
      const int m = stops4(r + x - 4);
      if (m != 0) return x - 4 + (32 - __builtin_clz(static_cast<unsigned>(m)));  // after the last stop
      x -= 4;
    }
#endif
    while (x > 0 && inside(r[x - 1])) --x;
    return x;
  }
  // The first x in from..last whose pixel is inside (last + 1 if none).
  int nextInside(const std::uint32_t* r, int from, int last) const {
    int x = from;
#if defined(__SSE2__)
    while (x + 16 <= last + 1 && stops16(r + x) == 0xffff) x += 16;
    while (x + 4 <= last + 1) {
      const int m = stops4(r + x);
      if (m != 0xf) return x + __builtin_ctz(static_cast<unsigned>(~m & 0xf));
      x += 4;
    }
#endif
    while (x <= last && !inside(r[x])) ++x;
    return x;
  }

  void pushIfInImage(int y, int x1, int x2, int dy) {
    if (y >= 0 && y < height_) pending_.push_back(PendingRun{y, x1, x2, dy});
  }

  void paintRun(int y, int left, int right) {
    std::uint32_t* r = row(y);
    if constexpr (kMarking) {
      unchanged_ += markCountingSame(r + left, right - left + 1, brush_, paint_);
      runs_.push_back(PaintedRun{y, left, right});
    } else {
      fillPixels(r + left, static_cast<std::size_t>(right - left + 1), paint_);
    }
    painted_ += static_cast<std::size_t>(right - left + 1);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
    left_ = std::min(left_, left);
    right_ = std::max(right_, right);
  }

  // Fills from the seed and returns how many pixels changed. Each pending
  // run is scanned; every inside run found on its row is painted and its
  // next row is queued. The part of a found run that reaches past the parent
  // run on either side is queued back towards the parent's row too (the
  // region may turn round a corner there).
  std::size_t run(int seedX, int seedY) {
    const std::uint32_t* seedRow = row(seedY);
    const int l = runStart(seedRow, seedX);
    const int r = runEnd(seedRow, seedX) - 1;
    paintRun(seedY, l, r);
    pushIfInImage(seedY + 1, l, r, 1);
    pushIfInImage(seedY - 1, l, r, -1);

    while (!pending_.empty()) {
      const PendingRun p = pending_.back();
      pending_.pop_back();
      const std::uint32_t* cur = row(p.y);
      int x = p.x1;
      if (inside(cur[x])) {
        // The first run may reach left past the parent run.
        const int left = runStart(cur, x);
        const int right = runEnd(cur, x) - 1;
        paintRun(p.y, left, right);
        pushIfInImage(p.y + p.dy, left, right, p.dy);
        if (left < p.x1) pushIfInImage(p.y - p.dy, left, p.x1 - 1, -p.dy);
        if (right > p.x2) pushIfInImage(p.y - p.dy, p.x2 + 1, right, -p.dy);
        x = right + 2;  // right + 1 is not inside
      } else {
        ++x;
      }
      while (x <= p.x2) {
        x = nextInside(cur, x, p.x2);
        if (x > p.x2) break;
        const int right = runEnd(cur, x) - 1;
        paintRun(p.y, x, right);
        pushIfInImage(p.y + p.dy, x, right, p.dy);
        if (right > p.x2) pushIfInImage(p.y - p.dy, p.x2 + 1, right, -p.dy);
        x = right + 2;
      }
    }

    if constexpr (kMarking) {
      for (const PaintedRun& done : runs_) {
        fillPixels(row(done.y) + done.left, static_cast<std::size_t>(done.right - done.left + 1), brush_);
      }
    }
    return painted_ - unchanged_;
  }

  void markDirty(Canvas& canvas) const {
    if (painted_ != 0) canvas.markDirty(left_, top_, right_ - left_ + 1, bottom_ - top_ + 1);
  }

 private:
  std::uint32_t* pixels_;
  int width_;
  int height_;
  std::uint32_t border_;
  std::uint32_t brush_;
  std::uint32_t paint_;  // what a run is painted with first: the mark, or the border
#if defined(__SSE2__)
  __m128i border4_;
  __m128i paint4_;

  // Bit i is set when pixel p[i] is not inside (i < 4).
  int stops4(const std::uint32_t* p) const {
    return _mm_movemask_ps(_mm_castsi128_ps(stopLanes(p)));
  }
  // 0 when all of p[0..15] are inside, 0xffff when none is; otherwise some
  // other value (a byte mask of four lanes or-ed/and-ed together).
  int stops16(const std::uint32_t* p) const {
    const __m128i a = stopLanes(p), b = stopLanes(p + 4), c = stopLanes(p + 8), d = stopLanes(p + 12);
    const int any = _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d)));
    if (any == 0) return 0;
    const int all = _mm_movemask_epi8(_mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, d)));
    return all == 0xffff ? 0xffff : 1;
  }
  __m128i stopLanes(const std::uint32_t* p) const {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i s = _mm_cmpeq_epi32(v, border4_);
    if constexpr (kMarking) return _mm_or_si128(s, _mm_cmpeq_epi32(v, paint4_));
    return s;
  }
#endif
  std::vector<PendingRun> pending_;  // the explicit stack
  std::vector<PaintedRun> runs_;     // marked runs still to get the brush
  std::size_t painted_ = 0;          // pixels painted so far
  std::size_t unchanged_ = 0;        // of those, how many already had the brush colour
  int top_ = 1 << 30, bottom_ = -1, left_ = 1 << 30, right_ = -1;
};

}  // namespace

std::size_t floodFill(Canvas& canvas, int x, int y, ColourValue border, ColourValue brush) {
  if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height()) return 0;
  const std::uint32_t borderValue = static_cast<std::uint32_t>(border) & kColourMask;
  const std::uint32_t brushValue = static_cast<std::uint32_t>(brush) & kColourMask;
  if (canvas.pixels()[static_cast<std::size_t>(y) * canvas.width() + x] == borderValue) return 0;

  if (brushValue == borderValue) {
    // Painted pixels become border pixels, which the fill never enters:
    // they mark themselves, and every painted pixel changed.
    SpanFill<false> fill(canvas, borderValue, brushValue);
    const std::size_t changed = fill.run(x, y);
    fill.markDirty(canvas);
    return changed;
  }
  SpanFill<true> fill(canvas, borderValue, brushValue);
  const std::size_t changed = fill.run(x, y);
  fill.markDirty(canvas);
  return changed;
}

}  // namespace velmora
