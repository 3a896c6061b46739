#include "walker_geometry.h"

namespace velmora {

namespace {

// The sign pairs of the ring's two move parts, R1..R8.
struct RingSigns {
  double xPartX, xPartY, yPartX, yPartY;
};
constexpr std::array<RingSigns, 8> kRingSigns = {{
    {+1, -1, +1, +1},  // R1 identity
    {-1, +1, +1, +1},  // R2 mirror in the top-left to bottom-right diagonal
    {+1, +1, +1, -1},  // R3 mirror in the horizontal centre line
    {-1, -1, +1, -1},  // R4 quarter turn anticlockwise
    {-1, +1, -1, -1},  // R5 half turn
    {+1, -1, -1, -1},  // R6 mirror in the top-right to bottom-left diagonal
    {-1, -1, -1, +1},  // R7 mirror in the vertical centre line
    {+1, +1, -1, +1},  // R8 quarter turn clockwise
}};

}  // namespace

Point mirrorPoint(const GeneratorContext& ctx, int k) {
  if (k == 1) return Point{ctx.state.a, ctx.state.b};
  return ctx.mirrorPoints[static_cast<std::size_t>(k - 2)];
}

Point ringPoint(const GeneratorContext& ctx, int k) { return ctx.ringPoints[static_cast<std::size_t>(k - 1)]; }

void seedEdgeMidpoints(GeneratorContext& ctx) {
  const SquareGeometry g = ctx.geometry();
  ctx.state.a = g.cx;
  ctx.state.b = g.cy - g.r;
  auto& p = ctx.mirrorPoints;
  p[0] = {g.cx, g.cy - g.r};  // P2
  p[1] = {g.cx, g.cy + g.r};  // P3
  p[2] = {g.cx, g.cy + g.r};  // P4
  p[3] = {g.cx - g.r, g.cy};  // P5
  p[4] = {g.cx - g.r, g.cy};  // P6
  p[5] = {g.cx + g.r, g.cy};  // P7
  p[6] = {g.cx + g.r, g.cy};  // P8
  auto& q = ctx.ringPoints;
  q[0] = q[1] = {g.cx - g.d, g.cy - g.d};
  q[2] = q[3] = {g.cx - g.d, g.cy + g.d};
  q[4] = q[5] = {g.cx + g.d, g.cy + g.d};
  q[6] = q[7] = {g.cx + g.d, g.cy - g.d};
}

void seedCentre(GeneratorContext& ctx) {
  const SquareGeometry g = ctx.geometry();
  ctx.state.a = g.cx;
  ctx.state.b = g.cy;
  ctx.mirrorPoints.fill(Point{g.cx, g.cy});
  ctx.ringPoints.fill(Point{g.cx, g.cy});
}

void moveMirrorImages(GeneratorContext& ctx, double ex, double ey) {
  auto& p = ctx.mirrorPoints;
  p[0].x -= ex, p[0].y += ey;  // P2
  p[1].x -= ex, p[1].y -= ey;  // P3
  p[2].x += ex, p[2].y -= ey;  // P4
  p[3].x += ey, p[3].y -= ex;  // P5
  p[4].x += ey, p[4].y += ex;  // P6
  p[5].x -= ey, p[5].y += ex;  // P7
  p[6].x -= ey, p[6].y -= ex;  // P8
}

void moveMirrorPoints(GeneratorContext& ctx, double ex, double ey) {
  ctx.state.a += ex;
  ctx.state.b += ey;
  moveMirrorImages(ctx, ex, ey);
}

void moveRingXPart(GeneratorContext& ctx, double ex) {
  const double qx = ex / kSqrt2;
  for (std::size_t i = 0; i < 8; ++i) {
    ctx.ringPoints[i].x += kRingSigns[i].xPartX * qx;
    ctx.ringPoints[i].y += kRingSigns[i].xPartY * qx;
  }
}

void moveRingYPart(GeneratorContext& ctx, double ey) {
  const double qy = ey / kSqrt2;
  for (std::size_t i = 0; i < 8; ++i) {
    ctx.ringPoints[i].x += kRingSigns[i].yPartX * qy;
    ctx.ringPoints[i].y += kRingSigns[i].yPartY * qy;
  }
}

void moveRingPoints(GeneratorContext& ctx, double ex, double ey) {
  moveRingXPart(ctx, ex);
  moveRingYPart(ctx, ey);
}

void plotDot(Canvas& canvas, double x, double y) { canvas.drawLine(x, y, x + 1, y + 1, kOutlineColour); }

void plotWalkerDot(Canvas& canvas, const SquareGeometry& g, Point walker) {
  const Point p = pixelOf(g, walker);
  plotDot(canvas, p.x, p.y);
}

void plotRing(GeneratorContext& ctx, const SquareGeometry& g) {
  Canvas& canvas = ctx.canvas();
  for (const Point& r : ctx.ringPoints) plotWalkerDot(canvas, g, r);
}

void plotWalkers(GeneratorContext& ctx, const SquareGeometry& g) {
  Canvas& canvas = ctx.canvas();
  plotWalkerDot(canvas, g, Point{ctx.state.a, ctx.state.b});
  // Two sides leave out the quarter-turn and diagonal images in the single
  // shape; the pattern part always dots all eight.
  const bool halfSet = ctx.variant == Variant::SingleShape && ctx.state.nsides == 2;
  const std::size_t images = halfSet ? 3 : 7;
  for (std::size_t i = 0; i < images; ++i) plotWalkerDot(canvas, g, ctx.mirrorPoints[i]);
  if (ctx.variant == Variant::SingleShape && ctx.ringShape()) plotRing(ctx, g);
}

void moveWalkers(GeneratorContext& ctx, const SquareGeometry& g) {
  const double vx = ctx.velocity.x;
  const double vy = ctx.velocity.y;
  moveMirrorPoints(ctx, vx, vy);
  if (ctx.variant == Variant::PatternPart) return;
  // The ring moves whatever the number of sides, since R1 takes part in the
  // restart test; with 8 sides it is dotted again halfway through its move.
  moveRingXPart(ctx, vx);
  if (ctx.ringShape()) plotRing(ctx, g);
  moveRingYPart(ctx, vy);
}

void WalkerStart(GeneratorContext& ctx) {
  ctx.state.hhmn = 0;
  if (ctx.variant == Variant::SingleShape) {
    seedEdgeMidpoints(ctx);
  } else {
    ctx.passSteps = 0;
    seedCentre(ctx);
  }
}

void FrameBox(GeneratorContext& ctx) {
  const SquareGeometry g = ctx.geometry();
  ctx.canvas().drawBox(g.cx - g.r + 1, g.cy - g.r + 1, g.cx + g.r - 1, g.cy + g.r - 1, kOutlineColour);
}

void GuideCross(GeneratorContext& ctx) {
  const SquareGeometry g = ctx.geometry();
  const double side = ctx.state.swidth;
  Canvas& canvas = ctx.canvas();
  canvas.drawLine(g.cx - 2 * side, g.cy, g.cx - side, g.cy, kLightGrey);
  canvas.drawLine(g.cx - 1.5 * side, g.cy - g.r, g.cx - 1.5 * side, g.cy + g.r, kLightGrey);
}

}  // namespace velmora
