// Pictures from BMP files in the working directory, from bytes in memory and
// from the program's resources; anything that is not a regular file is
// refused without waiting.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <functional>

#include "bmp_builder.h"
#include "picture_loading.h"

namespace velmora {
namespace {

using testing::Bytes;
using testing::bmp24;

QByteArray qbytes(const Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// An 8-bit run-length BMP whose palette entry i is the grey (i, i, i),
// followed by the given pixel codes.
QByteArray bmpRle8(int width, int height, std::initializer_list<int> codes) {
  Bytes data;
  for (int code : codes) data.push_back(static_cast<unsigned char>(code));
  return qbytes(testing::runLengthBmp(8, width, height, data).build());
}

ColourValue grey(int i) { return rgb(i, i, i); }

ColourValue testPixel(int x, int y) { return rgb(10 + 40 * x, 200 - 60 * y, (x * 7 + y * 13) & 0xff); }

// Runs each test in a fresh working directory, as the program reads bare
// names from its working directory.
class LoadPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
  }
  void TearDown() override { QDir::setCurrent(previous_); }
  static void write(const char* name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // A valid header whose fields at the given offsets are replaced.
  static QByteArray patched(QByteArray bytes, std::initializer_list<std::pair<int, std::int32_t>> fields) {
    for (auto [at, value] : fields)
      for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    return bytes;
  }

 private:
  QTemporaryDir dir_;
  QString previous_;
};

TEST_F(LoadPicture, ValidFilesGiveExactPixels) {
  for (bool topDown : {false, true}) {
    SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
    write("example3.bmp", qbytes(bmp24(3, 2, testPixel, topDown).build()));  // 9-byte rows, padded to 12
    const auto picture = loadPicture("example3.bmp");
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->width, 3);
    ASSERT_EQ(picture->height, 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(picture->at(x, y), testPixel(x, y)) << x << "," << y;
  }
}

TEST_F(LoadPicture, BuiltInPictureLoadsFromAFileToo) {
  const auto builtIn = loadResourcePicture(":/pictures/example7.bmp");
  ASSERT_TRUE(builtIn.has_value());
  QFile::copy(":/pictures/example7.bmp", "example7.bmp");
  const auto fromFile = loadPicture("example7.bmp");
  ASSERT_TRUE(fromFile.has_value());
  EXPECT_EQ(fromFile->width, 203);
  EXPECT_EQ(fromFile->height, 201);
  EXPECT_EQ(fromFile->pixels, builtIn->pixels);
}

TEST_F(LoadPicture, UnsoundFilesFail) {
  const QByteArray good = qbytes(bmp24(5, 4, testPixel).build());
  QByteArray wideWithData = qbytes(bmp24(20000, 1, [](int, int) { return kWhite; }).build());
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty file", QByteArray()},
      {"not a picture", QByteArray("just some text, not a picture at all, long enough to read")},
      {"wrong magic", patched(good, {}).replace(0, 2, "BN")},
      {"headers only", good.left(54)},
      {"pixel data cut short", good.left(good.size() - 1)},
      {"file header cut short", good.left(10)},
      {"zero width", patched(good, {{18, 0}})},
      {"zero height", patched(good, {{22, 0}})},
      {"height INT_MIN", patched(good, {{22, INT_MIN}})},
      {"absurd width, no data", patched(good, {{18, 1000000000}})},
      {"absurd height, no data", patched(good, {{22, 2000000000}})},
      {"too many pixels, no data", patched(good, {{18, 16384}, {22, 16384}})},
      {"wider than the limit, with all its data", wideWithData},
      {"unknown info header size", patched(good, {{14, 41}})},
      {"odd bit depth", patched(good, {{28, 7}})},
      {"embedded JPEG", patched(good, {{30, 4}})},
      {"pixel data beyond the end", patched(good, {{10, 5000}})},
      {"pixel data inside the headers", patched(good, {{10, 20}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write("example5.bmp", c.bytes);
    EXPECT_FALSE(loadPicture("example5.bmp").has_value());
    EXPECT_FALSE(pictureFromBmpBytes(c.bytes).has_value());
  }
  EXPECT_TRUE(pictureFromBmpBytes(good).has_value());  // the base of the cases is sound
}

// Run-length data is followed to its end: a file cut off before the end of
// the picture fails instead of showing made-up rows.
TEST_F(LoadPicture, RunLengthFilesLoadWholeAndFailWhenCutShort) {
  const struct {
    const char* what;
    QByteArray bytes;
    bool loads;
  } cases[] = {
      // Bottom row: a run of 3 of grey 40 and a literal 50, 60, 70 (padded);
      // top row: a run of 6 of grey 90.
      {"rows and end mark",
       bmpRle8(6, 2, {3, 40, 0, 3, 50, 60, 70, 0, 0, 0, 6, 90, 0, 0, 0, 1}), true},
      {"every row ended, no end mark", bmpRle8(6, 2, {3, 40, 0, 3, 50, 60, 70, 0, 0, 0, 6, 90, 0, 0}),
       true},
      {"cut after the first row", bmpRle8(6, 2, {3, 40, 0, 3, 50, 60, 70, 0, 0, 0}), false},
      {"cut inside a literal run", bmpRle8(6, 2, {3, 40, 0, 3, 50}), false},
      {"cut inside a jump", bmpRle8(6, 2, {6, 40, 0, 0, 0, 2, 1}), false},
      {"a single byte of data", bmpRle8(6, 2, {4}), false},
      {"no data at all", bmpRle8(6, 2, {}), false},
      // A few bytes that would decode to a 4100 x 4100 picture (over 64 MB):
      // refused before anything is allocated.
      {"tiny file, huge picture", bmpRle8(4100, 4100, {0, 1}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write("example4.bmp", c.bytes);
    const auto picture = loadPicture("example4.bmp");
    EXPECT_EQ(picture.has_value(), c.loads);
    EXPECT_EQ(pictureFromBmpBytes(c.bytes).has_value(), c.loads);
    if (!picture) continue;
    ASSERT_EQ(picture->width, 6);
    ASSERT_EQ(picture->height, 2);
    const ColourValue bottom[] = {grey(40), grey(40), grey(40), grey(50), grey(60), grey(70)};
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(picture->at(x, 1), bottom[x]) << x;
      EXPECT_EQ(picture->at(x, 0), grey(90)) << x;
    }
  }
}

TEST_F(LoadPicture, MissingFileOrDirectoryFails) {
  EXPECT_FALSE(loadPicture("example2.bmp").has_value());
  EXPECT_FALSE(loadPicture("").has_value());
  QDir().mkdir("example6.bmp");
  EXPECT_FALSE(loadPicture("example6.bmp").has_value());
}

// A named pipe with no writer would hold a plain open() for ever; a device
// never ends. Each is refused at once, on this thread (a hang fails the
// test by its time limit).
TEST_F(LoadPicture, AnythingButARegularFileIsRefusedWithoutWaiting) {
  const struct {
    const char* what;
    std::function<bool(const char*)> make;
  } cases[] = {
      {"named pipe", [](const char* name) { return ::mkfifo(name, 0600) == 0; }},
      {"endless device", [](const char* name) { return ::symlink("/dev/zero", name) == 0; }},
      {"empty device", [](const char* name) { return ::symlink("/dev/null", name) == 0; }},
      {"directory", [](const char* name) { return QDir().mkdir(name); }},
      {"socket",
       [](const char* name) {
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         std::strncpy(address.sun_path, name, sizeof address.sun_path - 1);
         const bool bound = ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
         ::close(s);  // the socket file stays
         return bound;
       }},
  };
  int k = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "example" + std::to_string(k++) + ".bmp";
    ASSERT_TRUE(c.make(name.c_str()));
    PictureLoadReport report;
    EXPECT_FALSE(loadPicture(name, &report).has_value());
    EXPECT_EQ(report.bytesRead, 0);
  }
}

// A 1 x 1 picture whose pixel data lies at the end of a 64 MiB sparse file:
// only the headers and the one pixel's row are read, not the gap before it.
TEST_F(LoadPicture, PixelDataFarIntoTheFileReadsOnlyWhatThePictureNeeds) {
  constexpr std::int64_t kFileSize = std::int64_t{64} << 20;
  const ColourValue colour = rgb(12, 34, 56);
  const Bytes whole = bmp24(1, 1, [&](int, int) { return colour; }).build();  // 54 + 4 bytes
  Bytes headers(whole.begin(), whole.begin() + 54);
  const auto offset = static_cast<std::uint32_t>(kFileSize - 4);
  for (int i = 0; i < 4; ++i) headers[10 + i] = static_cast<unsigned char>(offset >> (8 * i));

  const int fd = ::open("example3.bmp", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, headers.data(), headers.size()), 54);
  ASSERT_EQ(::ftruncate(fd, kFileSize), 0);
  ASSERT_EQ(::pwrite(fd, whole.data() + 54, 4, offset), 4);
  ::close(fd);

  PictureLoadReport report;
  const auto picture = loadPicture("example3.bmp", &report);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 1);
  EXPECT_EQ(picture->height, 1);
  EXPECT_EQ(picture->at(0, 0), colour);
  EXPECT_GT(report.bytesRead, 0);
  EXPECT_LE(report.bytesRead, 256);  // the headers and the one row, not 64 MiB
}

// Pixels that run-length codes skip are black, on every load of the file.
TEST_F(LoadPicture, SkippedRunLengthPixelsAreBlackOnEveryLoad) {
  // Bottom row: a run of 2 of grey 40, a jump of 3 right and 1 up, a run of
  // 1 of grey 90, then the end of the picture.
  write("example4.bmp", bmpRle8(6, 2, {2, 40, 0, 2, 3, 1, 1, 90, 0, 1}));
  const ColourValue expected[2][6] = {{0, 0, 0, 0, 0, grey(90)},
                                      {grey(40), grey(40), 0, 0, 0, 0}};
  for (int load = 0; load < 3; ++load) {
    const auto picture = loadPicture("example4.bmp");
    ASSERT_TRUE(picture.has_value());
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 6; ++x) EXPECT_EQ(picture->at(x, y), expected[y][x]) << x << "," << y;
  }
}

}  // namespace
}  // namespace velmora
