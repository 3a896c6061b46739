/*
 * Serialises a BmpRecipe into the bytes of a BMP file, with every multi-byte field little-endian,
 * and fills recipes for common cases. build assembles the info header and the masks-plus-palette
 * block first, because their sizes give the default pixel offset and file size. packedRows lays
 * out plain pixel rows in stored order with padding. bmp24, runLengthBmp and solidRunLengthBmp put
 * such data, or run-length codes, into recipes with matching header fields.
 */
#include "bmp_builder.h"

#include <algorithm>
#include <fstream>

namespace velmora::testing {

namespace {

// Writes the low 16 bits little-endian. put32 writes two such halves, low half first, so
// 0x12345678 becomes 78 56 34 12.
void put16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xff));
  out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}
void put32(Bytes& out, std::uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

}  // namespace

Bytes BmpRecipe::build() const {
  Bytes info;
  put32(info, infoSize);
  // The 12-byte OS/2 header has only 16-bit width and height, planes and bits; wider values are
  // cut to their low 16 bits.
  if (infoSize == 12) {
    put16(info, static_cast<std::uint32_t>(width));
    put16(info, static_cast<std::uint32_t>(height));
    put16(info, planes);
    put16(info, bits);
  } else {
    put32(info, static_cast<std::uint32_t>(width));
    put32(info, static_cast<std::uint32_t>(height));
    put16(info, planes);
    put16(info, bits);
    put32(info, compression);
    put32(info, imageSize.value_or(static_cast<std::uint32_t>(pixelData.size())));
    put32(info, static_cast<std::uint32_t>(pixelsPerMetre));
    put32(info, static_cast<std::uint32_t>(pixelsPerMetre));
    put32(info, coloursUsed);
    put32(info, 0);  // important colours
    // From 52 bytes on, the three masks sit in the header, with missing ones written as 0: the 40
    // bytes of fields plus 12 make exactly 52.
    if (infoSize >= 52)
      for (std::size_t i = 0; i < 3; ++i) put32(info, i < masks.size() ? masks[i] : 0);
    // Pads a longer header with zeros; an infoSize under the 40 or 52 bytes written cuts the
    // header down to it.
    info.resize(infoSize, 0);  // the rest of a longer header: zero
  }
  Bytes extra;  // masks after a 40-byte header, then the palette
  // Every listed mask goes after a 40-byte header; other sizes put none here.
  if (infoSize == 40)
    for (std::uint32_t m : masks) put32(extra, m);
  for (ColourValue c : palette) {
    extra.push_back(static_cast<unsigned char>(blueOf(c)));
    extra.push_back(static_cast<unsigned char>(greenOf(c)));
    extra.push_back(static_cast<unsigned char>(redOf(c)));
    if (infoSize != 12) extra.push_back(0);
  }

  // With a 40-byte header and a 256-entry palette, this is 14 + 40 + 1024 = 1078.
  const std::size_t natural = 14 + info.size() + extra.size();
  const std::size_t offset = pixelOffset.value_or(static_cast<std::uint32_t>(natural));
  Bytes out;
  out.push_back(static_cast<unsigned char>(magic[0]));
  out.push_back(static_cast<unsigned char>(magic[1]));
  // The default file size counts the gap up to a larger pixel offset, but never less than the
  // headers.
  const std::size_t total = std::max(natural, offset) + pixelData.size();
  put32(out, fileSize.value_or(static_cast<std::uint32_t>(total)));
  put32(out, 0);  // reserved
  put32(out, static_cast<std::uint32_t>(offset));
  out.insert(out.end(), info.begin(), info.end());
  out.insert(out.end(), extra.begin(), extra.end());
  // A pixel offset inside the headers is written as stated, and the pixel
  // data still follows them.
  if (offset > out.size()) out.resize(offset, 0);
  out.insert(out.end(), pixelData.begin(), pixelData.end());
  return out;
}

// Each row is padded to a multiple of 4 bytes: 3 pixels of 24 bits are 72 bits, and (72 + 31) / 32
// * 4 = 12 bytes.
Bytes packedRows(int width, int height, int bits, const std::function<std::uint32_t(int, int)>& raw,
                 bool topDown) {
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  Bytes data(rowBytes * height, 0);
  for (int stored = 0; stored < height; ++stored) {
    // Stored row 0 is the bottom picture row unless topDown, so for height 4 it holds y = 3.
    const int y = topDown ? stored : height - 1 - stored;
    unsigned char* row = data.data() + stored * rowBytes;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = raw(x, y);
      if (bits < 8) {
        // Sub-byte pixels fill each byte from its high bits. With 4 bits, x = 1 starts at bit 4,
        // so shift = 8 - 4 - 4 = 0, the low nibble of byte 0. v is first masked to its bit width.
        const int bit = x * bits;
        const int shift = 8 - bits - bit % 8;
        row[bit / 8] |= static_cast<unsigned char>((v & ((1u << bits) - 1)) << shift);
      } else {
        // Wider pixels are written low byte first, bits / 8 bytes each.
        for (int b = 0; b < bits / 8; ++b)
          row[x * (bits / 8) + b] = static_cast<unsigned char>((v >> (8 * b)) & 0xff);
      }
    }
  }
  return data;
}

BmpRecipe bmp24(int width, int height, const std::function<ColourValue(int, int)>& pixel,
                bool topDown) {
  BmpRecipe r;
  r.width = width;
  // A negative height marks top-down rows in the header, matching the order packedRows stores them
  // in.
  r.height = topDown ? -height : height;
  r.pixelData = packedRows(width, height, 24, [&](int x, int y) { return storedBgr(pixel(x, y)); },
                           topDown);
  return r;
}

BmpRecipe runLengthBmp(int bits, int width, int height, Bytes codes) {
  BmpRecipe r;
  r.width = width;
  r.height = height;
  r.bits = static_cast<std::uint16_t>(bits);
  // Compression 1 is the 8-bit run-length kind and 2 the 4-bit kind. The palette holds 256 or 16
  // greys, with entry i being (i, i, i).
  r.compression = bits == 8 ? 1 : 2;
  const int entries = 1 << bits;
  r.coloursUsed = static_cast<std::uint32_t>(entries);
  for (int i = 0; i < entries; ++i) r.palette.push_back(rgb(i, i, i));
  r.pixelData = std::move(codes);
  return r;
}

BmpRecipe solidRunLengthBmp(int width, int height, int g) {
  const auto index = static_cast<unsigned char>(g);
  Bytes codes;
  for (int y = 0; y < height; ++y) {
    // A row 600 wide gives runs of 255, 255 and 90, each written as a count byte followed by the
    // palette index.
    for (int left = width; left > 0; left -= 255)
      codes.insert(codes.end(), {static_cast<unsigned char>(std::min(left, 255)), index});
    codes.insert(codes.end(), {0, 0});  // end of the row
  }
  codes.insert(codes.end(), {0, 1});  // end of the picture
  return runLengthBmp(8, width, height, std::move(codes));
}

// Truncates any existing file; the result is the stream state after the write, false if opening or
// writing failed.
bool writeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace velmora::testing
