// Optional hooks for measuring the generator: which phase starts, when an
// outline attempt starts, when the shape is finished. The program runs
// without one (a null pointer); the benchmark uses it to time the phases and
// count restarts.
#pragma once

namespace velmora {

enum class GeneratorPhase {
  ParameterIntake,
  CanvasReset,
  GrowthLoop,  // every attempt with its restarts and the outline acceptance
  DiagonalPass,
  BackgroundFill,
  RegionColouring,
  CornerFix,
  ShapeCapture,
};
inline constexpr int kGeneratorPhaseCount = 8;

class GeneratorObserver {
 public:
  virtual ~GeneratorObserver() = default;
  virtual void phaseBegins(GeneratorPhase phase) = 0;
  virtual void attemptBegins() = 0;
  virtual void shapeEnds() = 0;
};

}  // namespace velmora
