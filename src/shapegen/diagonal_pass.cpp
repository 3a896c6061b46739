#include "diagonal_pass.h"

#include <cmath>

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
    plotRing(ctx);
    turnStepRedraw(ctx);
    const SquareGeometry g = ctx.geometry();
    const double fa = std::floor(ctx.state.a);
    const double fb = std::floor(ctx.state.b);
    if (fa <= g.cx - g.r || fa >= g.cx + g.r || fb <= g.cy - g.r || fb >= g.cy + g.r) return;
    ctx.passSteps += 1;
    if (ctx.passSteps >= passStepLimit) return;
    moveMirrorPoints(ctx, ctx.velocity.x, ctx.velocity.y);
    moveRingPoints(ctx, ctx.velocity.x, ctx.velocity.y);
    steer(ctx);
  }
}

}  // namespace velmora
