// The one flood fill, shared by every caller (the GDI layer wraps it).
//
// Border mode, 4-connected, scanline (span) fill with its own stack:
//  1. A seed outside the image or on the border colour paints nothing.
//  2. From the seed, the run of non-border pixels on its row is painted.
//  3. The rows above and below the run are scanned for runs of non-border
//     pixels not yet painted; each becomes a new seed on the explicit stack.
//  4. Repeat until the stack is empty. No recursion: a full-screen fill
//     cannot exhaust the call stack.
// Trap: when the brush colour equals a pixel's old colour, "painted" cannot
// be told from "not yet visited" by colour alone; the fill must mark visited
// pixels by other means, or it never ends.
#pragma once

#include <cstddef>
#include <cstdint>

#include "colour.h"

namespace velmora {

class Canvas;

// Returns the number of pixels whose value changed.
std::size_t floodFill(Canvas& canvas, int x, int y, ColourValue border, ColourValue brush);

}  // namespace velmora
