// Pictures from BMP files: example files named by a bare name in the working
// directory, BMP bytes in memory, and pictures built into the program. The
// decoding and its size limits are those of bmp_decoder.h.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

#include "bmp_decoder.h"
#include "picture.h"

class QByteArray;

namespace velmora {

// What a load from a file cost.
struct PictureLoadReport {
  std::int64_t bytesRead = 0;  // file bytes read: headers, palette and pixel data only
};

// The picture of a BMP file, named by a bare name taken from the working
// directory. A missing, empty, truncated or non-BMP file gives nullopt, and
// so does anything that is not a regular file (a pipe, a device, a
// directory), at once and without waiting for it. Only the bytes the picture
// needs are read; report, if given, tells how many.
std::optional<Picture> loadPicture(const std::string& bareName, PictureLoadReport* report = nullptr);
// The same checks and decoding for BMP bytes already in memory.
std::optional<Picture> pictureFromBmpBytes(const QByteArray& bytes);
// A BMP picture built into the program (a Qt resource path such as
// ":/pictures/example7.bmp").
std::optional<Picture> loadResourcePicture(const QString& path);

}  // namespace velmora
