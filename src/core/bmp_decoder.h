// Pictures from BMP files that may come from anywhere. Every header field is
// checked before it is used, only the bytes the picture needs are read (by
// offset, through a BmpByteSource), and nothing is allocated beyond the
// decoded picture and a few small buffers.
//
//  1. File header (14 bytes): the magic "BM" and the offset of the pixel data.
//  2. Info header, told apart by its size: 12 (OS/2 1.x: 16-bit unsigned
//     width and height, 3-byte palette entries), 16 or 64 (OS/2 2.x), 40,
//     52, 56, 108 or 124 (Windows; 52 and up carry the colour masks). Width
//     above 0, height not 0 (negative: rows stored top row first), both
//     within the limits below, one plane, and a bit depth that suits the
//     compression: 1/4/8/16/24/32 plain, 8 with 8-bit run lengths, 4 with
//     4-bit run lengths, 16/32 with bit fields.
//  3. Palette (1, 4 and 8 bits): the colour count of the header, 0 meaning
//     2^bits, cut to the entries that lie between the headers and the pixel
//     data. A missing entry, and an index beyond the palette, is black.
//  4. Pixels go straight into the picture, which starts all black, so every
//     pixel is defined: plain rows are 4-byte aligned and stored bottom row
//     first unless the height is negative; run-length codes are followed to
//     their end-of-picture mark.
// Traps:
//  - Size products overflow 32 bits (width * bits * height): all sizes are
//    worked out in 64 bits, and INT_MIN has no positive height.
//  - Run-length codes may jump ahead, end a row early or end the picture
//    early: the pixels they skip stay black. Pixels beyond a row's width (a
//    row's encoded padding, say) are dropped. Data that stops before the
//    end-of-picture mark or the end of the last row comes from a cut-off
//    file and is refused. Run-length pictures are always stored bottom-up.
//  - Compression 3 means bit fields in a Windows header but Huffman coding
//    in an OS/2 2.x one (refused there, as is compression 4, OS/2's 24-bit
//    run lengths).
//  - A 40-byte header with bit fields has its three masks after it; the
//    pixel data must start after them.
//  - The pixel offset may point anywhere in a huge (sparse) file: only the
//    palette and pixel bytes are read, never the gap before them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "picture.h"

namespace velmora {

// The largest picture accepted: 16384 pixels on a side and 16 M pixels in
// all, so a decoded picture takes at most 64 MB (4 bytes a pixel). A file,
// however small, that declares more is refused before anything is allocated.
constexpr int kMaxPictureSide = 16384;
constexpr long long kMaxPicturePixels = 16LL << 20;

// The bytes of one BMP file, read by offset.
class BmpByteSource {
 public:
  virtual ~BmpByteSource() = default;
  // The length of the whole file in bytes.
  virtual std::int64_t size() const = 0;
  // Copies count bytes from offset on into out; false when they cannot all
  // be read.
  virtual bool read(std::int64_t offset, std::size_t count, unsigned char* out) = 0;
};

// The picture of a BMP file, or nullopt for a file that is not a sound BMP of
// a kind described above.
std::optional<Picture> decodeBmp(BmpByteSource& source);
// The same for BMP bytes already in memory.
std::optional<Picture> decodeBmp(std::span<const unsigned char> bytes);

}  // namespace velmora
