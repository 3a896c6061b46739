#include "shape_capture.h"

#include <utility>

namespace velmora {

bool ShapeCapture(GeneratorContext& ctx) {
  WindowState& s = ctx.state;
  GeneratorHost& host = ctx.host;
  const float boxSide = static_cast<float>(s.swidth + 2);
  host.setPicture1Height(boxSide);
  host.setPicture1Width(boxSide);
  Canvas& box = host.picture1();
  box.setBackgroundPicture(emptyPicture());
  box.clearCanvas();

  Canvas& canvas = ctx.canvas();
  const SquareGeometry g = ctx.geometry();
  const int side = s.swidth;
  // Straight from the canvas's image: the same as from its snapshot.
  if (!box.copyRect(canvas, 1, 1, side, side, toPixel(g.cx - g.r + 1), toPixel(g.cy - g.r + 1))) {
    host.endProgram();
    return false;
  }
  Picture shot = box.snapshotImage();
  if (shot.empty()) {
    host.endProgram();
    return false;
  }
  box.setBackgroundPicture(std::move(shot));  // the box's image becomes its picture

  if (s.ssmode == 1) canvas.fillBox(0, 0, wholeBoxRight(canvas), wholeBoxBottom(canvas), kOutlineColour);
  s.centerf = 0;
  return true;
}

}  // namespace velmora
