// Toolkit services: the event pump, pictures from BMP files and the end of
// the program.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "timer.h"
#include "toolkit.h"

namespace velmora {
namespace {

// ---------------------------------------------------------------- event pump

TEST(ProcessEvents, DispatchesWhatIsPendingAndReturnsWithoutWaiting) {
  // A queued call and a timer whose first tick is a second away are both set up before the pump
  // runs, so the pump must run the first and skip the second.
  bool posted = false;
  QMetaObject::invokeMethod(qApp, [&] { posted = true; }, Qt::QueuedConnection);
  int ticks = 0;
  Timer slow;
  slow.setTickHandler([&] { ++ticks; });
  slow.setInterval(1000);
  slow.setEnabled(true);

  QElapsedTimer clock;
  clock.start();
  // Half a second is far below the timer's interval, so a pump that waited for that tick would
  // fail the time check.
  processEvents();
  EXPECT_TRUE(posted);
  EXPECT_EQ(ticks, 0);
  EXPECT_LT(clock.elapsed(), 500);  // far below the pending timer's second
}

TEST(ProcessEvents, RunsNestedInsideAHandler) {
  int inner = 0;
  bool outerDone = false;
  // The outer queued call posts an inner one and pumps again from inside itself; outerDone is true
  // only if the nested pump ran the inner call before the outer call finished.
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        QMetaObject::invokeMethod(qApp, [&] { ++inner; }, Qt::QueuedConnection);
        processEvents();  // the inner event runs here, before the outer one ends
        outerDone = inner == 1;
      },
      Qt::QueuedConnection);
  processEvents();
  EXPECT_TRUE(outerDone);
}

// ------------------------------------------------------------------ pictures

// A 24-bit BMP, bottom-up unless topDown, rows padded to four bytes.
QByteArray bmp24(int width, int height, const std::function<ColourValue(int, int)>& pixel,
                 bool topDown = false) {
  // Each row is rounded up to a multiple of four bytes, e.g. width 3 gives 9 bytes and (9 + 3) / 4
  // * 4 = 12; 54 is the 14-byte file header plus the 40-byte info header.
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  QByteArray data(54 + rowBytes * height, '\0');
  // Header fields are little-endian, lowest byte first.
  auto put32 = [&](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) data[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
  };
  auto put16 = [&](int at, std::uint16_t v) {
    data[at] = static_cast<char>(v & 0xff);
    data[at + 1] = static_cast<char>(v >> 8);
  };
  data[0] = 'B';
  data[1] = 'M';
  // Standard header offsets: 2 file size, 10 start of pixel data, 14 info header size, 18 width,
  // 22 height, 26 planes, 28 bits per pixel, 34 size of the pixel data.
  put32(2, static_cast<std::uint32_t>(data.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  // A negative height marks top-down rows; the cast stores its two's complement.
  put32(22, static_cast<std::uint32_t>(topDown ? -height : height));
  put16(26, 1);
  put16(28, 24);
  put32(34, static_cast<std::uint32_t>(rowBytes * height));
  for (int y = 0; y < height; ++y) {
    // Bottom-up files store picture row y at file row height - 1 - y, so with height 2 row 0 is
    // written second.
    const int row = topDown ? y : height - 1 - y;
    for (int x = 0; x < width; ++x) {
      const ColourValue c = pixel(x, y);
      const int at = 54 + row * rowBytes + x * 3;
      // Each pixel is stored as blue, green, red.
      data[at] = static_cast<char>(blueOf(c));
      data[at + 1] = static_cast<char>(greenOf(c));
      data[at + 2] = static_cast<char>(redOf(c));
    }
  }
  return data;
}

// An 8-bit run-length BMP whose palette entry i is the grey (i, i, i),
// followed by the given pixel codes.
QByteArray bmpRle8(int width, int height, std::initializer_list<int> codes) {
  // 1024 bytes hold 256 palette entries of four bytes each; the pixel data starts right after
  // them.
  QByteArray data(54 + 1024, '\0');
  auto put32 = [&](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) data[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
  };
  data[0] = 'B';
  data[1] = 'M';
  put32(10, 54 + 1024);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  data[26] = 1;   // planes
  data[28] = 8;   // bits per pixel
  // Offset 30 is the compression field; 1 selects 8-bit run lengths.
  data[30] = 1;   // 8-bit run lengths
  put32(46, 256);  // colours in the palette
  for (int i = 0; i < 256; ++i)
    for (int c = 0; c < 3; ++c) data[54 + 4 * i + c] = static_cast<char>(i);
  for (int code : codes) data.append(static_cast<char>(code));
  // The file size is written last, once the codes have been appended.
  put32(2, static_cast<std::uint32_t>(data.size()));
  return data;
}

ColourValue grey(int i) { return rgb(i, i, i); }

// Every position of the small test pictures gets its own colour, e.g. (1, 1) gives rgb(50, 140,
// 20).
ColourValue testPixel(int x, int y) { return rgb(10 + 40 * x, 200 - 60 * y, (x * 7 + y * 13) & 0xff); }

// Runs each test in a fresh working directory, as the program reads bare
// names from its working directory.
class LoadPicture : public ::testing::Test {
 protected:
  // Bare file names then resolve inside the temporary directory; TearDown restores the previous
  // directory before the temporary one is removed.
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
    // Each value overwrites four bytes at its offset, lowest byte first; an empty list returns the
    // bytes unchanged.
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
    // The same pixels are written in both row orders, so both must decode to the same picture.
    write("example3.bmp", bmp24(3, 2, testPixel, topDown));  // 9-byte rows, padded to 12
    const auto picture = loadPicture("example3.bmp");
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->width, 3);
    ASSERT_EQ(picture->height, 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(picture->at(x, y), testPixel(x, y)) << x << "," << y;
  }
}

TEST_F(LoadPicture, BuiltInPictureLoadsFromAFileToo) {
  // The built-in picture and a file copy of it must load to the same 203 x 201 pixels.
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
  const QByteArray good = bmp24(5, 4, testPixel);
  // This file has every byte of its pixel data, so it can only fail on its width.
  QByteArray wideWithData = bmp24(20000, 1, [](int, int) { return kWhite; });
  // Most cases alter one field of the sound 5 x 4 file: 16384 x 16384 is 268435456 pixels behind
  // headers with almost no data, a height of INT_MIN cannot be negated in an int, and an offset of
  // 20 points inside the 54 bytes of headers.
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
  // Each case must fail both when read from a file and when parsed from bytes.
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
  // In the codes, a count and a value give a run; 0 then n of 3 or more gives n literal bytes
  // padded to an even length; 0, 0 ends a row; 0, 1 ends the picture; 0, 2 is a jump that needs
  // two more bytes, which is why 0, 2, 1 is cut short.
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
    // Only the cases that load have their pixels checked.
    if (!picture) continue;
    ASSERT_EQ(picture->width, 6);
    ASSERT_EQ(picture->height, 2);
    // Run-length rows are bottom-up, so the first row of codes is picture row 1 of 2.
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
  // A directory carrying a picture's name must fail like a missing file.
  QDir().mkdir("example6.bmp");
  EXPECT_FALSE(loadPicture("example6.bmp").has_value());
}

// --------------------------------------------------------------- end program

TEST(EndProgram, HookIsCalledInsteadOfEndingAndReturns) {
  int calls = 0;
  // The hook is cleared again afterwards because it holds a reference to a local counter.
  setEndProgramHookForTesting([&] { ++calls; });
  endProgram();
  endProgram();
  setEndProgramHookForTesting(nullptr);
  EXPECT_EQ(calls, 2);
}

// The message contains "ran", the word the first death test looks for.
void reportExitHandler() { std::fputs("exit handler ran\n", stderr); }

TEST(EndProgramDeathTest, EndsTheProcessAtOnceWithoutExitHandlers) {
  // The threadsafe style runs the death test in a freshly started process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The atexit handler is registered inside the child; exit code 0 with no "ran" in the output
  // means the process ended without running exit handlers.
  EXPECT_EXIT(
      {
        std::atexit(reportExitHandler);
        endProgram();
        std::fputs("returned from endProgram\n", stderr);
      },
      ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("ran")));
  // Had endProgram returned, the child would print "returned" and exit with code 3, so code 0 and
  // no "returned" show that it ended inside the call.
  EXPECT_EXIT(
      {
        endProgram();
        std::fputs("returned from endProgram\n", stderr);
        std::_Exit(3);
      },
      ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("returned")));
}

}  // namespace
}  // namespace velmora
