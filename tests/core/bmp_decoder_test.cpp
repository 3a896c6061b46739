// BMP decoding of files from anywhere: exact pixels of sound files, a table of
// malformed and odd files with the outcome each must have, a mutation run
// over tens of thousands of damaged files, and the memory a load may take.
// Allocations in this test binary are counted (counted_allocations.h), so a
// test can measure the peak a decode reached.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bmp_builder.h"
#include "bmp_decoder.h"
#include "counted_allocations.h"

namespace velmora {
namespace {

using testing::BmpRecipe;
using testing::PeakMeter;
using testing::Bytes;
using testing::bmp24;
using testing::packedRows;
using testing::runLengthBmp;


// What the decoder may hold besides the picture: a chunk of pixel data and
// a few small tables.
constexpr std::int64_t kWorkingBytes = 68 << 10;

ColourValue testPixel(int x, int y) { return rgb(10 + 40 * x, 200 - 60 * y, (x * 7 + y * 13) & 0xff); }
ColourValue grey(int i) { return rgb(i, i, i); }

void put32(Bytes& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    if (at + i < bytes.size()) bytes[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
void put16(Bytes& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 2; ++i)
    if (at + i < bytes.size()) bytes[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// A recipe changed by edit.
BmpRecipe with(BmpRecipe recipe, const std::function<void(BmpRecipe&)>& edit) {
  edit(recipe);
  return recipe;
}
// The bytes of a recipe changed by edit afterwards.
Bytes patched(const BmpRecipe& recipe, const std::function<void(Bytes&)>& edit) {
  Bytes bytes = recipe.build();
  edit(bytes);
  return bytes;
}

// The pixels of a picture, row by row from the top.
std::vector<ColourValue> grid(int width, int height, const std::function<ColourValue(int, int)>& pixel) {
  std::vector<ColourValue> out;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.push_back(pixel(x, y));
  return out;
}

// ------------------------------------------------------------- sound bases

// 3 x 2, 24 bits: 9-byte rows padded to 12.
BmpRecipe sound24() { return bmp24(3, 2, testPixel); }

const ColourValue kFour[] = {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255), kWhite};
std::uint32_t fourIndex(int x, int y) { return static_cast<std::uint32_t>((x + 2 * y) % 4); }
ColourValue fourColour(int x, int y) { return kFour[fourIndex(x, y)]; }

// A palette picture of the four colours above; bits 1 uses the first two.
BmpRecipe palettePicture(int bits, int width, int height, std::uint32_t infoSize = 40) {
  BmpRecipe r;
  r.infoSize = infoSize;
  r.width = width;
  r.height = height;
  r.bits = static_cast<std::uint16_t>(bits);
  r.palette.assign(std::begin(kFour), std::end(kFour));
  if (bits == 1) r.palette.resize(2);
  r.pixelData = packedRows(width, height, bits, [&](int x, int y) { return fourIndex(x, y) % r.palette.size(); });
  return r;
}

// 32-bit pixels with the given masks (bit fields unless plain).
BmpRecipe masked32(std::uint32_t infoSize, std::vector<std::uint32_t> masks, bool plain = false) {
  BmpRecipe r;
  r.infoSize = infoSize;
  r.width = 3;
  r.height = 2;
  r.bits = 32;
  r.compression = plain ? 0 : 3;
  r.masks = masks;
  r.pixelData = packedRows(3, 2, 32, [&](int x, int y) {
    const ColourValue c = testPixel(x, y);
    std::uint32_t v = 0xAA000000u & ~(masks.empty() ? 0 : masks[0] | masks[1] | masks[2]);  // unused bits set
    const int channel[3] = {redOf(c), greenOf(c), blueOf(c)};
    const std::uint32_t use[3] = {masks.empty() ? 0xff0000u : masks[0], masks.empty() ? 0xff00u : masks[1],
                                  masks.empty() ? 0xffu : masks[2]};
    for (int k = 0; k < 3; ++k) {
      int shift = 0;
      while (!((use[k] >> shift) & 1)) ++shift;
      v |= static_cast<std::uint32_t>(channel[k]) << shift;
    }
    return v;
  });
  return r;
}

Bytes codes(std::initializer_list<int> list) {
  Bytes out;
  for (int c : list) out.push_back(static_cast<unsigned char>(c));
  return out;
}

// ------------------------------------------------------------ the case table

struct Expected {
  int width;
  int height;
  std::vector<ColourValue> pixels;  // row by row from the top
};

struct Case {
  std::string what;
  Bytes file;
  std::optional<Expected> outcome;  // nullopt: refused
};

std::vector<Case> cases() {
  std::vector<Case> t;
  auto refused = [&](std::string what, Bytes file) { t.push_back({std::move(what), std::move(file), std::nullopt}); };
  auto loads = [&](std::string what, Bytes file, int w, int h, std::vector<ColourValue> pixels) {
    t.push_back({std::move(what), std::move(file), Expected{w, h, std::move(pixels)}});
  };
  const Bytes good = sound24().build();
  const auto goodPixels = grid(3, 2, testPixel);

  // Sound files of every kind.
  loads("24 bits, bottom-up", good, 3, 2, goodPixels);
  loads("24 bits, top-down", bmp24(3, 2, testPixel, true).build(), 3, 2, goodPixels);
  for (std::uint32_t size : {12u, 16u, 52u, 56u, 64u, 108u, 124u})
    loads("24 bits, " + std::to_string(size) + "-byte info header",
          with(sound24(), [&](BmpRecipe& r) { r.infoSize = size; }).build(), 3, 2, goodPixels);
  loads("32 bits plain, unused top byte", masked32(40, {}, true).build(), 3, 2, goodPixels);
  loads("32-bit bit fields after a 40-byte header", masked32(40, {0xff, 0xff00, 0xff0000}).build(), 3, 2,
        goodPixels);
  for (std::uint32_t size : {52u, 56u, 108u, 124u})
    loads("32-bit bit fields in a " + std::to_string(size) + "-byte header",
          masked32(size, {0xff00, 0xff0000, 0xff000000}).build(), 3, 2, goodPixels);
  {
    BmpRecipe r;
    r.width = 2;
    r.height = 1;
    r.bits = 16;
    r.pixelData = codes({0x00, 0x7c, 0xe0, 0x03});  // 5-5-5: red 31; green 31
    loads("16 bits plain (5-5-5)", r.build(), 2, 1, {rgb(255, 0, 0), rgb(0, 255, 0)});
    r.compression = 3;
    r.masks = {0xf800, 0x07e0, 0x001f};
    r.pixelData = codes({0x00, 0xf8, 0x10, 0x00});  // 5-6-5: red 31; blue 16
    loads("16-bit bit fields (5-6-5)", r.build(), 2, 1, {rgb(255, 0, 0), rgb(0, 0, 132)});
  }
  for (int bits : {1, 4, 8}) {
    const int w = 5, h = 3;
    auto expected = grid(w, h, [&](int x, int y) { return bits == 1 ? kFour[fourIndex(x, y) % 2] : fourColour(x, y); });
    loads(std::to_string(bits) + "-bit palette", palettePicture(bits, w, h).build(), w, h, expected);
    loads(std::to_string(bits) + "-bit palette, 12-byte header (3-byte entries)",
          palettePicture(bits, w, h, 12).build(), w, h, expected);
    loads(std::to_string(bits) + "-bit palette, 64-byte header", palettePicture(bits, w, h, 64).build(), w, h,
          expected);
  }
  // Palettes shorter than the bit depth implies: what is there is used, the
  // rest is black.
  auto firstTwo = grid(5, 3, [](int x, int y) { return fourIndex(x, y) < 2 ? fourColour(x, y) : kBlack; });
  loads("colour count 0, two entries before the pixel data",
        with(palettePicture(8, 5, 3), [](BmpRecipe& r) { r.palette.resize(2); }).build(), 5, 3, firstTwo);
  loads("colour count 2, indices beyond it",
        with(palettePicture(8, 5, 3), [](BmpRecipe& r) { r.coloursUsed = 2; }).build(), 5, 3, firstTwo);
  loads("colour count 0, no palette at all",
        with(palettePicture(4, 5, 3), [](BmpRecipe& r) { r.palette.clear(); }).build(), 5, 3,
        std::vector<ColourValue>(15, kBlack));
  loads("colour count beyond 2^bits", with(palettePicture(8, 5, 3), [](BmpRecipe& r) { r.coloursUsed = 100000; }).build(),
        5, 3, grid(5, 3, fourColour));
  loads("gap between palette and pixel data",
        with(palettePicture(8, 5, 3), [](BmpRecipe& r) { r.coloursUsed = 4; r.pixelOffset = 54 + 16 + 100; }).build(),
        5, 3, grid(5, 3, fourColour));

  // Run lengths. Six pixels wide, two rows; grey palettes.
  auto rle8 = [](Bytes data, int w = 6, int h = 2) { return runLengthBmp(8, w, h, std::move(data)).build(); };
  const ColourValue g40 = grey(40), g90 = grey(90), O = kBlack;
  loads("8-bit runs and literals", rle8(codes({3, 40, 0, 3, 50, 60, 70, 0, 0, 0, 6, 90, 0, 1})), 6, 2,
        {g90, g90, g90, g90, g90, g90, g40, g40, g40, grey(50), grey(60), grey(70)});
  loads("a jump skips pixels", rle8(codes({2, 40, 0, 2, 3, 1, 1, 90, 0, 1})), 6, 2,
        {O, O, O, O, O, g90, g40, g40, O, O, O, O});
  loads("rows ended early", rle8(codes({2, 40, 0, 0, 1, 90, 0, 0})), 6, 2,
        {g90, O, O, O, O, O, g40, g40, O, O, O, O});
  loads("picture ended early", rle8(codes({2, 40, 0, 1})), 6, 2, {O, O, O, O, O, O, g40, g40, O, O, O, O});
  loads("a jump beyond the top row ends the picture", rle8(codes({1, 40, 0, 2, 0, 9})), 6, 2,
        {O, O, O, O, O, O, g40, O, O, O, O, O});
  loads("a jump beyond the right edge drops what follows on the row",
        rle8(codes({1, 40, 0, 2, 200, 0, 3, 90, 0, 0, 6, 90, 0, 1})), 6, 2,
        {g90, g90, g90, g90, g90, g90, g40, O, O, O, O, O});
  loads("a run longer than the row is cut at its end", rle8(codes({255, 40, 0, 0, 200, 90, 0, 1})), 6, 2,
        {g90, g90, g90, g90, g90, g90, g40, g40, g40, g40, g40, g40});
  loads("a literal longer than the row is cut at its end",
        rle8(codes({0, 8, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 6, 90, 0, 1})), 6, 2,
        {g90, g90, g90, g90, g90, g90, grey(1), grey(2), grey(3), grey(4), grey(5), grey(6)});
  // As a widely used image tool writes them: every row also encodes its
  // padding up to four pixels, in runs of one.
  loads("rows that encode their padding",
        rle8(codes({1, 10, 1, 0, 1, 0, 1, 0, 0, 0, 1, 20, 1, 0, 1, 0, 1, 0, 0, 0, 0, 1}), 1, 2), 1, 2,
        {grey(20), grey(10)});
  loads("4-bit runs take nibbles in turn, odd literals padded",
        runLengthBmp(4, 6, 2, codes({5, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 1})).build(), 6, 2,
        {grey(3), grey(4), grey(5), grey(6), grey(7), O, grey(1), grey(2), grey(1), grey(2), grey(1), O});
  {
    auto noPalette = runLengthBmp(8, 6, 2, codes({6, 40, 0, 0, 6, 90, 0, 1}));
    noPalette.palette.clear();
    noPalette.coloursUsed = 0;
    loads("run lengths with no palette in the file", noPalette.build(), 6, 2, std::vector<ColourValue>(12, O));
  }

  // Cut-off run-length data, and data that goes on for ever.
  refused("run-length data stops inside a literal", rle8(codes({0, 5, 1, 2})));
  refused("run-length data stops after the first row", rle8(codes({6, 40, 0, 0})));
  refused("run-length data stops inside a jump", rle8(codes({6, 40, 0, 2, 1})));
  refused("run-length data stops inside a code", rle8(codes({6})));
  refused("no run-length data", rle8({}));
  refused("run-length data without an end, runs only", rle8(codes({6, 40, 6, 40, 6, 40})));
  {
    Bytes idle;
    for (int i = 0; i < 400; ++i) idle.insert(idle.end(), {0, 2, 0, 0});
    idle.insert(idle.end(), {0, 1});
    refused("idle jumps far beyond any sound encoding", rle8(idle, 1, 1));
  }
  refused("run lengths stored top-down", with(runLengthBmp(8, 6, 2, codes({0, 1})), [](BmpRecipe& r) { r.height = -2; }).build());

  // Headers.
  refused("empty file", {});
  refused("file header only", Bytes(good.begin(), good.begin() + 14));
  refused("info header cut short", Bytes(good.begin(), good.begin() + 30));
  refused("wrong magic", with(sound24(), [](BmpRecipe& r) { r.magic[1] = 'A'; }).build());
  for (std::uint32_t size : {0u, 11u, 20u, 41u, 200u, 0xffffffffu})
    refused("info header size " + std::to_string(size), patched(sound24(), [&](Bytes& b) { put32(b, 14, size); }));
  refused("info header longer than the file", Bytes(good.begin(), good.begin() + 40));
  const std::pair<const char*, std::int32_t> sizes[] = {
      {"zero width", 0},        {"negative width", -3},   {"width INT_MIN", INT_MIN},
      {"width INT_MAX", INT_MAX}, {"width 16385", 16385}};
  for (auto [what, w] : sizes) refused(what, patched(sound24(), [w = w](Bytes& b) { put32(b, 18, static_cast<std::uint32_t>(w)); }));
  for (std::int32_t h : {0, INT_MIN, -16385, 16385, INT_MAX})
    refused("height " + std::to_string(h), patched(sound24(), [&](Bytes& b) { put32(b, 22, static_cast<std::uint32_t>(h)); }));
  refused("16384 x 1025, over the pixel limit",
          patched(sound24(), [](Bytes& b) { put32(b, 18, 16384); put32(b, 22, 1025); }));
  refused("huge 12-byte header, no data", patched(with(sound24(), [](BmpRecipe& r) { r.infoSize = 12; }),
                                                   [](Bytes& b) { put16(b, 18, 0xffff); put16(b, 20, 0xffff); }));
  for (std::uint16_t planes : {0, 2})
    refused("planes " + std::to_string(planes), with(sound24(), [&](BmpRecipe& r) { r.planes = planes; }).build());
  for (std::uint16_t bits : {0, 2, 7, 64})
    refused("bit depth " + std::to_string(bits), with(sound24(), [&](BmpRecipe& r) { r.bits = bits; }).build());
  for (std::uint16_t bits : {16, 32})
    refused(std::to_string(bits) + " bits in a 12-byte header",
            with(masked32(12, {}, true), [&](BmpRecipe& r) { r.bits = bits; }).build());
  const std::tuple<const char*, std::uint16_t, std::uint32_t, std::uint32_t> pairs[] = {
      {"8-bit run lengths of 4-bit pixels", 4, 1, 40},   {"8-bit run lengths of 24-bit pixels", 24, 1, 40},
      {"4-bit run lengths of 8-bit pixels", 8, 2, 40},   {"bit fields of 24-bit pixels", 24, 3, 40},
      {"bit fields of 8-bit pixels", 8, 3, 40},          {"JPEG inside", 24, 4, 40},
      {"PNG inside", 24, 5, 40},                         {"alpha bit fields", 32, 6, 40},
      {"compression 0xffffffff", 24, 0xffffffff, 40},   {"OS/2 Huffman coding", 1, 3, 64},
      {"OS/2 24-bit run lengths", 24, 4, 64}};
  for (auto [what, bits, compression, size] : pairs)
    refused(what, with(sound24(), [&, b = bits, c = compression, s = size](BmpRecipe& r) {
                    r.bits = b;
                    r.compression = c;
                    r.infoSize = s;
                    r.masks = {0xff0000, 0xff00, 0xff};
                  }).build());
  refused("masks after a 40-byte header lie in the pixel data",
          with(masked32(40, {0xff, 0xff00, 0xff0000}), [](BmpRecipe& r) { r.pixelOffset = 54; }).build());
  refused("a mask whose bits are not in one run", masked32(40, {0xff00ff, 0xff00, 0xff0000}).build());
  refused("a 16-bit mask beyond 16 bits", with(masked32(56, {0x1f0000, 0x7e0, 0x1f}), [](BmpRecipe& r) { r.bits = 16; }).build());

  // Pixel offset and pixel data.
  const std::pair<const char*, std::uint32_t> offsets[] = {
      {"pixel offset 0", 0},          {"pixel offset in the file header", 10},
      {"pixel offset in the info header", 40}, {"pixel offset at the end", static_cast<std::uint32_t>(good.size())},
      {"pixel offset beyond the end", 5000},   {"pixel offset 0xffffffff", 0xffffffff}};
  for (auto [what, offset] : offsets) refused(what, patched(sound24(), [o = offset](Bytes& b) { put32(b, 10, o); }));
  refused("pixel data cut short by one byte", Bytes(good.begin(), good.end() - 1));
  refused("pixel offset leaves too little for the rows", patched(sound24(), [](Bytes& b) { put32(b, 10, 58); }));
  refused("palette picture cut short",
          [] { Bytes b = palettePicture(8, 5, 3).build(); b.pop_back(); return b; }());
  return t;
}

TEST(BmpDecoder, EveryCaseHasItsOutcome) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    const auto first = decodeBmp(c.file);
    EXPECT_EQ(first.has_value(), c.outcome.has_value());
    if (!first || !c.outcome) continue;
    EXPECT_EQ(first->width, c.outcome->width);
    EXPECT_EQ(first->height, c.outcome->height);
    EXPECT_EQ(first->pixels.size(), c.outcome->pixels.size());  // else the pixels below go unchecked
    if (first->pixels.size() != c.outcome->pixels.size() || first->width != c.outcome->width) continue;
    for (int y = 0; y < first->height; ++y)
      for (int x = 0; x < first->width; ++x)
        EXPECT_EQ(first->at(x, y), c.outcome->pixels[static_cast<std::size_t>(y * first->width + x)])
            << x << "," << y;
  }
}

// ---------------------------------------------------------- memory and reads

// The width and height a file's header states (0 when it has none).
std::int64_t declaredPixels(const Bytes& file) {
  if (file.size() < 26) return 0;
  auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(file[at] | (file[at + 1] << 8) | (file[at + 2] << 16) |
                                      (static_cast<std::uint32_t>(file[at + 3]) << 24));
  };
  if (u32(14) == 12) return std::int64_t{file[18] | (file[19] << 8)} * (file[20] | (file[21] << 8));
  return std::llabs(std::int64_t{static_cast<std::int32_t>(u32(18))}) *
         std::llabs(std::int64_t{static_cast<std::int32_t>(u32(22))});
}

// Decodes a file twice: refused both times, or the same pixels both times,
// and never more memory than the picture and the decoder's working bytes.
::testing::AssertionResult decodesSteadily(const Bytes& file) {
  std::optional<Picture> first, second;
  std::int64_t peak = 0;
  {
    PeakMeter meter;
    first = decodeBmp(file);
    peak = meter.extra();
  }
  second = decodeBmp(file);
  if (first.has_value() != second.has_value()) return ::testing::AssertionFailure() << "outcome differs";
  const std::int64_t picture = first ? 4LL * first->width * first->height
                                     : 4 * std::min<std::int64_t>(declaredPixels(file), kMaxPicturePixels);
  if (peak > picture + kWorkingBytes)
    return ::testing::AssertionFailure() << "peak " << peak << " bytes for a picture of " << picture;
  // The decoded pixels were allocated while the meter ran; a peak below them
  // means the allocations were not counted, and the bound above proves nothing.
  if (first && peak < 4 * static_cast<std::int64_t>(first->pixels.size()))
    return ::testing::AssertionFailure() << "peak " << peak << " bytes, less than the decoded pixels: not counted";
  if (first && (first->width != second->width || first->height != second->height ||
                first->pixels != second->pixels))
    return ::testing::AssertionFailure() << "pixels differ between loads";
  return ::testing::AssertionSuccess();
}

TEST(BmpDecoder, EveryCaseDecodesTheSameTwiceWithinItsMemory) {
  for (const Case& c : cases()) EXPECT_TRUE(decodesSteadily(c.file)) << c.what;
}

// A 64-byte file (headers and ten bytes of codes) that declares 16384 x 1024
// pixels, the most allowed: it costs the picture itself and no more.
TEST(BmpDecoder, TinyRunLengthFileDeclaringTheLargestPictureCostsOnlyThePicture) {
  BmpRecipe r = runLengthBmp(8, 16384, 1024, codes({3, 1, 0, 0, 0, 2, 4, 5, 0, 1}));
  r.palette.clear();
  r.coloursUsed = 0;
  const Bytes file = r.build();
  ASSERT_EQ(file.size(), 64u);
  PeakMeter meter;
  const auto picture = decodeBmp(file);
  const std::int64_t peak = meter.extra();
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 16384);
  EXPECT_EQ(picture->height, 1024);
  ASSERT_EQ(picture->pixels.size(), std::size_t{16384} * 1024);  // else the count below sees nothing
  ASSERT_GE(peak, 4 * kMaxPicturePixels) << "the picture's allocation was not counted";
  EXPECT_LE(peak, 4 * kMaxPicturePixels + kWorkingBytes);
  std::size_t nonBlack = 0;
  for (std::uint32_t p : picture->pixels) nonBlack += p != 0;
  EXPECT_EQ(nonBlack, 0u);  // no palette in the file: every index is black
}

// Counts the bytes a decode reads, and where.
class CountingSource final : public BmpByteSource {
 public:
  explicit CountingSource(const Bytes& bytes, std::int64_t size) : bytes_(bytes), size_(size) {}
  std::int64_t size() const override { return size_; }
  bool read(std::int64_t offset, std::size_t count, unsigned char* out) override {
    if (offset < 0 || offset + static_cast<std::int64_t>(count) > size_) return false;
    for (std::size_t i = 0; i < count; ++i) {
      const auto at = static_cast<std::size_t>(offset) + i;
      out[i] = at < bytes_.size() ? bytes_[at] : tail_;
    }
    read_ += static_cast<std::int64_t>(count);
    return true;
  }
  std::int64_t bytesRead() const { return read_; }
  unsigned char tail_ = 0;  // the value of every byte past the stored ones

 private:
  const Bytes& bytes_;
  std::int64_t size_;
  std::int64_t read_ = 0;
};

// A 1 x 1 picture whose pixel data lies at the end of a 1 GiB file: the gap
// before it is never read.
TEST(BmpDecoder, ReadsOnlyTheBytesThePictureNeeds) {
  constexpr std::int64_t kSize = std::int64_t{1} << 30;
  Bytes headers = bmp24(1, 1, [](int, int) { return kBlack; }).build();
  headers.resize(54);
  put32(headers, 10, static_cast<std::uint32_t>(kSize - 4));
  CountingSource source(headers, kSize);
  source.tail_ = 0x7f;
  PeakMeter meter;
  const auto picture = decodeBmp(source);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->at(0, 0), rgb(0x7f, 0x7f, 0x7f));
  EXPECT_LE(source.bytesRead(), 256);
  ASSERT_GE(meter.extra(), 4) << "the picture's allocation was not counted";
  EXPECT_LE(meter.extra(), kWorkingBytes);
}

// ------------------------------------------------------------------ mutation

// Damages a sound file at random, a few times over, with the faults files
// have in the wild: bytes and header fields set to edge values, bits flipped,
// the file cut short or grown.
Bytes mutated(Bytes file, std::mt19937& random) {
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  const std::size_t fields32[] = {2, 10, 14, 18, 22, 30, 34, 46, 54, 58, 62};
  const std::size_t fields16[] = {18, 20, 22, 24, 26, 28};
  const std::uint32_t edges[] = {0, 1, 2, 3, 4, 8, 12, 16, 24, 32, 40, 52, 54, 56, 64, 108, 124, 255, 256,
                                 1024, 4096, 16384, 16385, 0x7fffffff, 0x80000000, 0xffffffff, 0xfffffffe,
                                 static_cast<std::uint32_t>(file.size()), static_cast<std::uint32_t>(file.size() - 1)};
  const int rounds = 1 + static_cast<int>(pick(3));
  for (int round = 0; round < rounds && !file.empty(); ++round) {
    switch (pick(6)) {
      case 0: {  // a byte, mostly in the headers
        const std::size_t within = pick(4) ? std::min<std::size_t>(file.size(), 160) : file.size();
        file[pick(within)] = static_cast<unsigned char>(random());
        break;
      }
      case 1:
        put32(file, fields32[pick(std::size(fields32))], edges[pick(std::size(edges))]);
        break;
      case 2:
        put16(file, fields16[pick(std::size(fields16))], edges[pick(std::size(edges))]);
        break;
      case 3: {  // a bit
        const std::size_t at = pick(file.size());
        file[at] = static_cast<unsigned char>(file[at] ^ (1u << pick(8)));
        break;
      }
      case 4:  // cut short
        file.resize(pick(file.size()));
        break;
      case 5:  // grown by some random bytes
        for (std::size_t n = pick(64); n > 0; --n) file.push_back(static_cast<unsigned char>(random()));
        break;
    }
  }
  return file;
}

TEST(BmpDecoder, DamagedFilesAreRefusedOrDecodeTheSameEveryTimeWithinTheirMemory) {
  const Bytes seeds[] = {
      bmp24(5, 4, testPixel).build(),
      palettePicture(8, 6, 3).build(),
      palettePicture(4, 5, 2, 12).build(),
      palettePicture(1, 9, 2, 64).build(),
      masked32(56, {0xff00, 0xff0000, 0xff000000}).build(),
      runLengthBmp(8, 6, 4, codes({3, 40, 0, 3, 50, 60, 70, 0, 0, 0, 2, 3, 1, 2, 9, 0, 0, 0, 6, 90, 0, 1})).build(),
      runLengthBmp(4, 7, 3, codes({5, 0x12, 0, 0, 0, 3, 0x34, 0x50, 0, 2, 1, 1, 2, 0x77, 0, 1})).build(),
  };
  std::mt19937 random(20240611);
  constexpr int kPerSeed = 6000;
  int decoded = 0, refused = 0;
  for (const Bytes& seed : seeds) {
    ASSERT_TRUE(decodeBmp(seed).has_value());
    for (int i = 0; i < kPerSeed; ++i) {
      const Bytes file = mutated(seed, random);
      ASSERT_TRUE(decodesSteadily(file)) << "seed file " << (&seed - seeds) << ", mutation " << i;
      (decodeBmp(file) ? decoded : refused) += 1;
    }
  }
  // Both outcomes must be well represented, or the mutations test little.
  EXPECT_GT(decoded, 1000);
  EXPECT_GT(refused, 1000);
  RecordProperty("decoded", decoded);
  RecordProperty("refused", refused);
}

}  // namespace
}  // namespace velmora
