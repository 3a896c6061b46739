/*
 * Draws the steering vectors of an outline walk from the host's random source and advances them
 * once per step. Each draw takes its random numbers in a fixed order, and rejected tries are drawn
 * again whole, so the sequence consumed depends only on the values returned.
 */
#include "steering.h"

#include <cmath>

namespace velmora {

float unsignedComponent(RandomSource& random) { return random.next(); }

float signedComponent(RandomSource& random) {
  // floor(2 r1) is 0 or 1, so choice is 1 or 2; e.g. r1 = 0.7 and r2 = 0.3 give 0.3 - 1 = -0.7, so
  // results lie in [0, 1) or [-1, 0).
  const float choice = std::floor(2.0f * random.next()) + 1.0f;
  const float value = random.next();
  return choice == 1.0f ? value : value - 1.0f;
}

Vec2f maxNormalize(Vec2f v) {
  const float ax = std::fabs(v.x);
  const float ay = std::fabs(v.y);
  // Returning early here also skips the division for vectors already normalised.
  if (std::fmax(ax, ay) == 1.0f) return v;
  if (ax >= ay) {
    if (ax == 0.0f) return v;
    const float q = ay / ax;
    // E.g. (0.5, -0.25): q = 0.5, giving (1, -0.5).
    return Vec2f{std::copysign(1.0f, v.x), std::copysign(q, v.y)};
  }
  const float q = ax / ay;
  return Vec2f{std::copysign(q, v.x), std::copysign(1.0f, v.y)};
}

namespace {

// Signed x, then unsigned y, until neither is 0.
Vec2f drawSteeringVector(RandomSource& random) {
  for (;;) {
    Vec2f v;
    v.x = signedComponent(random);
    v.y = unsignedComponent(random);
    if (v.x != 0.0f && v.y != 0.0f) return v;
  }
}

// to + by, repeated while a component of the sum is 0. by has no zero
// component, so this ends after at most three additions.
Vec2f addUntilNonZero(Vec2f to, Vec2f by) {
  do {
    to.x = to.x + by.x;
    to.y = to.y + by.y;
  } while (to.x == 0.0f || to.y == 0.0f);
  return to;
}

}  // namespace

Vec2f drawTurnStep(GeneratorContext& ctx) {
  RandomSource& random = ctx.host.random();
  Vec2f v;
  for (;;) {
    v.x = signedComponent(random);
    v.y = unsignedComponent(random);
    if (ctx.state.complexy == 2) v.y = signedComponent(random);
    if (std::fabs(v.x) != std::fabs(v.y) && v.x != 0.0f && v.y != 0.0f) break;
  }
  return ctx.variant == Variant::SingleShape ? maxNormalize(v) : v;
}

void SteeringVectors(GeneratorContext& ctx) {
  ctx.redrawCount = 0;
  RandomSource& random = ctx.host.random();
  ctx.velocity = drawSteeringVector(random);
  ctx.turn = drawSteeringVector(random);
  ctx.turnStep = drawTurnStep(ctx);
}

void turnStepRedraw(GeneratorContext& ctx) {
  ctx.redrawCount += 1;
  // With limit L the new turnStep comes on step L + 1, and the count restarts at 0.
  if (ctx.redrawCount > ctx.redrawLimit) {
    ctx.redrawLimit = static_cast<int>(ctx.state.detailfz);
    ctx.redrawCount = 0;
    ctx.turnStep = drawTurnStep(ctx);
  }
}

void steer(GeneratorContext& ctx) {
  // velocity is updated first, so it adds the turn from before this step.
  ctx.velocity = maxNormalize(addUntilNonZero(ctx.velocity, ctx.turn));
  ctx.turn = maxNormalize(addUntilNonZero(ctx.turn, ctx.turnStep));
}

}  // namespace velmora
