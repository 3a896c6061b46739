/*
 * Grows a shape's outline in attempts. growOutline seeds the walkers and vectors, GrowthLoop
 * repeats the variant's step until the pass ends or restarts, and OutlineAcceptance judges the
 * self-hit count hhmn. Both step functions keep one order: plot, redraw, end tests, move, hit
 * count, steer. A failed attempt is wiped with restartBox before the next one.
 */
#include "growth_loop.h"

#include <cmath>

#include "steering.h"
#include "walker_geometry.h"

namespace velmora {

namespace {

bool outsideSquare(const SquareGeometry& g, double x, double y) {
  // The comparisons are strict, so a walker exactly on an edge is still inside: at swidth 100, x =
  // cx + 50 passes.
  return x > g.cx + g.r || x < g.cx - g.r || y > g.cy + g.r || y < g.cy - g.r;
}

void countSelfHit(GeneratorContext& ctx, const SquareGeometry& g) {
  // The read comes after the move, so a hit means the walker's new pixel already carries an
  // outline dot, drawn earlier in this attempt.
  const Point p = pixelOf(g, Point{ctx.state.a, ctx.state.b});
  if (ctx.canvas().readPixel(p.x, p.y) == kOutlineColour) ctx.state.hhmn += 1;
}

}  // namespace

bool atSquareEdge(const SquareGeometry& g, double x, double y) {
  // Flooring makes the test fire at whole pixels: with cx = 400 and r = 50, x = 449.7 floors to
  // 449 and goes on, while x = 450.2 floors to 450 and ends the pass.
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  return fx <= g.cx - g.r || fx >= g.cx + g.r || fy <= g.cy - g.r || fy >= g.cy + g.r;
}

// The white box covers the frame box, guide cross and dots of the failed attempt alike.
void restartBox(Canvas& canvas) { canvas.fillBox(0, 0, wholeBoxRight(canvas), wholeBoxBottom(canvas), kWhite); }

StepResult singleShapeStep(GeneratorContext& ctx) {
  const SquareGeometry g = ctx.geometry();
  plotWalkers(ctx, g);
  turnStepRedraw(ctx);
  const Point r1 = ctx.ringPoints[0];
  if (outsideSquare(g, ctx.state.a, ctx.state.b) || outsideSquare(g, r1.x, r1.y)) return StepResult::Restart;
  if (std::floor(ctx.state.b) >= std::floor(mirrorPoint(ctx, 3).y)) return StepResult::PassEnd;
  moveWalkers(ctx, g);
  countSelfHit(ctx, g);
  steer(ctx);
  return StepResult::Continue;
}

StepResult patternPartStep(GeneratorContext& ctx) {
  const SquareGeometry g = ctx.geometry();
  plotWalkers(ctx, g);
  turnStepRedraw(ctx);
  if (atSquareEdge(g, ctx.state.a, ctx.state.b)) return StepResult::PassEnd;
  ctx.passSteps += 1;
  // The step limit applies only with 8 sides; a 4-sided part ends through the edge test alone.
  if (ctx.ringShape() && ctx.passSteps >= passStepLimit) return StepResult::PassEnd;
  moveWalkers(ctx, g);
  countSelfHit(ctx, g);
  steer(ctx);
  return StepResult::Continue;
}

bool GrowthLoop(GeneratorContext& ctx) {
  const bool single = ctx.variant == Variant::SingleShape;
  for (;;) {
    const StepResult result = single ? singleShapeStep(ctx) : patternPartStep(ctx);
    if (result == StepResult::PassEnd) return true;
    if (result == StepResult::Restart) return false;
  }
}

bool OutlineAcceptance(const GeneratorContext& ctx) {
  // Both variants come to a quarter of the side, or half of it with the
  // ring; any number of sides but 8 counts as 4.
  const double side = ctx.state.swidth;
  // At swidth 100, the threshold is 50 with the ring and 25 otherwise; hhmn = 26 rejects a 4-sided
  // outline.
  const double threshold = ctx.ringShape() ? side / 2 : side / 4;
  return ctx.state.hhmn <= threshold;
}

void growOutline(GeneratorContext& ctx) {
  Canvas& canvas = ctx.canvas();
  for (;;) {
    if (ctx.observer) ctx.observer->attemptBegins();
    // The frame box is drawn again on every attempt because the restart box has whited it out.
    if (ctx.variant == Variant::PatternPart) FrameBox(ctx);
    WalkerStart(ctx);
    SteeringVectors(ctx);
    ctx.redrawLimit = static_cast<int>(ctx.state.detailfz);
    GuideCross(ctx);
    // Short-circuit: a restarted single shape is never judged. A restart and a rejected count both
    // lead to the restart box and a fresh attempt.
    if (GrowthLoop(ctx) && OutlineAcceptance(ctx)) return;
    restartBox(canvas);
  }
}

}  // namespace velmora
