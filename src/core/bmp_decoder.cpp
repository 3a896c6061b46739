#include "bmp_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <vector>

namespace velmora {

namespace {

constexpr std::int64_t kFileHeaderSize = 14;  // "BM", file size, reserved, pixel offset
constexpr std::int64_t kLargestInfoHeader = 124;
constexpr std::int64_t kMaskBytes = 12;                  // three 32-bit colour masks
constexpr std::size_t kChunkBytes = std::size_t{64} << 10;  // pixel data read per call

std::uint32_t readU32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t readU16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

enum class Coding { Plain, RunLength8, RunLength4, BitFields };

// One colour channel of a 16- or 32-bit pixel: a run of bits, scaled to 0..255.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t top = 0;  // the largest value of the channel: mask >> shift

  static std::optional<Channel> of(std::uint32_t mask) {
    Channel c;
    c.mask = mask;
    if (mask == 0) return c;  // the channel is always 0
    while (((mask >> c.shift) & 1) == 0) ++c.shift;
    c.top = mask >> c.shift;
    if ((c.top & (c.top + 1)) != 0) return std::nullopt;  // bits not in one run
    return c;
  }
  int value(std::uint32_t pixel) const {
    if (top == 0) return 0;
    const std::uint64_t v = (pixel & mask) >> shift;
    return static_cast<int>((v * 255 + top / 2) / top);
  }
};

// What the headers say, once found sound.
struct Layout {
  std::int64_t width = 0;
  std::int64_t height = 0;  // rows, always positive
  bool topDown = false;
  int bits = 0;
  Coding coding = Coding::Plain;
  std::int64_t pixelOffset = 0;
  std::int64_t paletteStart = 0;
  std::int64_t paletteEntries = 0;  // entries actually in the file
  int paletteEntrySize = 4;         // 3 for the OS/2 1.x header
  std::array<Channel, 3> channels;  // red, green, blue of 16- and 32-bit pixels
};

// Steps 1 and 2 of the header comment, and where the palette lies.
std::optional<Layout> readHeaders(BmpByteSource& source) {
  const std::int64_t fileSize = source.size();
  std::array<unsigned char, kFileHeaderSize + kLargestInfoHeader + kMaskBytes> head{};
  if (fileSize < kFileHeaderSize + 4) return std::nullopt;
  const auto headBytes = static_cast<std::size_t>(std::min<std::int64_t>(fileSize, head.size()));
  if (!source.read(0, headBytes, head.data())) return std::nullopt;
  if (head[0] != 'B' || head[1] != 'M') return std::nullopt;

  Layout layout;
  layout.pixelOffset = readU32(&head[10]);
  const std::int64_t infoSize = readU32(&head[14]);
  const bool core = infoSize == 12;
  const bool os2 = infoSize == 16 || infoSize == 64;
  const bool windows = infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 108 ||
                       infoSize == 124;
  if (!core && !os2 && !windows) return std::nullopt;
  if (kFileHeaderSize + infoSize > fileSize) return std::nullopt;
  const unsigned char* info = &head[kFileHeaderSize];

  std::int64_t width = 0, height = 0;
  int planes = 0;
  std::uint32_t compression = 0, coloursUsed = 0;
  if (core) {
    width = readU16(info + 4);
    height = readU16(info + 6);
    planes = readU16(info + 8);
    layout.bits = readU16(info + 10);
    layout.paletteEntrySize = 3;
  } else {
    width = static_cast<std::int32_t>(readU32(info + 4));
    height = static_cast<std::int32_t>(readU32(info + 8));
    planes = readU16(info + 12);
    layout.bits = readU16(info + 14);
    if (infoSize >= 20) compression = readU32(info + 16);
    if (infoSize >= 36) coloursUsed = readU32(info + 32);
  }
  layout.topDown = height < 0;
  if (layout.topDown) height = -height;  // 64 bits: INT_MIN too
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      width * height > kMaxPicturePixels)
    return std::nullopt;
  layout.width = width;
  layout.height = height;
  if (planes != 1) return std::nullopt;

  const int bits = layout.bits;
  const bool paletteBits = bits == 1 || bits == 4 || bits == 8;
  switch (compression) {
    case 0:
      if (!paletteBits && bits != 24 && (core || (bits != 16 && bits != 32))) return std::nullopt;
      layout.coding = Coding::Plain;
      break;
    case 1:
      if (bits != 8 || layout.topDown) return std::nullopt;
      layout.coding = Coding::RunLength8;
      break;
    case 2:
      if (bits != 4 || layout.topDown) return std::nullopt;
      layout.coding = Coding::RunLength4;
      break;
    case 3:  // bit fields; Huffman coding in OS/2 headers
      if (!windows || (bits != 16 && bits != 32)) return std::nullopt;
      layout.coding = Coding::BitFields;
      break;
    default:
      return std::nullopt;
  }

  std::int64_t headersEnd = kFileHeaderSize + infoSize;
  std::array<std::uint32_t, 3> masks{};
  if (layout.coding == Coding::BitFields) {
    const unsigned char* at = info + 40;  // in the header from 52 bytes on, else after it
    if (infoSize == 40) {
      headersEnd += kMaskBytes;
      if (headersEnd > fileSize) return std::nullopt;
    }
    masks = {readU32(at), readU32(at + 4), readU32(at + 8)};
  } else if (bits == 16) {
    masks = {0x7c00, 0x03e0, 0x001f};
  } else if (bits == 32) {
    masks = {0xff0000, 0xff00, 0xff};
  }
  for (int c = 0; c < 3; ++c) {
    if (bits == 16 && masks[c] > 0xffff) return std::nullopt;
    const auto channel = Channel::of(masks[c]);
    if (!channel) return std::nullopt;
    layout.channels[c] = *channel;
  }

  if (layout.pixelOffset < headersEnd || layout.pixelOffset >= fileSize) return std::nullopt;

  if (paletteBits) {
    const std::int64_t implied = std::int64_t{1} << bits;
    const std::int64_t stated = coloursUsed == 0 ? implied : std::min<std::int64_t>(coloursUsed, implied);
    const std::int64_t room = (layout.pixelOffset - headersEnd) / layout.paletteEntrySize;
    layout.paletteStart = headersEnd;
    layout.paletteEntries = std::min(stated, room);
  }
  return layout;
}

// The palette as colour values; entries the file does not hold stay black.
std::optional<std::array<std::uint32_t, 256>> readPalette(BmpByteSource& source, const Layout& layout) {
  std::array<std::uint32_t, 256> palette{};
  if (layout.paletteEntries == 0) return palette;
  std::array<unsigned char, 256 * 4> bytes{};
  const auto size = static_cast<std::size_t>(layout.paletteEntries * layout.paletteEntrySize);
  if (!source.read(layout.paletteStart, size, bytes.data())) return std::nullopt;
  for (std::int64_t i = 0; i < layout.paletteEntries; ++i) {
    const unsigned char* e = &bytes[static_cast<std::size_t>(i * layout.paletteEntrySize)];
    palette[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(rgb(e[2], e[1], e[0]));
  }
  return palette;
}

// One stored row of plain pixel data into a row of the picture.
void decodeRow(const unsigned char* in, std::uint32_t* out, const Layout& layout,
               const std::array<std::uint32_t, 256>& palette) {
  const auto width = static_cast<std::size_t>(layout.width);
  auto masked = [&](std::uint32_t v) {
    return static_cast<std::uint32_t>(rgb(layout.channels[0].value(v), layout.channels[1].value(v),
                                          layout.channels[2].value(v)));
  };
  switch (layout.bits) {
    case 1:
      for (std::size_t x = 0; x < width; ++x) out[x] = palette[(in[x >> 3] >> (7 - (x & 7))) & 1];
      break;
    case 4:
      for (std::size_t x = 0; x < width; ++x)
        out[x] = palette[(x & 1) ? in[x >> 1] & 0x0f : in[x >> 1] >> 4];
      break;
    case 8:
      for (std::size_t x = 0; x < width; ++x) out[x] = palette[in[x]];
      break;
    case 16:
      for (std::size_t x = 0; x < width; ++x) out[x] = masked(readU16(in + 2 * x));
      break;
    case 24:
      for (std::size_t x = 0; x < width; ++x, in += 3)
        out[x] = static_cast<std::uint32_t>(rgb(in[2], in[1], in[0]));
      break;
    case 32:
      for (std::size_t x = 0; x < width; ++x) out[x] = masked(readU32(in + 4 * x));
      break;
  }
}

bool decodePlain(BmpByteSource& source, const Layout& layout,
                 const std::array<std::uint32_t, 256>& palette, Picture& picture) {
  const std::int64_t rowBytes = (layout.width * layout.bits + 31) / 32 * 4;
  const std::int64_t chunkRows =
      std::clamp<std::int64_t>(static_cast<std::int64_t>(kChunkBytes) / rowBytes, 1, layout.height);
  std::vector<unsigned char> chunk(static_cast<std::size_t>(rowBytes * chunkRows));
  for (std::int64_t first = 0; first < layout.height; first += chunkRows) {
    const std::int64_t rows = std::min(chunkRows, layout.height - first);
    if (!source.read(layout.pixelOffset + first * rowBytes, static_cast<std::size_t>(rows * rowBytes),
                     chunk.data()))
      return false;
    for (std::int64_t r = 0; r < rows; ++r) {
      const std::int64_t stored = first + r;
      const std::int64_t y = layout.topDown ? stored : layout.height - 1 - stored;
      decodeRow(chunk.data() + r * rowBytes,
                picture.pixels.data() + static_cast<std::size_t>(y * layout.width), layout, palette);
    }
  }
  return true;
}

// The bytes of run-length data, read a chunk at a time.
class CodeStream {
 public:
  CodeStream(BmpByteSource& source, std::int64_t from, std::int64_t to)
      : source_(source), at_(from), end_(to),
        buffer_(static_cast<std::size_t>(std::min<std::int64_t>(to - from, kChunkBytes))) {}

  // The next byte; false once the data has run out.
  bool next(int& byte) {
    if (pos_ == filled_ && !refill()) return false;
    byte = buffer_[pos_++];
    return true;
  }

 private:
  bool refill() {
    const std::int64_t left = end_ - at_;
    if (left <= 0) return false;
    const auto count = static_cast<std::size_t>(std::min<std::int64_t>(left, buffer_.size()));
    if (!source_.read(at_, count, buffer_.data())) return false;
    at_ += count;
    pos_ = 0;
    filled_ = count;
    return true;
  }

  BmpByteSource& source_;
  std::int64_t at_;   // file offset of the next chunk
  std::int64_t end_;  // file offset where the data ends
  std::vector<unsigned char> buffer_;
  std::size_t pos_ = 0;
  std::size_t filled_ = 0;
};

// Codes come in byte pairs (n, v): n > 0 is a run of n pixels of v (in 4-bit
// data the two nibbles of v take turns); n = 0 is an escape: v = 0 ends the
// row, 1 ends the picture, 2 jumps right and up by the next two bytes, 3 or
// more starts v literal pixels padded to whole 16-bit words. True once the
// picture has ended (its mark, or the end of its last row); false when the
// data runs out first.
bool decodeRunLengths(BmpByteSource& source, const Layout& layout,
                      const std::array<std::uint32_t, 256>& palette, Picture& picture) {
  // A sound encoder spends at most 4 bytes on a pixel (a one-pixel jump),
  // rows padded to 8 pixels included; data beyond that bound without the
  // end of the picture is refused, so a load never reads far past what the
  // picture needs.
  const std::int64_t limit = 4 * (layout.width + 8) * layout.height + 4 * layout.height + 64;
  const std::int64_t end = std::min(source.size(), layout.pixelOffset + limit);
  CodeStream codes(source, layout.pixelOffset, end);
  const bool eightBit = layout.coding == Coding::RunLength8;
  std::int64_t x = 0, y = 0;  // y counts rows from the bottom one
  auto put = [&](int index) {
    if (x < layout.width)
      picture.pixels[static_cast<std::size_t>((layout.height - 1 - y) * layout.width + x)] =
          palette[static_cast<std::size_t>(index)];
    ++x;
  };
  for (;;) {
    int n = 0, v = 0;
    if (!codes.next(n) || !codes.next(v)) return false;
    if (n > 0) {
      const std::int64_t start = x;
      for (int i = 0; i < n && x < layout.width; ++i) put(eightBit ? v : (i & 1) ? v & 0x0f : v >> 4);
      x = std::min(start + n, layout.width);  // what lies beyond the row is dropped
    } else if (v == 0) {
      x = 0;
      if (++y >= layout.height) return true;
    } else if (v == 1) {
      return true;
    } else if (v == 2) {
      int right = 0, up = 0;
      if (!codes.next(right) || !codes.next(up)) return false;
      x = std::min(x + right, layout.width);
      y += up;
      if (y >= layout.height) return true;
    } else {
      const int bytes = eightBit ? v : (v + 1) / 2;
      for (int b = 0, left = v; b < bytes; ++b) {
        int byte = 0;
        if (!codes.next(byte)) return false;
        if (eightBit) {
          put(byte);
          --left;
        } else {
          put(byte >> 4);
          if (--left > 0) {
            put(byte & 0x0f);
            --left;
          }
        }
      }
      int pad = 0;
      if ((bytes & 1) && !codes.next(pad)) return false;
      x = std::min(x, layout.width);
    }
  }
}

class SpanSource final : public BmpByteSource {
 public:
  explicit SpanSource(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  std::int64_t size() const override { return static_cast<std::int64_t>(bytes_.size()); }
  bool read(std::int64_t offset, std::size_t count, unsigned char* out) override {
    if (offset < 0 || offset > size() || static_cast<std::int64_t>(count) > size() - offset)
      return false;
    if (count > 0) std::memcpy(out, bytes_.data() + offset, count);
    return true;
  }

 private:
  std::span<const unsigned char> bytes_;
};

}  // namespace

std::optional<Picture> decodeBmp(BmpByteSource& source) {
  const auto layout = readHeaders(source);
  if (!layout) return std::nullopt;
  if (layout->coding == Coding::Plain || layout->coding == Coding::BitFields) {
    const std::int64_t rowBytes = (layout->width * layout->bits + 31) / 32 * 4;
    if (layout->pixelOffset + rowBytes * layout->height > source.size()) return std::nullopt;
  }
  const auto palette = readPalette(source, *layout);
  if (!palette) return std::nullopt;
  try {
    Picture picture;
    picture.width = static_cast<int>(layout->width);
    picture.height = static_cast<int>(layout->height);
    picture.pixels.assign(static_cast<std::size_t>(layout->width * layout->height), 0);  // black
    const bool whole = layout->coding == Coding::RunLength8 || layout->coding == Coding::RunLength4
                           ? decodeRunLengths(source, *layout, *palette, picture)
                           : decodePlain(source, *layout, *palette, picture);
    if (!whole) return std::nullopt;
    return picture;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::optional<Picture> decodeBmp(std::span<const unsigned char> bytes) {
  SpanSource source(bytes);
  return decodeBmp(source);
}

}  // namespace velmora
