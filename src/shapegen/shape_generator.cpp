/*
 * Runs one shape generation as a fixed sequence of phases on a GeneratorContext built for each
 * call from the shared WindowState and host. ParameterIntake reads and clamps the parameter boxes,
 * and CanvasReset clears the colour table and canvas. The growth loop, background fill, region
 * colouring and capture then work on the same context, with the diagonal pass and corner fix run
 * only for the pattern part. An observer, if one is set, hears each phase begin and each completed
 * shape end.
 */
#include "shape_generator.h"

#include <cmath>

#include "background_fill.h"
#include "diagonal_pass.h"
#include "growth_loop.h"
#include "leading_number.h"
#include "region_colouring.h"
#include "shape_capture.h"

namespace velmora {

namespace {

// detailf from the detail box clamped to 1..25 and written back, the raw
// step count 26 - detailf, and the fixed size of this edition.
void readShapeBlock(WindowState& s, GeneratorHost& host) {
  s.detailf = leadingNumber(host.boxText(TextBoxId::Text3));
  if (s.detailf < 1) s.detailf = 1;
  if (s.detailf > 25) s.detailf = 25;
  host.setBoxText(TextBoxId::Text3, numberText(s.detailf));
  // Worked values: detail 1 gives 25 raw steps and detail 25 gives 1.
  s.detailfz = 25 - s.detailf + 1;
  s.swidth = 100;
  host.setBoxText(TextBoxId::Text2, "100");
}

}  // namespace

void ParameterIntake(GeneratorContext& ctx) {
  WindowState& s = ctx.state;
  GeneratorHost& host = ctx.host;

  // The seconds box is only normalised; the screen-saver timer reads it.
  double seconds = leadingNumber(host.boxText(TextBoxId::Text5));
  if (seconds < 1) seconds = 1;
  if (seconds > 50) seconds = 50;
  host.setBoxText(TextBoxId::Text5, numberText(seconds));

  // Read before and after processEvents, because handling events may change the boxes or start a
  // nested run; the values read last are the ones this run keeps.
  readShapeBlock(s, host);
  host.processEvents();
  readShapeBlock(s, host);

  s.nsides = leadingNumber(host.boxText(TextBoxId::Text4));
  s.complexy = host.option2Selected() ? 2 : 1;
  // Scales the step count by the size, e.g. swidth 100 and detailfz 25 give floor(0.5 * 25) = 12,
  // while detail 25 gives floor(0.5) = 0.
  s.detailfz = std::floor(s.swidth / 200.0 * s.detailfz);
}

void CanvasReset(GeneratorContext& ctx) {
  WindowState& s = ctx.state;
  s.sharpf = 1;
  s.circle2 = 1;
  s.centerf = ctx.variant == Variant::SingleShape ? 0 : 1;
  // After these lines entries 0, 7 and 15 are marked used and every other entry in 1..15 is free.
  for (std::size_t i = 1; i <= 15; ++i) s.usedColors[i] = 0;
  s.usedColors[7] = 1;
  s.usedColors[0] = 1;
  s.usedColors[15] = 1;
  Canvas& canvas = ctx.canvas();
  canvas.clearCanvas(kOutlineColour);
  canvas.clearCanvas(basicPalette(15));
}

void ShapeGenerator::makeshape() { run(Variant::SingleShape); }

void ShapeGenerator::makeshape2() { run(Variant::PatternPart); }

void ShapeGenerator::run(Variant variant) {
  host_.restoreWindowState();
  GeneratorContext ctx(state_, host_, variant, observer_);
  auto phase = [&](GeneratorPhase p) {
    if (observer_) observer_->phaseBegins(p);
  };

  phase(GeneratorPhase::ParameterIntake);
  // A nested run started inside ParameterIntake's processEvents may end the program; a changed
  // count means that happened, so this run stops before touching the canvas.
  const unsigned endingsBefore = endings_;
  ParameterIntake(ctx);
  if (endings_ != endingsBefore) return;  // a nested shape ended the program

  phase(GeneratorPhase::CanvasReset);
  CanvasReset(ctx);
  phase(GeneratorPhase::GrowthLoop);
  growOutline(ctx);
  if (variant == Variant::PatternPart && ctx.ringShape()) {
    phase(GeneratorPhase::DiagonalPass);
    DiagonalPass(ctx);
  }
  phase(GeneratorPhase::BackgroundFill);
  BackgroundFill(ctx);
  phase(GeneratorPhase::RegionColouring);
  RegionColouring(ctx);
  if (variant == Variant::PatternPart) {
    phase(GeneratorPhase::CornerFix);
    CornerFix(ctx);
  }
  phase(GeneratorPhase::ShapeCapture);
  // ShapeCapture has already called endProgram on failure; counting it here lets any outer run
  // that is waiting in processEvents see the ending and stop.
  if (!ShapeCapture(ctx)) {
    ++endings_;
    return;
  }
  if (observer_) observer_->shapeEnds();
}

}  // namespace velmora
