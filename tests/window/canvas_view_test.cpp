// The widgets that show canvases: exact colours on the screen, repaint of
// what was drawn, resizing that keeps the image, picture boxes at fractional
// positions, and mouse presses on the window's own surface.
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "canvas_view.h"
#include "toolkit.h"

namespace velmora {
namespace {

// Reads the widget's rendered pixels, so the result is what the screen shows, not what the canvas
// holds.
ColourValue shownAt(QWidget* widget, int x, int y) {
  const QColor c = widget->grab().toImage().pixelColor(x, y);
  return rgb(c.red(), c.green(), c.blue());
}

TEST(ScreenImage, ColourValuesBecomeScreenColoursExactly) {
  Canvas canvas(4, 3, kBlack);
  // A raw value of 1 sits beside rgb-built and named colours; each of the six must come back
  // unchanged.
  const ColourValue colours[] = {1, rgb(10, 20, 30), rgb(255, 0, 0), rgb(0, 0, 255), kWhite,
                                 kLightGrey};
  // Pixel i lies at column i % 4, row i / 4: i = 5 gives (1, 1). Equal corners paint exactly one
  // pixel, so fillBox corners are inclusive.
  for (int i = 0; i < 6; ++i) canvas.fillBox(i % 4, i / 4, i % 4, i / 4, colours[i]);
  const QImage image = screenImage(canvas, QRect(0, 0, 4, 3));
  ASSERT_EQ(image.size(), QSize(4, 3));
  for (int i = 0; i < 6; ++i) {
    const QColor c = image.pixelColor(i % 4, i / 4);
    EXPECT_EQ(rgb(c.red(), c.green(), c.blue()), colours[i]) << i;
  }
  // A rectangle reaching beyond the canvas is clipped to it.
  EXPECT_EQ(screenImage(canvas, QRect(2, 1, 10, 10)).size(), QSize(2, 2));
  // A rectangle wholly outside the 4x3 canvas yields a null image rather than an empty-sized one.
  EXPECT_TRUE(screenImage(canvas, QRect(5, 5, 2, 2)).isNull());
}

// Counts the paint events of a widget and what they covered.
class PaintRecorder : public QObject {
 public:
  // Returning false lets each event reach the widget. Paint regions are united, so painted holds
  // all that was repainted since the filter was installed.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

// True when taking region away from rect leaves nothing, that is, every pixel of rect was painted.
bool covers(const QRegion& region, const QRect& rect) {
  return QRegion(rect).subtracted(region).isEmpty();
}

class ClientAreaView : public ::testing::Test {
 protected:
  // Waits for the window to be exposed and drains pending events, so each test starts from a
  // shown, painted client area.
  void SetUp() override {
    area_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area_));
    QApplication::processEvents();
  }
  ClientArea area_;
};

TEST_F(ClientAreaView, StartsAtTheDesignSizeInBlack) {
  EXPECT_EQ(area_.size(), QSize(592, 552));
  EXPECT_EQ(area_.canvas().width(), 592);
  EXPECT_EQ(area_.canvas().height(), 552);
  EXPECT_EQ(area_.canvas().backgroundColour(), kBlack);
  EXPECT_EQ(shownAt(&area_, 300, 300), kBlack);
}

TEST_F(ClientAreaView, ProcessEventsRepaintsWhatWasDrawnAndLittleElse) {
  // Without this wait the first full paint would land in the recorder, and the check that not the
  // whole area was repainted would fail.
  QTest::qWait(50);  // the first full paint after showing is done
  PaintRecorder recorder;
  area_.installEventFilter(&recorder);
  // Inclusive corners: 100..109 and 50..59 are the 10x10 rectangle checked below.
  area_.canvas().fillBox(100, 50, 109, 59, rgb(12, 34, 56));
  // Unqualified, so this is the toolkit's processEvents, not QApplication's static one.
  processEvents();
  EXPECT_TRUE(covers(recorder.painted, QRect(100, 50, 10, 10)));
  EXPECT_FALSE(covers(recorder.painted, QRect(0, 0, 592, 552)));
  EXPECT_EQ(shownAt(&area_, 104, 54), rgb(12, 34, 56));
  // Column 110 is just past the right edge 109, so it keeps the black background.
  EXPECT_EQ(shownAt(&area_, 110, 54), kBlack);
}

// A handler that draws and returns to the application's loop, not to the
// event pump, is shown once the loop is about to sleep.
TEST_F(ClientAreaView, TheApplicationLoopShowsWhatWasDrawnBeforeItSleeps) {
  QTest::qWait(50);
  PaintRecorder recorder;
  area_.installEventFilter(&recorder);
  area_.canvas().fillBox(200, 100, 209, 109, rgb(90, 80, 70));
  QEventLoop loop;
  QTimer::singleShot(50, &loop, &QEventLoop::quit);
  // A plain 50 ms nested loop with no call to the toolkit's processEvents, so any repaint here
  // comes from the loop itself.
  loop.exec();
  EXPECT_TRUE(covers(recorder.painted, QRect(200, 100, 10, 10)));
  EXPECT_EQ(shownAt(&area_, 204, 104), rgb(90, 80, 70));
}

TEST_F(ClientAreaView, ResizingKeepsTheImage) {
  area_.canvas().fillBox(5, 5, 5, 5, rgb(1, 2, 3));
  // The pixel at (5, 5) must survive both the shrink to 300x200 and the growth to 700x600.
  area_.resize(300, 200);
  QApplication::processEvents();
  EXPECT_EQ(area_.canvas().width(), 300);
  EXPECT_EQ(area_.canvas().height(), 200);
  EXPECT_EQ(area_.canvas().readPixel(5, 5), rgb(1, 2, 3));
  area_.resize(700, 600);
  QApplication::processEvents();
  EXPECT_EQ(area_.canvas().width(), 700);
  EXPECT_EQ(area_.canvas().readPixel(5, 5), rgb(1, 2, 3));
  // (650, 580) lies outside both earlier sizes, so its black comes from the new area's background.
  EXPECT_EQ(area_.canvas().readPixel(650, 580), kBlack);
  EXPECT_EQ(shownAt(&area_, 650, 580), kBlack);
}

TEST_F(ClientAreaView, PressOnTheSurfaceRaisesMouseDownWithButtonShiftAndPosition) {
  std::vector<std::tuple<int, int, float, float>> presses;
  // Records button, shift, x and y for each press that reaches the window's own surface.
  area_.setMouseDownHandler(
      [&](int button, int shift, float x, float y) { presses.emplace_back(button, shift, x, y); });
  // The label takes Label6's design rectangle and the box covers 300..349; presses on either must
  // raise no mouse-down.
  auto* label = new QLabel("notice", &area_);
  label->setGeometry(8, 16, 177, 137);
  label->show();
  auto* box = new PictureBox(&area_, 300, 300, 50, 50);
  box->show();

  QTest::mouseClick(area_.windowHandle(), Qt::LeftButton, {}, QPoint(400, 100));
  QTest::mouseClick(area_.windowHandle(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier,
                    QPoint(20, 500));
  QTest::mouseClick(area_.windowHandle(), Qt::MiddleButton, Qt::AltModifier, QPoint(590, 0));
  QTest::mouseClick(area_.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));    // on the label
  QTest::mouseClick(area_.windowHandle(), Qt::LeftButton, {}, QPoint(320, 320));  // on the box
  // Left is 1, right 2 and middle 4; Shift is 1, Control 2 and Alt 4, so Shift+Control gives 3.
  // The presses on the label and the box add nothing.
  const std::vector<std::tuple<int, int, float, float>> expected = {
      {1, 0, 400.f, 100.f}, {2, 3, 20.f, 500.f}, {4, 4, 590.f, 0.f}};
  EXPECT_EQ(presses, expected);

  label->hide();  // a hidden control takes no input: the press is the window's
  QTest::mouseClick(area_.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
  // The fourth entry is the press at (50, 50), which now reaches the window.
  EXPECT_EQ(presses.size(), 4u);
}

TEST(PictureBoxView, FractionalPlaceIsShownAtTheNearestPixel) {
  QWidget parent;
  parent.resize(400, 400);
  // The box starts at Picture1's design rectangle inside a 400x400 parent.
  PictureBox box(&parent, 208, 88, 201, 161);
  EXPECT_EQ(box.geometry(), QRect(208, 88, 201, 161));
  const struct {
    float left, top, width, height;
    QRect shown;
  } cases[] = {
      {10.4f, 20.6f, 102.f, 102.f, {10, 21, 102, 102}},
      {10.5f, 11.5f, 101.5f, 102.5f, {10, 12, 102, 102}},  // halves go to the even pixel
      {-3.3f, -0.6f, 0.f, 1.f, {-3, -1, 0, 1}},
      {246.f, 226.f, 102.f, 102.f, {246, 226, 102, 102}},
  };
  // Each case sets all four values. The geometry holds them rounded while the getters return the
  // floats unchanged, e.g. 10.4 and 20.6 show at 10 and 21.
  for (const auto& c : cases) {
    box.setLeft(c.left);
    box.setTop(c.top);
    box.setBoxWidth(c.width);
    box.setBoxHeight(c.height);
    EXPECT_EQ(box.geometry(), c.shown) << c.left << " " << c.top;
    EXPECT_EQ(box.left(), c.left);
    EXPECT_EQ(box.top(), c.top);
    EXPECT_EQ(box.boxWidth(), c.width);
    EXPECT_EQ(box.boxHeight(), c.height);
    // The canvas follows the rounded size, not the float.
    EXPECT_EQ(box.canvas().width(), c.shown.width());
    EXPECT_EQ(box.canvas().height(), c.shown.height());
  }
}

TEST(PictureBoxView, ResizingKeepsTheImageAndNewAreaTakesTheBackground) {
  QWidget parent;
  PictureBox box(&parent, 0, 0, 201, 161, kBlack);
  // Corners 0..101 inclusive fill 102x102 pixels, so (101, 101) is still inside after the box
  // shrinks to 102x102.
  box.canvas().fillBox(0, 0, 101, 101, rgb(9, 9, 9));
  box.setBoxWidth(102);
  box.setBoxHeight(102);
  EXPECT_EQ(box.canvas().readPixel(101, 101), rgb(9, 9, 9));
  box.setBoxWidth(150);
  // Column 120 lies in the width added back, which reads as the box's black background.
  EXPECT_EQ(box.canvas().readPixel(120, 50), kBlack);
}

TEST(PictureBoxView, PictureIsShownUnscaledAndKeptWhole) {
  QWidget parent;
  parent.resize(300, 300);
  // A 4x3 box, smaller than the 6x5 picture it will get.
  PictureBox box(&parent, 10, 10, 4, 3, kLightGrey);
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  Picture picture;
  picture.width = 6;
  picture.height = 5;
  // Pixel i gets rgb(i, 2i, 3i), so every pixel differs and a shifted copy would be caught.
  for (int i = 0; i < 30; ++i) picture.pixels.push_back(static_cast<std::uint32_t>(rgb(i, 2 * i, 3 * i)));
  box.setPicture(picture);
  EXPECT_EQ(box.picture().width, 6);  // larger than the box, kept whole
  EXPECT_EQ(box.picture().pixels, picture.pixels);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(box.canvas().readPixel(x, y), picture.at(x, y));
      EXPECT_EQ(shownAt(&box, x, y), picture.at(x, y));
    }
  // A larger box shows the rest of it, and background beyond it.
  box.setBoxWidth(8);
  // After widening to 8 columns the picture is set again, so columns 0..5 show it and 6..7 show
  // the light grey background.
  box.setPicture(box.picture());
  EXPECT_EQ(box.canvas().readPixel(5, 2), picture.at(5, 2));
  EXPECT_EQ(box.canvas().readPixel(7, 2), kLightGrey);

  // Another box can take this box's picture, as the notice viewer does.
  PictureBox viewer(&parent, 100, 100, 20, 20, kBlack);
  // A 20x20 viewer holds the whole 6x5 picture; (6, 4) lies just right of it.
  viewer.setPicture(box.picture());
  EXPECT_EQ(viewer.canvas().readPixel(5, 4), picture.at(5, 4));
  EXPECT_EQ(viewer.canvas().readPixel(6, 4), kBlack);

  // An empty picture leaves the box in its background colour.
  box.setPicture(emptyPicture());
  EXPECT_TRUE(box.picture().empty());
  EXPECT_EQ(box.canvas().readPixel(0, 0), kLightGrey);
}

TEST(PictureBoxView, BackgroundColourClearsTheBox) {
  QWidget parent;
  PictureBox box(&parent, 0, 0, 10, 10, kBlack);
  box.canvas().fillBox(2, 2, 3, 3, kWhite);
  // Setting the background repaints the whole canvas, wiping out the white square.
  box.setBackgroundColour(rgb(0, 0, 255));
  EXPECT_EQ(box.backgroundColour(), rgb(0, 0, 255));
  EXPECT_EQ(box.canvas().readPixel(2, 2), rgb(0, 0, 255));
}

TEST(PictureBoxView, ProcessEventsRepaintsWhatWasCopiedIntoTheBox) {
  QWidget parent;
  parent.resize(300, 300);
  PictureBox box(&parent, 50, 50, 102, 102, kBlack);
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  QApplication::processEvents();
  PaintRecorder recorder;
  box.installEventFilter(&recorder);
  Picture square;
  square.width = square.height = 10;
  square.pixels.assign(100, static_cast<std::uint32_t>(rgb(200, 100, 50)));
  // The recorded repaint is then checked at (1, 1) with size 10x10, where the square is to land.
  ASSERT_TRUE(box.canvas().copyRect(square, 1, 1, 10, 10, 0, 0));
  processEvents();
  EXPECT_TRUE(covers(recorder.painted, QRect(1, 1, 10, 10)));
  EXPECT_EQ(shownAt(&box, 5, 5), rgb(200, 100, 50));
}

}  // namespace
}  // namespace velmora
