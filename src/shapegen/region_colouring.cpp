/*
 * Colours the enclosed regions by scanning a quarter of the shape square. RegionColouring moves
 * the scan point and its mirror and ring seeds. mainStep fills white regions at P1..P8 in a colour
 * new to the row, and ringStep fills the ring images when there are 8 sides. rowCount and
 * usedColors hold the row list between calls, and lastColor carries over from row to row.
 */
#include "region_colouring.h"

#include <cmath>

#include "fill_protocol.h"
#include "random_source.h"
#include "walker_geometry.h"

namespace velmora {

namespace {

// Once all 13 admissible numbers are listed, no basic draw could pass the list test, so mainStep
// empties the list at that count.
constexpr int kBasicListLimit = 13;  // admissible basic colour numbers: 1..14 without 7

bool admissibleBasic(int k) { return k >= 1 && k <= 14 && k != 7; }

ColourValue colourOf(const GeneratorContext& ctx, int k) {
  return ctx.basicColours() ? basicPalette(k) : static_cast<ColourValue>(k);
}

bool listed(const GeneratorContext& ctx, int k) {
  // The row list holds entries 1..rowCount; index 0 is never listed.
  for (int i = 1; i <= ctx.rowCount; ++i) {
    if (ctx.state.usedColors[static_cast<std::size_t>(i)] == k) return true;
  }
  return false;
}

// Every admissible basic number has its ring flag set: no ring pick could
// ever pass, so the flags start again.
void clearRingFlagsWhenExhausted(GeneratorContext& ctx) {
  auto& used = ctx.state.usedColors;
  for (int k = 1; k <= 14; ++k) {
    // A single admissible number still unflagged means a ring pick can pass, so nothing is
    // cleared.
    if (admissibleBasic(k) && used[static_cast<std::size_t>(k)] != 1) return;
  }
  for (int k = 1; k <= 14; ++k) {
    if (admissibleBasic(k)) used[static_cast<std::size_t>(k)] = 0;
  }
}

// Seeds are taken at their pixels rounded about the centre, so the eight
// fills of a step start at the eight images of one pixel.
void fillAt(GeneratorContext& ctx, ColourValue colour, const Point (&seeds)[8]) {
  const SquareGeometry g = ctx.geometry();
  fillSetUp(ctx, colour);
  for (const Point& seed : seeds) {
    const Point p = pixelOf(g, seed);
    repeatedFill(ctx, p, p);
  }
  fillRelease(ctx);
}

}  // namespace

int drawColourNumber(GeneratorContext& ctx) {
  RandomSource& random = ctx.host.random();
  // This draw happens in both modes, so true colour spends two random numbers per pick and the
  // first is overwritten.
  int k = randomWhole(random, 14);
  // floor(t * 16777215) + 1 with t < 1 gives 1..16777215, so 0 can never be drawn.
  if (!ctx.basicColours()) k = randomWhole(random, 16777215);
  return k;
}

void mainStep(GeneratorContext& ctx) {
  WindowState& s = ctx.state;
  const bool basic = ctx.basicColours();
  for (;;) {
    const int k = drawColourNumber(ctx);
    // Only an immediate repeat is skipped without touching lastColor; every other draw becomes
    // lastColor, even if it is refused below.
    if (k == s.lastColor) continue;
    s.lastColor = k;
    if (basic && k == 7) continue;
    s.fillColor = colourOf(ctx, k);
    // In true colour, k is itself the colour value, so a k equal to light grey, 1 or white is
    // refused here.
    if (s.fillColor == kLightGrey || s.fillColor == kOutlineColour || s.fillColor == kWhite) continue;
    // A full basic list is emptied instead of refusing the pick, so the k just drawn becomes entry
    // 1 of a fresh list.
    if (basic && ctx.rowCount == kBasicListLimit) {
      ctx.rowCount = 0;
    } else if (listed(ctx, k)) {
      continue;
    }
    ctx.rowCount += 1;
    s.usedColors[static_cast<std::size_t>(ctx.rowCount)] = k;
    Point seeds[8];
    for (int i = 0; i < 8; ++i) seeds[i] = mirrorPoint(ctx, i + 1);
    fillAt(ctx, s.fillColor, seeds);
    return;
  }
}

bool ringStep(GeneratorContext& ctx) {
  WindowState& s = ctx.state;
  Canvas& canvas = ctx.canvas();
  const ColourValue p = canvas.readPixel(s.a, s.b);
  const Point r1 = pixelOf(ctx.geometry(), ctx.ringPoints[0]);
  const ColourValue q = canvas.readPixel(r1.x, r1.y);
  const bool pColoured = p != kWhite && p != kOutlineColour;
  // Nothing is filled when R1's region is coloured and p is white, colour 1 or the same colour:
  // for example, p white and q red returns true at once.
  if (!(q == kWhite || (q != p && pColoured))) return true;

  const bool basic = ctx.basicColours();
  if (basic) clearRingFlagsWhenExhausted(ctx);
  const int k = drawColourNumber(ctx);
  // The refusal returns before the flags or fillColor change, so the caller tests the scan point
  // again and may run mainStep first.
  if (basic && (s.usedColors[static_cast<std::size_t>(k)] == 1 || k == 7)) return false;
  s.fillColor = colourOf(ctx, k);
  // A coloured p wins over k's colour, but k has still been drawn and is flagged below.
  if (pColoured) s.fillColor = p;
  // True-colour numbers of 16 or more leave usedColors untouched; a smaller k overwrites whatever
  // list entry sits at that index.
  if (k < 16) s.usedColors[static_cast<std::size_t>(k)] = 1;
  // The flag set above stays set even though nothing is filled.
  if (s.fillColor == kWhite) return true;
  Point seeds[8];
  for (int i = 0; i < 8; ++i) seeds[i] = ctx.ringPoints[static_cast<std::size_t>(i)];
  fillAt(ctx, s.fillColor, seeds);
  return true;
}

void RegionColouring(GeneratorContext& ctx) {
  WindowState& s = ctx.state;
  Canvas& canvas = ctx.canvas();
  seedEdgeMidpoints(ctx);
  const double r = s.swidth / 2.0;

  for (;;) {  // one row
    ctx.rowCount = 0;
    s.az = s.a;
    s.bz = s.b;
    // These copies are restored at row end, so each row starts from the previous row start moved
    // one pixel down.
    const auto rowMirror = ctx.mirrorPoints;
    const auto rowRing = ctx.ringPoints;

    for (;;) {  // one scan point
      for (;;) {
        if (canvas.readPixel(s.a, s.b) == kWhite) mainStep(ctx);
        // Without the ring this loop runs once; with it, a false ringStep repeats the white test
        // and the main step at the same scan point.
        if (!ctx.ringShape() || ringStep(ctx)) break;
      }
      s.a = s.a + 1;
      // The right end is worked out from the canvas at every column: at inner width 800 and swidth
      // 100, cx = 400 and the last column scanned is a = 450.
      if (s.a > std::floor(canvas.innerWidth() / 2.0f) + r) break;
      moveMirrorImages(ctx, 1, 0);
      moveRingXPart(ctx, 1);
    }

    s.a = s.az;
    s.b = s.bz;
    ctx.mirrorPoints = rowMirror;
    ctx.ringPoints = rowRing;
    // b advances from the restored bz, so rows step by exactly 1 however far a moved.
    s.b = s.b + 1;
    if (std::floor(s.b) >= std::floor(mirrorPoint(ctx, 3).y)) return;
    moveMirrorImages(ctx, 0, 1);
    moveRingYPart(ctx, 1);
  }
}

}  // namespace velmora
