// Copying the finished square into the shape box Picture1.
//
// Picture1 becomes (swidth + 2) pixels square, is emptied and cleared to its
// background colour, and receives the canvas's swidth x swidth square from
// (cx - r + 1, cy - r + 1) at (1, 1); that copy becomes its picture. In
// Screen-Saver mode the canvas's (0,0)-(1000,1000) then turns colour 1 (to
// the canvas's far edge where it is larger).
// Finally centerf := 0.
//
// A failed copy, or a snapshot of Picture1 that holds no picture, ends the
// program at once: returns false after host.endProgram(), and the caller
// must do nothing more.
#pragma once

#include "generator_context.h"

namespace velmora {

bool ShapeCapture(GeneratorContext& ctx);

}  // namespace velmora
