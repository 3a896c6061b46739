// How the generator paints an area: every fill is a flood fill bounded by
// the outline colour 1, made with a solid brush around it.
//
//  1. Fill set-up: fillColor := the colour, fillBrush := a new solid brush
//     of it, prevBrush := what SelectObject puts it in place of.
//  2. Repeated fill: FloodFill at the seed rounded to whole pixels (half to
//     even), border colour 1; then the probe pixel is read, and while it
//     reads 0 or white the fill is made again.
//  3. Fill release: prevBrush is selected again and fillBrush deleted, so
//     the device context holds what it held before the set-up.
//
// Traps:
//  - The repetition has no bound of its own: with the seed on colour 1 (or
//    outside the canvas) and a white probe it would spin for ever. A fill
//    that paints nothing leaves the canvas as it was, so every further fill
//    would paint nothing too: the repetition stops there.
//  - A brush that cannot be made (or cannot be selected) must not be
//    replaced by whatever brush is selected: the fills of that set-up are
//    skipped, and the release undoes only what the set-up did.
//  - A read outside the canvas gives no colour value (kNoPixel). Callers
//    that take a fill colour from a read may pass it on; no brush is made
//    of it, so nothing is painted in an arbitrary colour.
#pragma once

#include "generator_context.h"

namespace velmora {

void fillSetUp(GeneratorContext& ctx, ColourValue colour);
void repeatedFill(GeneratorContext& ctx, Point seed, Point probe);
void fillRelease(GeneratorContext& ctx);

// One FloodFill at the seed, no probe, no repetition (inside a set-up).
void singleFill(GeneratorContext& ctx, Point seed);

}  // namespace velmora
