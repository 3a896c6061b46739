#include "toolkit.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "canvas_view.h"

namespace velmora {

// ---------------------------------------------------------------- event pump

void processEvents() {
  CanvasView::flushAll();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// ------------------------------------------------------------------ pictures

namespace {

constexpr qint64 kFileHeaderSize = 14;     // "BM", file size, reserved, pixel offset
constexpr qint64 kLargestInfoHeader = 124;  // the version 5 info header

std::uint32_t readU32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<std::uint32_t>(u[3]) << 24);
}
std::uint16_t readU16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint16_t>(u[0] | (u[1] << 8));
}

// What the headers of a BMP file say, once they have been found sound.
struct BmpLayout {
  int width = 0;
  int height = 0;             // rows, always positive (top-down files too)
  qint64 pixelOffset = 0;     // where the pixel data starts in the file
  int runLengthBits = 0;      // 8 or 4 for run-length pixel data, 0 otherwise
  qint64 bytesNeeded = 0;     // file bytes the decoder may read: headers, palette, pixel data
};

// Checks the headers at the start of a BMP file of fileSize bytes; head holds
// at least the first min(fileSize, 14 + 124) bytes. Nothing is allocated.
//  1. The magic "BM", and an info header of a known size inside the file.
//  2. Width and height above 0 and within the limits, one plane, a known
//     bit depth with a compression that suits it.
//  3. The pixel data starts after the headers and, for uncompressed data,
//     ends inside the file; run-length data must at least start inside it
//     (pictureFromBmpBytes then follows it to its end-of-picture mark).
// Trap: every size product is taken in 64 bits, and the height of a
// top-down file is negative (INT_MIN has no positive counterpart).
std::optional<BmpLayout> checkBmpHeaders(const char* head, qint64 headSize, qint64 fileSize) {
  if (headSize < kFileHeaderSize + 4 || headSize > fileSize) return std::nullopt;
  if (head[0] != 'B' || head[1] != 'M') return std::nullopt;
  const qint64 pixelOffset = readU32(head + 10);
  const qint64 infoSize = readU32(head + 14);
  if (infoSize != 12 && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 &&
      infoSize != 124)
    return std::nullopt;
  if (kFileHeaderSize + infoSize > headSize) return std::nullopt;

  qint64 width = 0, height = 0;
  int planes = 0, bits = 0;
  std::uint32_t compression = 0;
  if (infoSize == 12) {
    width = readU16(head + 18);
    height = readU16(head + 20);
    planes = readU16(head + 22);
    bits = readU16(head + 24);
  } else {
    width = static_cast<std::int32_t>(readU32(head + 18));
    height = static_cast<std::int32_t>(readU32(head + 22));
    planes = readU16(head + 26);
    bits = readU16(head + 28);
    compression = readU32(head + 30);
  }
  if (height < 0) height = -height;
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      width * height > kMaxPicturePixels)
    return std::nullopt;
  if (planes != 1) return std::nullopt;

  const bool rle = compression == 1 || compression == 2;
  switch (compression) {
    case 0:  // uncompressed
      if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return std::nullopt;
      break;
    case 1:  // 8-bit run lengths
      if (bits != 8) return std::nullopt;
      break;
    case 2:  // 4-bit run lengths
      if (bits != 4) return std::nullopt;
      break;
    case 3:  // bit fields
      if (bits != 16 && bits != 32) return std::nullopt;
      break;
    default:
      return std::nullopt;
  }

  if (pixelOffset < kFileHeaderSize + infoSize || pixelOffset >= fileSize) return std::nullopt;
  BmpLayout layout;
  layout.width = static_cast<int>(width);
  layout.height = static_cast<int>(height);
  layout.pixelOffset = pixelOffset;
  if (rle) layout.runLengthBits = bits;
  if (rle) {
    // Worst case: every pixel a run of one (two bytes), an end of line per
    // row and the end of the picture.
    const qint64 most = pixelOffset + 2 * width * height + 2 * height + 2;
    layout.bytesNeeded = std::min(fileSize, most);
  } else {
    const qint64 rowBytes = ((width * bits + 31) / 32) * 4;
    layout.bytesNeeded = pixelOffset + rowBytes * height;
    if (layout.bytesNeeded > fileSize) return std::nullopt;
  }
  return layout;
}

// Whether run-length pixel data, from offset to the end of data, reaches the
// end of the picture: its end-of-picture mark, or the end of its last row.
// Data that runs out before that comes from a cut-off file (the decoder
// would fill the missing rows with whatever it likes).
//  Codes come in byte pairs (n, v): n > 0 is a run of n pixels of v; n = 0
//  is an escape: v = 0 ends a row, 1 ends the picture, 2 jumps by the next
//  two bytes (right, rows), 3 or more starts v literal pixels padded to
//  whole 16-bit words.
bool runLengthDataComplete(const char* data, qint64 size, const BmpLayout& layout) {
  const auto* u = reinterpret_cast<const unsigned char*>(data);
  qint64 at = layout.pixelOffset;
  qint64 row = 0;
  while (at + 2 <= size) {
    const int n = u[at];
    const int v = u[at + 1];
    at += 2;
    if (n > 0) continue;
    if (v == 0) {
      if (++row >= layout.height) return true;
    } else if (v == 1) {
      return true;
    } else if (v == 2) {
      if (at + 2 > size) return false;
      row += u[at + 1];
      at += 2;
      if (row >= layout.height) return true;
    } else {
      const qint64 literalBytes = layout.runLengthBits == 8 ? v : (v + 1) / 2;
      at += (literalBytes + 1) / 2 * 2;
    }
  }
  return false;
}

Picture pictureFromImage(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  Picture picture;
  picture.width = image.width();
  picture.height = image.height();
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    std::uint32_t* out = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
    for (int x = 0; x < picture.width; ++x)
      out[x] = static_cast<std::uint32_t>(rgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
  }
  return picture;
}

}  // namespace

std::optional<Picture> pictureFromBmpBytes(const QByteArray& bytes) {
  const auto layout = checkBmpHeaders(bytes.constData(), bytes.size(), bytes.size());
  if (!layout) return std::nullopt;
  if (layout->runLengthBits != 0 &&
      !runLengthDataComplete(bytes.constData(), layout->bytesNeeded, *layout))
    return std::nullopt;
  QImage image;
  if (!image.loadFromData(
          QByteArrayView(bytes.constData(), static_cast<qsizetype>(layout->bytesNeeded)), "BMP"))
    return std::nullopt;
  if (image.isNull() || image.width() != layout->width || image.height() != layout->height)
    return std::nullopt;
  return pictureFromImage(image);
}

std::optional<Picture> loadPicture(const std::string& bareName) {
  if (bareName.empty()) return std::nullopt;
  QFile file(QString::fromStdString(bareName));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const qint64 fileSize = file.size();
  const QByteArray head = file.read(std::min(fileSize, kFileHeaderSize + kLargestInfoHeader));
  const auto layout = checkBmpHeaders(head.constData(), head.size(), fileSize);
  if (!layout) return std::nullopt;
  file.seek(0);
  const QByteArray bytes = file.read(layout->bytesNeeded);
  if (bytes.size() != layout->bytesNeeded) return std::nullopt;
  return pictureFromBmpBytes(bytes);
}

std::optional<Picture> loadResourcePicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return pictureFromBmpBytes(file.readAll());
}

// --------------------------------------------------------------- end program

namespace {
std::function<void()>& endProgramHook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

void setEndProgramHookForTesting(std::function<void()> hook) { endProgramHook() = std::move(hook); }

void endProgram() {
  if (endProgramHook()) {
    endProgramHook()();
    return;
  }
  std::_Exit(0);
}

}  // namespace velmora
