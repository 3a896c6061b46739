// A box over the whole image repaints only what was drawn since the image
// was last all one colour. Whatever drew there, and however, the result must
// be the same as repainting every pixel.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "canvas.h"
#include "flood_fill.h"
#include "gdi.h"

namespace velmora {
namespace {

int pixelsNotOf(const Canvas& c, ColourValue colour) {
  int n = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) n += c.readPixel(x, y) != colour;
  return n;
}

struct Drawing {
  const char* what;
  std::function<void(Canvas&)> draw;
};

Picture solidPicture(int w, int h, ColourValue c) {
  Picture p;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<std::size_t>(w) * h, static_cast<std::uint32_t>(c));
  return p;
}

const Drawing kDrawings[] = {
    {"line", [](Canvas& c) { c.drawLine(3, 4, 50, 31, kOutlineColour); }},
    {"dot at the far corner", [](Canvas& c) { c.drawLine(59, 39, 60, 40, kOutlineColour); }},
    {"box outline", [](Canvas& c) { c.drawBox(10, 10, 20, 30, rgb(1, 2, 3)); }},
    {"part of a box", [](Canvas& c) { c.fillBox(40, 0, 70, 12, rgb(9, 9, 9)); }},
    {"flood fill inside an outline",
     [](Canvas& c) {
       c.drawBox(30, 5, 45, 25, kOutlineColour);
       c.markDirty(0, 0, 0, 0);
       floodFill(c, 35, 10, kOutlineColour, rgb(200, 0, 0));
     }},
    {"flood fill of everything", [](Canvas& c) { floodFill(c, 0, 0, kOutlineColour, rgb(0, 77, 0)); }},
    {"copy of a picture", [](Canvas& c) { c.copyRect(solidPicture(8, 8, rgb(5, 6, 7)), 52, 30, 8, 8, 0, 0); }},
    {"grown", [](Canvas& c) { c.resize(70, 45); }},
    {"background picture", [](Canvas& c) { c.setBackgroundPicture(solidPicture(12, 5, rgb(3, 3, 3))); }},
    {"whole box in another colour", [](Canvas& c) { c.fillBox(0, 0, 1000, 1000, rgb(4, 4, 4)); }},
};

TEST(WholeImageFill, RepaintsEverythingDrawnSinceTheImageWasLastOneColour) {
  for (const Drawing& d : kDrawings) {
    SCOPED_TRACE(d.what);
    Canvas c(60, 40, kBlack);
    c.clearCanvas(kWhite);
    d.draw(c);
    c.drawLine(1, 1, 2, 2, kOutlineColour);  // and a dot after it
    c.fillBox(0, 0, 1000, 1000, kWhite);
    EXPECT_EQ(pixelsNotOf(c, kWhite), 0);
    // Twice in a row, and with drawing in between again.
    d.draw(c);
    c.fillBox(0, 0, 1000, 1000, kWhite);
    EXPECT_EQ(pixelsNotOf(c, kWhite), 0);
  }
}

TEST(WholeImageFill, AClearOrAFullBoxAfterDrawingEndsAllOneColour) {
  for (const Drawing& d : kDrawings) {
    SCOPED_TRACE(d.what);
    Canvas c(60, 40, rgb(0, 0, 9));
    d.draw(c);
    c.setBackgroundPicture(Picture{});  // removes any picture and clears
    c.clearCanvas(kOutlineColour);
    c.clearCanvas(kWhite);
    EXPECT_EQ(pixelsNotOf(c, kWhite), 0);
    d.draw(c);
    c.clearCanvas();
    // A background picture comes back with every clear; anything else goes.
    const Picture& p = c.backgroundPicture();
    EXPECT_EQ(pixelsNotOf(c, kWhite), p.width * p.height) << "a clear must remove what was drawn";
  }
}

TEST(WholeImageFill, ABoxOverPartOfTheImageLeavesTheRestAsItWas) {
  Canvas c(60, 40, kWhite);
  c.drawLine(50, 30, 51, 31, kOutlineColour);
  c.fillBox(0, 0, 40, 40, kWhite);
  EXPECT_EQ(c.readPixel(50, 30), kOutlineColour);
  c.fillBox(0, 0, 59, 39, kWhite);
  EXPECT_EQ(c.readPixel(50, 30), kWhite);
}

TEST(WholeImageFill, OnlyWhatChangedIsReportedForRepainting) {
  Canvas c(600, 500, kWhite);
  c.takeDirty();
  c.drawLine(100, 100, 200, 150, kOutlineColour);
  const PixelRect line = c.takeDirty();
  ASSERT_FALSE(line.empty()) << "the line reported nothing to compare with";
  c.fillBox(0, 0, 1000, 1000, kWhite);
  const PixelRect d = c.takeDirty();
  EXPECT_EQ(d.x, line.x);
  EXPECT_EQ(d.y, line.y);
  EXPECT_EQ(d.width, line.width);
  EXPECT_EQ(d.height, line.height);
}

}  // namespace
}  // namespace velmora
