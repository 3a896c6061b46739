// The working values of one generator call. A call keeps them on its own
// stack frame: a shape started from the event processing of the parameter
// intake runs to completion with its own context, and the interrupted call
// then goes on with (and overwrites the canvas with) its own.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "canvas.h"
#include "generator_host.h"
#include "generator_observer.h"
#include "window_state.h"

namespace velmora {

// makeshape grows a single shape, makeshape2 one part of a pattern.
enum class Variant { SingleShape, PatternPart };

// A walker position: real pixel coordinates, never rounded here.
struct Point {
  double x = 0;
  double y = 0;
};

// A steering vector: every sum and quotient is rounded to 32 bits.
struct Vec2f {
  float x = 0;
  float y = 0;
};

// Where the shape square lies, worked out from the canvas size at the moment
// of use: centre (cx, cy) on a whole pixel, half side r, and d = r / sqrt(2).
struct SquareGeometry {
  double cx = 0;
  double cy = 0;
  double r = 0;
  double d = 0;
};

inline constexpr double kSqrt2 = 1.4142135623730951;

inline SquareGeometry squareGeometry(const Canvas& canvas, std::int16_t swidth) {
  SquareGeometry g;
  g.cx = std::floor(canvas.innerWidth() / 2.0f);
  g.cy = std::floor(canvas.innerHeight() / 2.0f);
  g.r = swidth / 2.0;
  g.d = g.r / kSqrt2;
  return g;
}

// The pixel a walker position names. The offset from the centre is rounded
// (as a 32-bit float, a half to the even neighbour), not the coordinate
// itself, so the eight images of a walker always name the eight images of
// one pixel, whatever the parity of cx and cy; whole positions are unchanged.
inline Point pixelOf(const SquareGeometry& g, Point p) {
  return {g.cx + toPixel(p.x - g.cx), g.cy + toPixel(p.y - g.cy)};
}

struct GeneratorContext {
  GeneratorContext(WindowState& s, GeneratorHost& h, Variant v, GeneratorObserver* o = nullptr)
      : state(s), host(h), variant(v), observer(o) {}

  WindowState& state;
  GeneratorHost& host;
  Variant variant;
  GeneratorObserver* observer;  // timing and counting hooks; null in the program

  std::array<Point, 7> mirrorPoints{};  // P2..P8, the images of the lead walker P1 = (a, b)
  std::array<Point, 8> ringPoints{};    // R1..R8, the 45-degree ring
  Vec2f velocity;                       // step of the walkers
  Vec2f turn;                           // added to velocity at every step
  Vec2f turnStep;                       // added to turn at every step
  int redrawCount = 0;                  // steps since turnStep was last drawn
  int redrawLimit = 0;                  // the detailfz that redrawCount is compared with
  int passSteps = 0;                    // steps of the current pattern-part pass
  int rowCount = 0;                     // n: entries of region colouring's row list
  bool brushReady = false;              // the current fill set-up made and selected its brush

  Canvas& canvas() { return host.canvas(); }
  SquareGeometry geometry() { return squareGeometry(host.canvas(), state.swidth); }
  // Only exactly 8 sides adds the ring; every other number draws as 4 does.
  bool ringShape() const { return state.nsides == 8; }
  // Colour mode 0 draws from the basic palette.
  bool basicColours() const { return state.tcolor == 0; }
};

}  // namespace velmora
