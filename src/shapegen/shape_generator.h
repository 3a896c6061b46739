// The shape generator: makeshape (one single shape) and makeshape2 (one part
// of a pattern), one algorithm in two variants. Each call reads the parameter
// boxes, draws on the host's canvas and leaves the finished square in
// Picture1. Calls may nest (through the one processEvents of the parameter
// intake); each call keeps its working values on its own stack frame.
//
// Phases of one call, in order:
//   ParameterIntake, CanvasReset, outline attempts (growth_loop.h),
//   DiagonalPass (pattern part with 8 sides), BackgroundFill,
//   RegionColouring, CornerFix (pattern part), ShapeCapture.
#pragma once

#include "generator_context.h"
#include "generator_host.h"
#include "generator_observer.h"
#include "window_state.h"

namespace velmora {

class ShapeGenerator {
 public:
  ShapeGenerator(WindowState& state, GeneratorHost& host) : state_(state), host_(host) {}

  void makeshape();
  void makeshape2();

  // Hooks for measuring; none by default.
  void setObserver(GeneratorObserver* observer) { observer_ = observer; }

 private:
  void run(Variant variant);

  WindowState& state_;
  GeneratorHost& host_;
  GeneratorObserver* observer_ = nullptr;  // phase and attempt hooks, null in the program
  unsigned endings_ = 0;                   // how often a capture has ended the program
};

// Reads and clamps the parameter boxes (seconds, detail, size), processes
// pending events once, reads the shape block again, then the number of
// sides and the style: detailf, detailfz, swidth, nsides, complexy.
void ParameterIntake(GeneratorContext& ctx);

// sharpf and circle2 := 1, centerf := the variant's start mode, the colour
// table's entries 1..15 reset, the canvas cleared to colour 1 and then white.
void CanvasReset(GeneratorContext& ctx);

}  // namespace velmora
