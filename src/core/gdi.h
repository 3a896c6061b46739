// A small GDI-style layer over canvases: device contexts, solid brushes and
// the border-mode flood fill. Handles are plain numbers owned by this layer;
// a deleted or unknown handle is refused (0 / false), never a crash.
//
// Every device context starts with a stock brush selected. A brush that is
// selected into a device context cannot be deleted; a stock object is never
// deleted.
#pragma once

#include <cstddef>
#include <cstdint>

#include "colour.h"

namespace velmora {

class Canvas;

using GdiHandle = std::uint32_t;
using HDC = GdiHandle;
using HBRUSH = GdiHandle;
using HGDIOBJ = GdiHandle;

// At most this many brushes live at once, so a caller that never deletes its
// brushes cannot use up memory; the program itself holds one or two.
constexpr std::size_t kMaxLiveBrushes = std::size_t{1} << 16;

// A new solid brush of the colour; 0 when no brush can be made (the cap
// above is reached).
HBRUSH CreateSolidBrush(ColourValue colour);
// Selects the object into the device context and returns the object that
// was selected before; 0 (nothing changed) for an unknown handle.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Releases the object; false for an unknown, stock or selected object.
bool DeleteObject(HGDIOBJ object);
// Paints with the selected brush every pixel reachable from (x, y) through
// left, right, upper and lower neighbours without entering the border colour
// or leaving the image. A seed of the border colour, or outside the image,
// paints nothing. Non-zero when the fill ran.
int FloodFill(HDC dc, int x, int y, ColourValue border);
// How many pixels the last FloodFill on this device context changed.
std::size_t lastFillChangedPixels(HDC dc);

// Number of brushes the layer holds now (stock brush excluded); for tests.
std::size_t liveBrushCount();

namespace gdi_detail {
HDC registerCanvas(Canvas* canvas);
void unregisterCanvas(HDC dc);
}  // namespace gdi_detail

}  // namespace velmora
