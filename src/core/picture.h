// A picture: a plain block of colour values, row by row, top row first.
// An empty picture (no pixels) shows nothing; setting it removes a picture.
#pragma once

#include <cstdint>
#include <vector>

#include "colour.h"

namespace velmora {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // colour values, width * height of them

  bool empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
  ColourValue at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return kNoPixel;
    return static_cast<ColourValue>(pixels[static_cast<std::size_t>(y) * width + x]);
  }
};

inline Picture emptyPicture() { return Picture{}; }

}  // namespace velmora
