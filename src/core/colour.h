// Colour values and the basic 16-colour palette.
//
// A colour value is a 24-bit RGB integer with red in the low byte, green in
// the middle byte and blue in the high byte: 0x00BBGGRR. The value 1 (red 1,
// green 0, blue 0) is the outline colour and the border of every flood fill.
#pragma once

#include <cstdint>

namespace velmora {

using ColourValue = std::int32_t;

constexpr ColourValue kBlack = 0;
constexpr ColourValue kOutlineColour = 1;         // near-black outline and fill border
constexpr ColourValue kLightGrey = 12632256;      // palette entry 7
constexpr ColourValue kWhite = 16777215;          // palette entry 15
constexpr ColourValue kNoPixel = -1;              // what a read outside an image returns

// The bits of a stored pixel that hold its colour. Only the low 24 bits of a
// colour are a colour; the bits above are never stored, so the flood fill can
// use them as its visited mark.
constexpr std::uint32_t kColourMask = 0x00ffffffu;

constexpr ColourValue rgb(int red, int green, int blue) {
  return static_cast<ColourValue>((red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16));
}
constexpr int redOf(ColourValue c) { return c & 0xff; }
constexpr int greenOf(ColourValue c) { return (c >> 8) & 0xff; }
constexpr int blueOf(ColourValue c) { return (c >> 16) & 0xff; }

// The classic palette, entries 0 (black) to 15 (white). An index outside
// 0..15 gives black.
ColourValue basicPalette(int index);

}  // namespace velmora
