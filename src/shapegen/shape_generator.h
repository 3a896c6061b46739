// The shape generator: makeshape (one single shape) and makeshape2 (one part
// of a pattern), one algorithm in two variants. Each call reads the parameter
// boxes, draws on the host's canvas and leaves the finished square in
// Picture1. Calls may nest (through the one processEvents of the parameter
// intake); each call keeps its working values on its own stack frame.
#pragma once

#include "generator_host.h"
#include "window_state.h"

namespace velmora {

class ShapeGenerator {
 public:
  ShapeGenerator(WindowState& state, GeneratorHost& host) : state_(state), host_(host) {}

  void makeshape();
  void makeshape2();

 private:
  WindowState& state_;
  GeneratorHost& host_;
};

}  // namespace velmora
