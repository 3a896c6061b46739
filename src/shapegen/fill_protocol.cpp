/*
 * Wraps GDI FloodFill in a set-up, fill and release sequence. brushReady is set by fillSetUp and
 * cleared by fillRelease, and it gates every fill in between, so a set-up whose brush failed
 * paints nothing.
 */
#include "fill_protocol.h"

namespace velmora {

namespace {

// Values from 0 up to white count as colours; anything outside that range gets no brush.
bool isColourValue(ColourValue colour) { return colour >= 0 && colour <= kWhite; }

}  // namespace

void fillSetUp(GeneratorContext& ctx, ColourValue colour) {
  WindowState& s = ctx.state;
  s.fillColor = colour;
  s.fillBrush = isColourValue(colour) ? CreateSolidBrush(colour) : 0;
  s.prevBrush = s.fillBrush != 0 ? SelectObject(ctx.canvas().deviceContext(), s.fillBrush) : 0;
  ctx.brushReady = s.prevBrush != 0;
  // A brush that was made but could not be selected is deleted here, and fillBrush goes back to 0,
  // so the release has nothing left of it to delete.
  if (s.fillBrush != 0 && !ctx.brushReady) {
    DeleteObject(s.fillBrush);
    s.fillBrush = 0;
  }
}

void singleFill(GeneratorContext& ctx, Point seed) {
  if (!ctx.brushReady) return;
  FloodFill(ctx.canvas().deviceContext(), toPixel(seed.x), toPixel(seed.y), kOutlineColour);
}

void repeatedFill(GeneratorContext& ctx, Point seed, Point probe) {
  if (!ctx.brushReady) return;
  Canvas& canvas = ctx.canvas();
  for (;;) {
    FloodFill(canvas.deviceContext(), toPixel(seed.x), toPixel(seed.y), kOutlineColour);
    if (lastFillChangedPixels(canvas.deviceContext()) == 0) return;
    const ColourValue v = canvas.readPixel(probe.x, probe.y);
    // Any probe colour other than 0 and white stops the loop: with seed (1,1) and probe (2,2), the
    // loop stops once the background around the probe reads colour 1.
    if (v != kBlack && v != kWhite) return;
  }
}

void fillRelease(GeneratorContext& ctx) {
  WindowState& s = ctx.state;
  // prevBrush is put back only when the set-up selected the brush, so fillBrush is out of the
  // device context before it is deleted.
  if (ctx.brushReady) SelectObject(ctx.canvas().deviceContext(), s.prevBrush);
  if (s.fillBrush != 0) DeleteObject(s.fillBrush);
  ctx.brushReady = false;
}

}  // namespace velmora
