// Closing the outline off from the rest of the canvas, and the pattern
// part's corner touch-up.
//
// BackgroundFill: a colour-1 box from (-10,-10) to (1000,1000), then one
// repeated fill in colour 1 seeded at (1,1) with probe (2,2), so that
// everything outside the outline becomes colour 1 and only the enclosed
// regions stay white. The pattern part first adds one dot 1.5 sides left of
// the lead walker. On a canvas larger than 1000 pixels the box's far sides
// lie at the canvas's own far edges, so no white strip is left beyond 1000.
//
// CornerFix (pattern part only): when the test pixel 44 pixels up-left of
// the centre is still white, its region takes the colour read 44 pixels
// up-right of the centre, in a single fill.
#pragma once

#include "generator_context.h"

namespace velmora {

void BackgroundFill(GeneratorContext& ctx);
void CornerFix(GeneratorContext& ctx);

}  // namespace velmora
