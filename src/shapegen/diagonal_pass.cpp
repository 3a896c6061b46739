/*
 * Runs the diagonal pass of the 8-sided pattern part. The walkers are reseeded at the centre and
 * get fresh steering vectors, then each step plots the ring, runs the end tests and moves until
 * the walk stops.
 */
#include "diagonal_pass.h"

#include "growth_loop.h"
#include "steering.h"
#include "walker_geometry.h"

namespace velmora {

void DiagonalPass(GeneratorContext& ctx) {
  ctx.passSteps = 0;
  seedCentre(ctx);
  SteeringVectors(ctx);
  ctx.redrawLimit = static_cast<int>(ctx.state.detailfz);

  for (;;) {
    const SquareGeometry g = ctx.geometry();
    plotRing(ctx, g);
    turnStepRedraw(ctx);
    if (atSquareEdge(g, ctx.state.a, ctx.state.b)) return;
    ctx.passSteps += 1;
    // passSteps is counted before the limit test, so the pass plots at most 400 positions, the
    // centre one included.
    if (ctx.passSteps >= passStepLimit) return;
    moveMirrorPoints(ctx, ctx.velocity.x, ctx.velocity.y);
    moveRingPoints(ctx, ctx.velocity.x, ctx.velocity.y);
    steer(ctx);
  }
}

}  // namespace velmora
