// Builds BMP files for tests and tools from a recipe of header fields and
// pixel data, so a test states the one field it breaks and nothing else.
// Fields left unset get the values a sound file has: the file size, the
// pixel offset right after the headers, masks and palette, the image size.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "colour.h"

namespace velmora::testing {

using Bytes = std::vector<unsigned char>;

struct BmpRecipe {
  char magic[2] = {'B', 'M'};
  std::optional<std::uint32_t> fileSize;     // unset: the real size
  std::optional<std::uint32_t> pixelOffset;  // unset: right after headers, masks and palette
  std::uint32_t infoSize = 40;  // 12 writes the OS/2 1.x header (16-bit sizes, 3-byte palette entries)
  std::int32_t width = 1;
  std::int32_t height = 1;      // negative: top row first
  std::uint16_t planes = 1;
  std::uint16_t bits = 24;
  std::uint32_t compression = 0;  // 0 plain, 1 and 2 run lengths (8, 4 bits), 3 bit fields
  std::optional<std::uint32_t> imageSize;  // unset: the size of pixelData
  std::int32_t pixelsPerMetre = 2835;      // both directions (72 dots an inch)
  std::uint32_t coloursUsed = 0;
  // Bit masks (red, green, blue): in the header from 52 bytes on, else
  // written after a 40-byte header.
  std::vector<std::uint32_t> masks;
  std::vector<ColourValue> palette;  // written as blue, green, red (and a 0 byte)
  Bytes pixelData;                   // written as it is, at the pixel offset

  Bytes build() const;
};

// Plain pixel data: rows padded to 4 bytes, bottom row first unless topDown.
// raw(x, y) is the stored value of the pixel at column x of picture row y
// (y = 0 at the top): a palette index, or the little-endian value of a 16-,
// 24- or 32-bit pixel.
Bytes packedRows(int width, int height, int bits, const std::function<std::uint32_t(int, int)>& raw,
                 bool topDown = false);

// The stored 24- or 32-bit value of a colour: blue in the low byte.
constexpr std::uint32_t storedBgr(ColourValue c) {
  return static_cast<std::uint32_t>(blueOf(c) | (greenOf(c) << 8) | (redOf(c) << 16));
}

// A plain 24-bit BMP of the given pixels.
BmpRecipe bmp24(int width, int height, const std::function<ColourValue(int, int)>& pixel,
                bool topDown = false);

// A run-length BMP (8 or 4 bits) whose palette entry i is the grey (i, i, i)
// (16 entries for 4 bits), followed by the given codes.
BmpRecipe runLengthBmp(int bits, int width, int height, Bytes codes);
// An 8-bit run-length BMP whose every pixel is the grey (g, g, g): runs of
// 255 along each row, so even the largest picture is a small file.
BmpRecipe solidRunLengthBmp(int width, int height, int g);

// Writes bytes to a file; false if that failed.
bool writeFile(const std::string& path, const Bytes& bytes);

}  // namespace velmora::testing
