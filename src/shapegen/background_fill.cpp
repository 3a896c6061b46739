/*
 * Closes the outline off from the rest of the canvas, and for the pattern part recolours a
 * top-left corner region left white. Both paint inside one fill set-up and its release.
 */
#include "background_fill.h"

#include "fill_protocol.h"
#include "walker_geometry.h"

namespace velmora {

void BackgroundFill(GeneratorContext& ctx) {
  Canvas& canvas = ctx.canvas();
  canvas.drawBox(-10, -10, wholeBoxRight(canvas), wholeBoxBottom(canvas), kOutlineColour);
  fillSetUp(ctx, kOutlineColour);
  if (ctx.variant == Variant::PatternPart) plotDot(canvas, ctx.state.a - 1.5 * ctx.state.swidth, ctx.state.b);
  repeatedFill(ctx, Point{1, 1}, Point{2, 2});
  fillRelease(ctx);
}

void CornerFix(GeneratorContext& ctx) {
  const SquareGeometry g = ctx.geometry();
  Canvas& canvas = ctx.canvas();
  const Point topLeft{g.cx - g.r + 6, g.cy - g.r + 6};
  // Only a white test pixel means the corner region was left uncoloured; any other colour returns
  // before a brush is made.
  if (canvas.readPixel(topLeft.x, topLeft.y) != kWhite) return;
  const ColourValue c = canvas.readPixel(g.cx + g.r - 6, g.cy - g.r + 6);
  fillSetUp(ctx, c);
  singleFill(ctx, topLeft);
  fillRelease(ctx);
}

}  // namespace velmora
