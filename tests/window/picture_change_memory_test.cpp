// The memory of the intro's change of picture with the largest pictures the
// decoder takes: a change holds the old picture and the new one, never a
// third copy. Allocations in this test program are counted
// (counted_allocations.h), so a test can measure the peak a change reached;
// that is why it is a program of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "bmp_decoder.h"
#include "counted_allocations.h"
#include "handlers_fixture.h"

namespace velmora::testing {
namespace {

// The largest picture the decoder takes with equal sides: 4096 x 4096, all
// of its 16 Mi pixels, 64 MiB decoded. Run lengths of one grey keep each
// file at about 150 KB.
constexpr int kSide = 4096;
static_assert(std::int64_t{kSide} * kSide == kMaxPicturePixels);
constexpr int greyOf(int k) { return 30 * k; }  // the grey of example<k>.bmp

std::int64_t pictureBytes(const Picture& picture) { return 4 * std::int64_t{picture.width} * picture.height; }

// What a change may allocate besides the new picture: the decoder's working
// bytes (a chunk of file data and its tables, within the 68 KB its own test
// allows), the file name and the file source, and the allocator's rounding
// of the 64 MiB block up to whole pages; about 68 KB in all. Qt allocates
// nothing here: no event is processed during the change.
constexpr std::int64_t kSlackBytes = 128 << 10;

class PictureChangeMemoryTest : public HandlersFixture {
 protected:
  void SetUp() override {
    for (int k = 2; k <= 7; ++k)
      files.write(QString("example%1.bmp").arg(k), solidRunLengthBmp(kSide, kSide, greyOf(k)).build());
    HandlersFixture::SetUp();
  }

  // True when the window's background picture and its whole image are the
  // grey of example<k>.bmp.
  ::testing::AssertionResult shows(int k) {
    const ColourValue grey = rgb(greyOf(k), greyOf(k), greyOf(k));
    const Picture& picture = window->canvasImage().backgroundPicture();
    if (picture.width != kSide || picture.height != kSide)
      return ::testing::AssertionFailure() << "picture of " << picture.width << " x " << picture.height;
    const auto isGrey = [grey](std::uint32_t v) { return static_cast<ColourValue>(v & kColourMask) == grey; };
    if (!std::all_of(picture.pixels.begin(), picture.pixels.end(), isGrey))
      return ::testing::AssertionFailure() << "the picture is not all its grey";
    const Canvas& c = window->canvasImage();
    if (!std::all_of(c.pixels(), c.pixels() + std::size_t{1} * c.width() * c.height(), isGrey))
      return ::testing::AssertionFailure() << "the image is not all the picture's grey";
    return ::testing::AssertionSuccess();
  }

  WorkingDirectory files;  // example2.bmp ... example7.bmp, each 4096 x 4096
};

struct Change {
  const char* what;
  float draw;  // the random number that picks the file
  int file;    // example<file>.bmp
  std::function<void(Velmorad&)> run;
};

// Every change, from the start picture to the first pick and then from one
// large picture to the next, holds at its peak no more than the picture
// before it, the new one and the slack, above what the program held besides
// the picture before it. A copy of the new picture on its way into the
// canvas would add another 64 MiB.
TEST_F(PictureChangeMemoryTest, AChangeHoldsOnlyTheOldAndTheNewPicture) {
  const auto tick = [](Velmorad& w) { w.pickIntroExample(); };
  const Change changes[] = {
      {"first pick", 0.2f, 2, [](Velmorad& w) { w.startupBeforeIntro(); }},
      {"intro tick", 0.3f, 3, tick},
      {"intro tick", 0.45f, 4, tick},
      {"intro tick", 0.6f, 5, tick},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(::testing::Message() << c.what << " to example" << c.file);
    random.push(c.draw);
    const std::int64_t previous = pictureBytes(window->canvasImage().backgroundPicture());
    std::int64_t peak = 0;
    {
      PeakMeter meter;  // counts from what is held now, the picture before included
      c.run(*window);
      peak = previous + meter.extra();
    }
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(window->exampleShown[c.file], 1);
    EXPECT_TRUE(shows(c.file));
    const std::int64_t next = pictureBytes(window->canvasImage().backgroundPicture());
    // A change allocates the new picture at least; a smaller peak means the
    // allocations went uncounted, and the bound below would hold for nothing.
    ASSERT_GE(peak - previous, next) << "allocations were not counted: peak " << peak << " bytes";
    EXPECT_LE(peak, previous + next + kSlackBytes)
        << "peak " << peak << " bytes; pictures of " << previous << " and " << next << " bytes";
  }
}

}  // namespace
}  // namespace velmora::testing
