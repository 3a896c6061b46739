/*
 * Tests the brush and device-context calls the generator paints through: CreateSolidBrush,
 * SelectObject, FloodFill, DeleteObject and lastFillChangedPixels. Each canvas owns its own device
 * context, which starts with a white stock brush. The fixture draws a box outline and records the
 * live brush count, and TearDown checks that the count has come back to it. A test therefore has
 * to run the calls in order: create, select, fill, select the previous brush back, then delete.
 * DeleteObject refuses a brush that is still selected in any device context, a stock brush, and
 * any unknown or already deleted handle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "canvas.h"
#include "gdi.h"

namespace velmora {
namespace {

// The fill colour for these tests, unlike both the white background and the outline colour.
constexpr ColourValue kGreen = rgb(0, 255, 0);

// A canvas with a closed box outline in colour 1, its inside white.
class GdiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The outline spans 2..12, so the enclosed white region is 3..11 on both axes, nine pixels a
    // side.
    canvas_.drawBox(2, 2, 12, 12, kOutlineColour);
    // Taken after the canvas is built, so any brush alive before the test body runs is part of the
    // baseline and not reported as a leak.
    startBrushes_ = liveBrushCount();
  }
  // This holds only if each test deletes every brush it created.
  void TearDown() override { EXPECT_EQ(liveBrushCount(), startBrushes_) << "a brush leaked"; }

  Canvas canvas_{20, 20, kWhite};
  std::size_t startBrushes_ = 0;
};

TEST_F(GdiTest, FillProtocolPaintsWithTheSelectedBrushAndRestoresTheDeviceContext) {
  const HDC dc = canvas_.deviceContext();
  const HBRUSH brush = CreateSolidBrush(kGreen);
  ASSERT_NE(brush, 0u);
  EXPECT_EQ(liveBrushCount(), startBrushes_ + 1);
  // The returned handle is the white stock brush, and it is kept so the context can be put back.
  const HGDIOBJ previous = SelectObject(dc, brush);
  ASSERT_NE(previous, 0u);
  // Fills outward from (5, 5) until it meets the outline colour; a nonzero result means the fill
  // ran.
  EXPECT_NE(FloodFill(dc, 5, 5, kOutlineColour), 0);
  EXPECT_EQ(canvas_.readPixel(5, 5), kGreen);
  EXPECT_EQ(canvas_.readPixel(11, 11), kGreen);
  EXPECT_EQ(canvas_.readPixel(0, 0), kWhite);  // outside the outline
  // The 3..11 interior gives 9 × 9 = 81 changed pixels.
  EXPECT_EQ(lastFillChangedPixels(dc), 9u * 9u);

  // Selecting back must come before DeleteObject, which refuses a brush still selected.
  EXPECT_EQ(SelectObject(dc, previous), brush);
  EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(GdiTest, ADeviceContextStartsWithAWhiteStockBrush) {
  const HDC dc = canvas_.deviceContext();
  canvas_.fillBox(5, 5, 6, 6, kGreen);
  FloodFill(dc, 5, 5, kOutlineColour);
  EXPECT_EQ(canvas_.readPixel(5, 5), kWhite);
  // Only the 2×2 green patch at 5..6 differs from the white brush, so 4 pixels change, not 81.
  EXPECT_EQ(lastFillChangedPixels(dc), 4u);
}

TEST_F(GdiTest, RepeatingAFillReportsNoChangeSoACallerCanStop) {
  const HDC dc = canvas_.deviceContext();
  const HBRUSH brush = CreateSolidBrush(kGreen);
  const HGDIOBJ previous = SelectObject(dc, brush);
  FloodFill(dc, 5, 5, kOutlineColour);
  EXPECT_GT(lastFillChangedPixels(dc), 0u);
  FloodFill(dc, 5, 5, kOutlineColour);
  // Refilling the same region changes nothing, and this zero is what a repeating caller stops on.
  EXPECT_EQ(lastFillChangedPixels(dc), 0u);
  // A seed on the border is refused and changes nothing either.
  EXPECT_EQ(FloodFill(dc, 2, 2, kOutlineColour), 0);
  EXPECT_EQ(lastFillChangedPixels(dc), 0u);
  // A seed outside the canvas is refused as well.
  EXPECT_EQ(FloodFill(dc, -1, 5, kOutlineColour), 0);
  SelectObject(dc, previous);
  DeleteObject(brush);
}

TEST_F(GdiTest, UnknownAndDeletedHandlesAreRefused) {
  const HDC dc = canvas_.deviceContext();
  const HBRUSH brush = CreateSolidBrush(kGreen);
  ASSERT_TRUE(DeleteObject(brush));
  // Deleting the same handle a second time fails.
  EXPECT_FALSE(DeleteObject(brush));           // twice
  EXPECT_EQ(SelectObject(dc, brush), 0u);      // deleted brush
  EXPECT_EQ(SelectObject(dc, 0), 0u);
  EXPECT_EQ(SelectObject(dc, 0xdeadbeef), 0u);
  EXPECT_EQ(SelectObject(0xdeadbeef, dc), 0u);  // unknown device context
  EXPECT_FALSE(DeleteObject(0));
  EXPECT_FALSE(DeleteObject(0xdeadbeef));
  // DeleteObject applies only to brushes.
  EXPECT_FALSE(DeleteObject(dc));               // a device context is not a brush
  EXPECT_EQ(FloodFill(0xdeadbeef, 5, 5, kOutlineColour), 0);
  EXPECT_EQ(lastFillChangedPixels(0xdeadbeef), 0u);
  // None of that changed the selection: fills still use the stock white brush.
  canvas_.fillBox(5, 5, 5, 5, kGreen);
  FloodFill(dc, 5, 5, kOutlineColour);
  EXPECT_EQ(canvas_.readPixel(5, 5), kWhite);
  // A new brush does not take over the handle of a deleted one.
  const HBRUSH next = CreateSolidBrush(kGreen);
  // Handles are not reused, so a stale handle can never reach a new brush.
  EXPECT_NE(next, brush);
  EXPECT_TRUE(DeleteObject(next));
}

TEST_F(GdiTest, StockAndSelectedBrushesCannotBeDeleted) {
  const HDC dc = canvas_.deviceContext();
  Canvas other(4, 4, kWhite);
  const HBRUSH brush = CreateSolidBrush(kGreen);
  const HGDIOBJ stock = SelectObject(dc, brush);
  // The stock brush cannot be deleted, even once it is no longer selected.
  EXPECT_FALSE(DeleteObject(stock));
  EXPECT_FALSE(DeleteObject(brush));  // selected in dc

  // Selected in two device contexts: deletable only when out of both.
  const HGDIOBJ otherStock = SelectObject(other.deviceContext(), brush);
  // Both canvases start with the same stock brush handle.
  EXPECT_EQ(otherStock, stock);
  SelectObject(dc, stock);
  EXPECT_FALSE(DeleteObject(brush));
  SelectObject(other.deviceContext(), otherStock);
  EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(GdiTest, SelectingTheSameBrushTwiceNeedsOnlyOneSelectBack) {
  const HDC dc = canvas_.deviceContext();
  const HBRUSH brush = CreateSolidBrush(kGreen);
  const HGDIOBJ stock = SelectObject(dc, brush);
  // Reselecting the selected brush returns that brush, so putting the stock brush back once is
  // enough.
  EXPECT_EQ(SelectObject(dc, brush), brush);
  SelectObject(dc, stock);
  EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(GdiTest, AGoneCanvasReleasesItsSelectionAndItsHandleIsRefused) {
  const HBRUSH brush = CreateSolidBrush(kGreen);
  HDC gone = 0;
  {
    Canvas temporary(8, 8, kWhite);
    gone = temporary.deviceContext();
    SelectObject(gone, brush);
    EXPECT_FALSE(DeleteObject(brush));
  }
  // Destroying the canvas released its selection and made its handle unknown.
  EXPECT_EQ(FloodFill(gone, 1, 1, kOutlineColour), 0);
  EXPECT_EQ(SelectObject(gone, brush), 0u);
  EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(GdiTest, EveryCanvasHasItsOwnDeviceContext) {
  Canvas a(4, 4, kWhite), b(4, 4, kWhite);
  EXPECT_NE(a.deviceContext(), 0u);
  EXPECT_NE(a.deviceContext(), b.deviceContext());
  const HBRUSH brush = CreateSolidBrush(kGreen);
  const HGDIOBJ previous = SelectObject(a.deviceContext(), brush);
  FloodFill(a.deviceContext(), 0, 0, kOutlineColour);
  FloodFill(b.deviceContext(), 0, 0, kOutlineColour);
  EXPECT_EQ(a.readPixel(0, 0), kGreen);
  EXPECT_EQ(b.readPixel(0, 0), kWhite);  // b still has the white stock brush
  // Canvas a has no outline colour, so the fill covers all 4 × 4 = 16 pixels.
  EXPECT_EQ(lastFillChangedPixels(a.deviceContext()), 16u);
  EXPECT_EQ(lastFillChangedPixels(b.deviceContext()), 0u);
  SelectObject(a.deviceContext(), previous);
  DeleteObject(brush);
}

TEST_F(GdiTest, ManyProtocolRoundsLeaveNoBrushBehind) {
  const HDC dc = canvas_.deviceContext();
  // Many full rounds, each deleting its brush, must never reach the brush cap.
  for (int i = 0; i < 5000; ++i) {
    const HBRUSH brush = CreateSolidBrush(rgb(i & 0xff, 3, 7));
    const HGDIOBJ previous = SelectObject(dc, brush);
    FloodFill(dc, 5, 5, kOutlineColour);
    SelectObject(dc, previous);
    ASSERT_TRUE(DeleteObject(brush)) << i;
  }
}

// The loop runs until creation returns 0, and the 2^21 bound stops the test if no cap exists.
TEST_F(GdiTest, ALeakingCallerIsCappedInsteadOfExhaustingMemory) {
  std::vector<HBRUSH> made;
  for (;;) {
    const HBRUSH b = CreateSolidBrush(kGreen);
    if (b == 0) break;
    made.push_back(b);
    ASSERT_LT(made.size(), std::size_t{1} << 21) << "no cap";
  }
  // The cap counts every live brush, including the ones alive before the test.
  EXPECT_EQ(made.size() + startBrushes_, kMaxLiveBrushes);
  ASSERT_TRUE(DeleteObject(made.back()));
  made.pop_back();
  // Deleting one brush frees exactly one slot.
  const HBRUSH again = CreateSolidBrush(kGreen);  // room again after a release
  EXPECT_NE(again, 0u);
  made.push_back(again);
  for (HBRUSH b : made) ASSERT_TRUE(DeleteObject(b));
}

}  // namespace
}  // namespace velmora
