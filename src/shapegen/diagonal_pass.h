// The pattern part's second outline with 8 sides: a fresh walk from the
// centre, dotted only through the ring R1..R8, so that it is the eight-fold
// image of a walk turned 45 degrees. It draws over the accepted outline,
// counts no self-hits and never restarts; it ends when the lead walker
// reaches an edge of the square or after passStepLimit steps.
#pragma once

#include "generator_context.h"

namespace velmora {

void DiagonalPass(GeneratorContext& ctx);

}  // namespace velmora
