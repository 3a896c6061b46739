// The sixteen walkers that draw an outline in lock-step.
//
// P1, the lead walker, lives in the window fields a and b; P2..P8 are its
// images under the other seven symmetries of the square about (cx, cy).
// R1..R8 are the same eight images of R1, which (where the ring moves with
// the lead walker) is P1 turned 45 degrees anticlockwise about the centre.
// Every move adds to each walker its own image of one displacement, so the
// walkers stay exact images of each other without being recomputed.
#pragma once

#include "generator_context.h"

namespace velmora {

// Pk for k = 1..8 (P1 is (a, b)), and Rk for k = 1..8.
Point mirrorPoint(const GeneratorContext& ctx, int k);
Point ringPoint(const GeneratorContext& ctx, int k);

// P1 and P2 on the top edge's midpoint, P3/P4 on the bottom's, P5/P6 on the
// left's, P7/P8 on the right's; the ring on the diagonals at distance r.
void seedEdgeMidpoints(GeneratorContext& ctx);
// All sixteen walkers on the centre.
void seedCentre(GeneratorContext& ctx);

// Moves P1..P8 by their images of (ex, ey).
void moveMirrorPoints(GeneratorContext& ctx, double ex, double ey);
// Moves P2..P8 only (the region scan moves P1 itself first).
void moveMirrorImages(GeneratorContext& ctx, double ex, double ey);
// Moves R1..R8 by the x part of a displacement: ex / sqrt(2) on both axes,
// with each walker's x-part signs.
void moveRingXPart(GeneratorContext& ctx, double ex);
// Moves R1..R8 by the y part: ey / sqrt(2) with each walker's y-part signs.
void moveRingYPart(GeneratorContext& ctx, double ey);
// Moves R1..R8 by (ex, ey): the x part, then the y part.
void moveRingPoints(GeneratorContext& ctx, double ex, double ey);

// One outline dot in colour 1: the pixel that readPixel(x, y) reads.
void plotDot(Canvas& canvas, double x, double y);
// The outline dot of a walker, at its pixel rounded about the centre.
void plotWalkerDot(Canvas& canvas, const SquareGeometry& g, Point walker);
// Dots at R1..R8.
void plotRing(GeneratorContext& ctx, const SquareGeometry& g);

// The dots at the top of a growth step. g is the square as the step
// worked it out (the canvas keeps its size during a generator call).
void plotWalkers(GeneratorContext& ctx, const SquareGeometry& g);
// The step move by velocity (with the ring's two halves in the single shape).
void moveWalkers(GeneratorContext& ctx, const SquareGeometry& g);
// Start of an outline attempt: hhmn (and passSteps) to 0, walkers seeded.
void WalkerStart(GeneratorContext& ctx);
// The pattern part's box outline one pixel inside the shape square.
void FrameBox(GeneratorContext& ctx);
// The light-grey cross left of the shape square.
void GuideCross(GeneratorContext& ctx);

}  // namespace velmora
