/*
 * Tests the capture step, which copies the finished square into `Picture1`, for both `makeshape`
 * and `makeshape2` through a bool test parameter. `Picture1` is sized 102 x 102, height first, and
 * holds the 100-pixel square inside a one-pixel margin of box background. In screen-saver mode the
 * whole canvas is then blacked out, but the box is not. `StuckBoxHost` ignores the size calls, and
 * the test using it shows that an empty box picture ends the program before the black-out.
 */
#include "shape_capture.h"

#include <gtest/gtest.h>

#include "headless_host.h"
#include "shape_generator.h"

namespace velmora {
namespace {

using testing::HeadlessHost;
using testing::kBoxBackground;

// A parameter of true runs `makeshape2`; false runs `makeshape`.
struct Capture : ::testing::TestWithParam<bool> {
  void makeShape(HeadlessHost& host, WindowState& state) {
    ShapeGenerator generator(state, host);
    GetParam() ? generator.makeshape2() : generator.makeshape();
  }
};

TEST_P(Capture, Picture1HoldsTheSquareWithAOnePixelMargin) {
  HeadlessHost host(592, 552);  // centre (296, 276)
  host.scripted().fallBackTo(8);
  WindowState state;
  state.tcolor = 1;
  makeShape(host, state);
  Canvas& box = host.picture1();
  Canvas& canvas = host.canvas();
  EXPECT_EQ(host.picture1Sizes, "hw") << "height first, then width";
  ASSERT_EQ(box.width(), 102);
  ASSERT_EQ(box.height(), 102);
  // The centre is (296, 276), so box (1, 1) is canvas (247, 227) and box (100, 100) is canvas
  // (346, 326). The square spans from centre - 49 to centre + 50.
  EXPECT_EQ(box.readPixel(1, 1), canvas.readPixel(296 - 49, 276 - 49));
  EXPECT_EQ(box.readPixel(100, 100), canvas.readPixel(296 + 50, 276 + 50));
  for (int y = 1; y <= 100; ++y)
    for (int x = 1; x <= 100; ++x) ASSERT_EQ(box.readPixel(x, y), canvas.readPixel(246 + x, 226 + y)) << x << "," << y;
  for (int i = 0; i <= 101; ++i) {
    EXPECT_EQ(box.readPixel(0, i), kBoxBackground);
    EXPECT_EQ(box.readPixel(i, 0), kBoxBackground);
    EXPECT_EQ(box.readPixel(101, i), kBoxBackground);
    EXPECT_EQ(box.readPixel(i, 101), kBoxBackground);
  }
  // The copy is the box's picture: a clear brings it back.
  const Picture before = box.snapshotImage();
  // The clear restores the copy, so the copy is the box's stored picture and not only pixels drawn
  // on it.
  box.clearCanvas();
  EXPECT_EQ(box.snapshotImage().pixels, before.pixels);
  EXPECT_EQ(state.centerf, 0);
}

TEST_P(Capture, ScreenSaverModeBlacksOutTheCanvasButNotTheBox) {
  // The same random sequence in both modes gives the same shape.
  Picture shapes[2];
  // The 1920 x 1080 canvas is wider than 1000 pixels, and the sampled grid checks that the
  // black-out still reaches its far edges.
  for (int ssmode = 0; ssmode < 2; ++ssmode) {
    HeadlessHost host(1920, 1080);  // centre (960, 540)
    host.scripted().fallBackTo(12);
    WindowState state;
    state.tcolor = 0;
    state.ssmode = ssmode;
    makeShape(host, state);
    shapes[ssmode] = host.picture1().snapshotImage();
    Canvas& canvas = host.canvas();
    if (ssmode == 1) {
      EXPECT_EQ(canvas.readPixel(960, 540), kOutlineColour);
      EXPECT_EQ(canvas.readPixel(0, 0), kOutlineColour);
      EXPECT_EQ(canvas.readPixel(1000, 1000), kOutlineColour);
      // A canvas larger than 1000 pixels is blacked out to its edges.
      for (int y = 0; y < 1080; y += 5)
        for (int x = 0; x < 1920; x += 5) ASSERT_EQ(canvas.readPixel(x, y), kOutlineColour) << x << "," << y;
    }
  }
  EXPECT_EQ(shapes[0].pixels, shapes[1].pixels);
}

// Names each instance after the generator method it runs.
INSTANTIATE_TEST_SUITE_P(BothVariants, Capture, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "makeshape2" : "makeshape"; });

// A shape box that cannot be given a size: its snapshot holds no picture.
class StuckBoxHost : public HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  // Both setters do nothing, so the box never gets a size and its snapshot holds no picture.
  void setPicture1Height(float) override {}
  void setPicture1Width(float) override {}
};

TEST(CaptureFailure, AnEmptyBoxPictureEndsTheProgramBeforeTheBlackOut) {
  StuckBoxHost host(300, 300);
  host.scripted().fallBackTo(6);
  WindowState state;
  state.tcolor = 0;
  state.ssmode = 1;
  ShapeGenerator generator(state, host);
  generator.makeshape2();
  // The program ends once, `centerf` stays 1, and the canvas is not blacked out: a pixel that is
  // not the outline colour shows the black-out never ran.
  EXPECT_EQ(host.endProgramCalls, 1);
  EXPECT_EQ(state.centerf, 1) << "no step after the failure";
  int coloured = 0;
  for (int y = 100; y <= 200; ++y)
    for (int x = 100; x <= 200; ++x) coloured += host.canvas().readPixel(x, y) != kOutlineColour;
  EXPECT_GT(coloured, 0) << "the canvas was not blacked out";
}

}  // namespace
}  // namespace velmora
