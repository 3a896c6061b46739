// The window's state fields: named numbers that the handlers and the shape
// generator share. Every field starts at 0 (an empty field counts as 0).
#pragma once

#include <array>
#include <cstdint>

#include "colour.h"
#include "gdi.h"

namespace velmora {

struct WindowState {
  // Shape parameters, read and rewritten by the generator at every shape.
  std::int16_t swidth = 0;  // side of the shape square in pixels (always 100 once set)
  double detailf = 0;       // detail 1..25 from the detail box
  double detailfz = 0;      // steps between turnStep redraws, floor((26 - detailf) / 2)
  double nsides = 0;        // symmetry order from the number-of-sides box (4, or 8 with the ring)
  double complexy = 0;      // shape style: 1 "Shapes Regular", 2 "Shapes Fancy"
  double sharpf = 0;        // always 1 once a shape has started
  double circle2 = 0;       // steering mode; the generator sets it to 1
  double centerf = 0;       // start mode: 0 single shape, 1 pattern part; 0 after a shape
  double a = 0, b = 0;      // lead walker / scan point
  double az = 0, bz = 0;    // scan point saved at a row start
  double hhmn = 0;          // self-hit count of the current outline attempt
  double tcolor = 0;        // colour mode: 1 true colour, 0 basic colours
  double ssmode = 0;        // display mode: 0 Regular, 1 Screen-Saver

  // Main window fields.
  double mpattern = 0;      // pattern mode of the button and the first shape: 0 single, 1 part
  std::int16_t ggmbj = 0;   // pattern mode of the screen-saver timer (always equals mpattern)
  double ssg = 0;           // value behind the number-of-sides box (4 after start-up)
  double abb = 0, dbb = 0;  // left and top of the drifting shape box
  double awb = 0, bwb = 0;  // drift step in x and y, +-0.01
  double nwait4 = 0;        // animation speed: 0 Fast, 1 Slow
  double hhmmf = 0;         // 1 while a slow drift pass waits for its timer tick

  // Private fields.
  std::array<double, 1001> usedColors{};  // row list and ring flags of region colouring
  std::int32_t lastColor = 0;             // colour number last accepted by region colouring
  std::int32_t fillColor = 0;             // colour of the current fill set-up
  HBRUSH fillBrush = 0;                   // brush made for fillColor
  HGDIOBJ prevBrush = 0;                  // object selected before fillBrush
  std::array<std::int32_t, 8> exampleShown{};  // flags 1..7 of the slideshows (0 unused)
};

}  // namespace velmora
