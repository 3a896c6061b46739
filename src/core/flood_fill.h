// The one flood fill, shared by every caller (the GDI layer wraps it).
//
// Border mode, 4-connected, scanline (span) fill with its own stack:
//  1. A seed outside the image or on the border colour paints nothing.
//  2. The seed's run (the non-border pixels left and right of it on its row)
//     is painted, and the rows above and below it are queued as pending runs.
//  3. A pending run names a row and the painted run next to it. The row is
//     scanned under that run for runs not yet painted; each is painted whole
//     (it may reach past the run it came from on either side) and the next
//     row in the same direction is queued. Where it reaches past, the part
//     beyond is queued back towards the row it came from: the region turns a
//     corner there.
//  4. Repeat until the stack is empty. No recursion: a full-screen fill
//     cannot exhaust the call stack.
// Traps:
//  - When the brush colour equals a pixel's old colour, "painted" cannot be
//    told from "not yet reached" by colour, and a fill that trusts colour
//    never ends or stops early. Pixels hold 24-bit colours, so runs are first
//    painted with a mark that has a bit above the colour bits; the marked
//    runs get the brush colour at the end. When the brush is the border
//    colour no mark is needed: painted pixels are border and stop the fill.
//  - Pixels of the border colour touching only at a corner still bound the
//    region: only left, right, up and down are neighbours.
//  - The count of changed pixels leaves out pixels that already had the
//    brush colour, so repeating a fill reports 0.
#pragma once

#include <cstddef>
#include <cstdint>

#include "colour.h"

namespace velmora {

class Canvas;

// Paints with `brush` every pixel reachable from (x, y) without entering
// `border`. Returns the number of pixels whose value changed.
std::size_t floodFill(Canvas& canvas, int x, int y, ColourValue border, ColourValue brush);

}  // namespace velmora
