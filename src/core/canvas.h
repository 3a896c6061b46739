// Canvas: one persistent pixel image of a drawing surface (the window's client
// area, or a picture box). Every pixel holds an exact colour value: a read
// returns the very value last drawn, filled or copied there.
//
// Coordinates are reals in pixels, origin top-left, y downwards. One rule
// maps a real coordinate to a pixel for every draw and read: the value is
// taken as a 32-bit float and rounded to the nearest whole number, a half to
// the even neighbour (toPixel). Flood-fill seeds are rounded by the same rule,
// so a fill seeded at a real point starts at the pixel a read there returns.
//
// Drawing outside the image is clipped, whatever the coordinates (huge,
// infinite); a draw with a NaN coordinate draws nothing. A read outside
// returns kNoPixel (-1). Only the low 24 bits of a colour are stored, so
// pictures with an alpha byte come in as plain colour values.
// The canvas knows nothing of any toolkit: the window copies its dirty
// rectangle to the screen.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "colour.h"
#include "gdi.h"
#include "picture.h"

namespace velmora {

// The pixel a real coordinate names: round half to even of its 32-bit float.
// Values beyond +-2^30 are held there; NaN gives INT_MIN. Both lie outside
// every image.
int toPixel(double v);

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

// The far corner of the boxes that erase, border or black out the whole
// drawing: (1000, 1000), reaching the canvas's own far edge where the canvas
// is larger, so that no strip of a large window is left out of them.
class Canvas;
double wholeBoxRight(const Canvas& canvas);
double wholeBoxBottom(const Canvas& canvas);

class Canvas {
 public:
  // Every canvas is at most kMaxSide pixels a side and kMaxPixels pixels in
  // all (256 MiB): twice the sides of the largest screens, and room for any
  // window on them. A larger size, asked for at construction or by a resize,
  // is clamped to the limits; negative sizes count as 0.
  static constexpr int kMaxSide = 16384;
  static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;
  // The size a request for width x height gets.
  static std::pair<int, int> clampedSize(int width, int height);

  Canvas(int width, int height, ColourValue background = kBlack);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // New size in pixels, clamped to the limits. The content is kept; new
  // area gets the background colour (or, see keepHiddenPixels, what it held
  // before). If the memory for the new size cannot be had, the canvas keeps
  // its old size and image.
  void resize(int width, int height);
  // From now on a shrink keeps the pixels it hides and a later growth shows
  // them again; area that the canvas never covered before gets the colour
  // uncovered, whatever the background colour is by then. Drawing and reads
  // still see only the current size. Pixels hidden while the largest extent
  // the canvas has had would pass kMaxPixels are dropped.
  void keepHiddenPixels(ColourValue uncovered);
  int width() const { return width_; }
  int height() const { return height_; }
  float innerWidth() const { return static_cast<float>(width_); }
  float innerHeight() const { return static_cast<float>(height_); }

  // A line from (x1, y1) towards (x2, y2): it starts at the start's pixel and
  // runs over the rounded difference of the end points; the end pixel is not
  // drawn. So (x, y)-(x + 1, y + 1) sets exactly the pixel readPixel(x, y) reads.
  void drawLine(double x1, double y1, double x2, double y2, ColourValue colour);
  // Closed outline of the box whose opposite corners are given; both corners'
  // rows and columns are part of it. The interior is untouched.
  void drawBox(double x1, double y1, double x2, double y2, ColourValue colour);
  // The whole box, corners included.
  void fillBox(double x1, double y1, double x2, double y2, ColourValue colour);
  ColourValue readPixel(double x, double y) const;

  // Sets the background colour (when given) and clears the whole image to
  // it, then paints the background picture again at the top-left.
  void clearCanvas();
  void clearCanvas(ColourValue background);
  ColourValue backgroundColour() const { return background_; }

  // Shown unscaled at the top-left corner as part of the persistent image:
  // setting a picture clears the image to the background colour and paints
  // the picture; the empty picture removes it (the image is cleared). A
  // picture whose pixel block is shorter than its size says counts as the
  // empty picture. The rvalue form takes the pixel block over instead of
  // copying it, so a large picture is not held twice on its way in. The
  // shared form holds the very picture given, so that several canvases show
  // one picture without a copy each.
  void setBackgroundPicture(const Picture& picture);
  void setBackgroundPicture(Picture&& picture);
  void setBackgroundPicture(std::shared_ptr<const Picture> picture);
  // The picture (the empty picture when there is none); the reference holds
  // until the next picture is set.
  const Picture& backgroundPicture() const;
  // The same picture, to be set on another canvas; null when there is none.
  const std::shared_ptr<const Picture>& sharedBackgroundPicture() const { return picture_; }

  // Handle for the GDI-style calls (gdi.h), which act on this same image.
  HDC deviceContext() const { return dc_; }

  // A picture of the current image.
  Picture snapshotImage() const;

  // 1:1 copy of the w x h rectangle at (sx, sy) of source to (dx, dy) here.
  // The parts that fall outside the source or this image are skipped.
  // Returns false (copying nothing) for a negative size or an empty source.
  bool copyRect(const Picture& source, int dx, int dy, int w, int h, int sx, int sy);
  // The same, straight from another canvas's image (as from its snapshot,
  // without copying the whole image first).
  bool copyRect(const Canvas& source, int dx, int dy, int w, int h, int sx, int sy);

  // Raw access, row by row, stride width().
  std::uint32_t* pixels() { return pixels_.data(); }
  const std::uint32_t* pixels() const { return pixels_.data(); }

  // The union of everything changed since the last call; empties it.
  PixelRect takeDirty();
  // Every change to the pixels is reported here, also by code that writes
  // through pixels() (the flood fill).
  void markDirty(int x, int y, int w, int h);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  ColourValue background_ = kBlack;
  std::shared_ptr<const Picture> picture_;  // null when there is none; never an unusable one
  HDC dc_ = 0;
  PixelRect dirty_;
  // While uniform_ is set, every pixel outside drawn_ holds uniformValue_: a
  // box over the whole image in that colour (a restart of the drawing, a
  // clear) then repaints only drawn_ instead of the whole image.
  bool uniform_ = false;
  std::uint32_t uniformValue_ = 0;
  PixelRect drawn_;

  // Hidden pixels (keepHiddenPixels): kept_ holds the image over the
  // largest extent keptWidth_ x keptHeight_ as it was at the last resize,
  // and is empty while the current size is that extent (nothing is hidden).
  // Drawing never touches it; a resize copies the image into it and takes
  // the new image out of it.
  bool keepHidden_ = false;
  std::uint32_t uncovered_ = 0;
  int keptWidth_ = 0;
  int keptHeight_ = 0;
  std::vector<std::uint32_t> kept_;

  // The two ways of a resize to a clamped size; both allocate before they
  // change anything, so a failed allocation leaves the canvas as it was.
  void resizeFilled(int width, int height, std::uint32_t fill);
  void resizeKeepingHidden(int width, int height);
  bool copyPixels(const std::uint32_t* sourcePixels, int sourceWidth, int sourceHeight, int dx, int dy, int w,
                  int h, int sx, int sy);
  // Fills the pixel rectangle left..right x top..bottom (inclusive, in any
  // range) clipped to the image.
  void fillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                std::uint32_t value);
};

}  // namespace velmora
