// Giving every enclosed region a random colour at all its mirrored places.
//
// The scan covers the top-right quarter of the shape square, rows cy - r to
// cy and columns cx to cx + r (51 x 51 points at swidth 100), with the scan
// point held in (a, b) and the fifteen other seeds moved along with it:
//  1. Seeds on the edge midpoints (seedEdgeMidpoints).
//  2. Row start: the row list is emptied (n := 0); the seeds are saved, the
//     scan point into az and bz.
//  3. A white scan point starts the main step: a colour number k is drawn
//     (basic: 1..14; true colour: a second draw, 1..16777215); a k equal to
//     lastColor is refused, then k becomes lastColor whatever follows; 7,
//     light grey, 1 and white are refused, and so is a k already in the row
//     list (in basic mode a full list of 13 starts again instead). An
//     accepted k is listed and its colour filled at P1..P8. Each refusal
//     tests the scan point again and draws anew.
//  4. With 8 sides the ring step follows: with p the scan point's colour
//     and q R1's, it acts when q is white, or q differs from a coloured p.
//     It draws k (basic mode refuses flagged numbers and 7, and goes back to
//     3), flags k when below 16, and fills R1..R8 in p when p is coloured,
//     else in k's colour; a white colour skips the fills.
//  5. Column step: a += 1 and the other seeds follow, up to cx + r.
//  6. Row end: the seeds go back to the row start, then b += 1; the scan
//     ends once floor(b) reaches floor of P3's y at the row start (the
//     centre row is the last one scanned), else the seeds follow and the
//     next row starts at 2.
//
// Traps:
//  - usedColors entries 1..15 are both the row list and the ring flags: a
//    list entry overwrites the flag of its index, a flag overwrites a list
//    entry (the list then holds colour number 1 there).
//  - In basic mode the ring step can run out of numbers: once every
//    admissible number (1..14 except 7) is flagged, no pick can pass. The
//    flags are then cleared and the scan goes on; everything else keeps its
//    rules.
//  - Ring seeds lie between pixels. The R1 read, the fill seeds and the
//    probes all take the pixel rounded about the centre (pixelOf), so the
//    eight fills start at the eight images of one pixel and each ring fill
//    runs once.
//  - A fill repaints the whole region around its seed, whatever colour it
//    had; a seed on colour 1 paints nothing.
#pragma once

#include "generator_context.h"

namespace velmora {

// A colour number: one draw in basic mode, a second one in true colour.
int drawColourNumber(GeneratorContext& ctx);

// The main step at the current scan point (known to be white): draws until
// a pick passes, then fills it at P1..P8.
void mainStep(GeneratorContext& ctx);

// The ring step at the current scan point. False when its pick was refused
// and the scan point has to be tested again.
bool ringStep(GeneratorContext& ctx);

void RegionColouring(GeneratorContext& ctx);

}  // namespace velmora
