// Growing the outline of a shape in attempts.
//
// One attempt:
//  1. The pattern part draws its frame box (one pixel inside the square).
//  2. WalkerStart: hhmn (and the pass step count) to 0, walkers seeded: on
//     the edge midpoints for the single shape, on the centre for the part.
//  3. SteeringVectors, then redrawLimit := detailfz, then the guide cross.
//  4. Steps, each: dots first (plotWalkers), the turnStep redraw, the end
//     tests, the move, the self-hit test at the lead walker's new pixel
//     (hhmn += 1 when it reads colour 1), the steering.
//       - Single shape: the lead walker or R1 strictly outside the square
//         throws the attempt away (restart box, back to 2); the pass ends
//         when floor(b) reaches floor of P3's y, i.e. the centre row.
//       - Pattern part: the pass ends when floor of the lead walker's x or
//         y reaches an edge of the square, or, with 8 sides, after
//         passStepLimit steps. It never restarts from inside the loop.
//  5. OutlineAcceptance: too many self-hits erase the attempt with the
//     restart box and start again at 1; otherwise the outline is kept.
//
// Traps:
//  - The dots of a step are drawn before its tests: the position that ends
//    a pass is part of the outline, and the dots of a position that causes
//    a restart are drawn and then erased with the rest.
//  - R1 moves and is tested with any number of sides, also where it is
//    never drawn; the single-shape outline thus keeps inside the octagon
//    where the square and its 45-degree copy overlap.
//  - The restart box is (0,0)-(1000,1000), reaching the canvas's own far
//    edge where the canvas is larger: a square that reaches past x or
//    y = 1000 keeps no dots of rejected attempts for the lead walker to
//    count hits on.
//  - Nothing counts attempts; every pass ends through the random steering
//    reaching an end test, which the walk meets sooner or later.
#pragma once

#include "generator_context.h"

namespace velmora {

// Step limit of a pattern-part pass with 8 sides (and of the diagonal pass).
// A straight crossing from the centre to an edge takes 50 steps; 400, the
// square's perimeter, lets a winding walk still reach the edge, and stops a
// walk that has settled into circling the centre.
inline constexpr int passStepLimit = 400;

enum class StepResult { Continue, Restart, PassEnd };

// Erases what an attempt drew: (0,0)-(1000,1000) in white, to the canvas's
// far edge where it is larger.
void restartBox(Canvas& canvas);

// The pattern part's end test (also the diagonal pass's): floor of the lead
// walker's x or y on or past an edge of the square.
bool atSquareEdge(const SquareGeometry& g, double x, double y);

// One step of the variant's loop.
StepResult singleShapeStep(GeneratorContext& ctx);
StepResult patternPartStep(GeneratorContext& ctx);

// Steps until the pass ends (true) or the single shape restarts (false).
bool GrowthLoop(GeneratorContext& ctx);

// Whether the finished outline's self-hit count hhmn passes. A count equal
// to the threshold passes: 25 (50 with 8 sides) at swidth 100.
bool OutlineAcceptance(const GeneratorContext& ctx);

// Attempts until an outline is accepted; the walkers and vectors are left
// as its last step left them.
void growOutline(GeneratorContext& ctx);

}  // namespace velmora
