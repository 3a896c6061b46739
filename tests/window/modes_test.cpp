// Display modes: entering Screen-Saver mode (the boxes it raises or clamps,
// Timer1's interval, the centred box and its new direction), the guards of
// both items, leaving it with the paint-back of the last shape, the screen
// saver's tick, the colour menus' effect on the next shape, and resizes
// that keep the picture in both modes.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <set>

#include "handlers_fixture.h"
#include "menu_item.h"
#include "timer.h"

namespace velmora::testing {
namespace {

using Kinds = std::vector<ShapeRecorder::Kind>;

class ModesTest : public HandlersFixture {
 protected:
  void SetUp() override {
    HandlersFixture::SetUp();
    startRunning();
    shapes.finished.clear();
  }

  bool panelShown() {
    for (QWidget* control : window->parameterPanelShown())
      if (!visibleFlag(control)) return false;
    return true;
  }
  bool panelHidden() {
    for (QWidget* control : window->parameterPanelShown())
      if (visibleFlag(control)) return false;
    return true;
  }

  // The client area after resizes: where `before` reaches, its pixels;
  // beyond it, black, on the canvas and on the screen.
  void expectPictureThenBlack(const Picture& before) {
    const Canvas& c = window->canvasImage();
    const QImage shown = window->clientArea->grab().toImage();
    const QRect box = window->Picture1->isVisible() ? window->Picture1->geometry() : QRect();
    for (int y = 0; y < c.height(); ++y) {
      for (int x = 0; x < c.width(); ++x) {
        const bool inside = x < before.width && y < before.height;
        const ColourValue expected = inside ? before.at(x, y) : kBlack;
        ASSERT_EQ(c.readPixel(x, y), expected) << x << "," << y;
        if (inside || box.contains(x, y)) continue;
        const QColor colour = shown.pixelColor(x, y);
        ASSERT_EQ(rgb(colour.red(), colour.green(), colour.blue()), kBlack) << x << "," << y;
      }
    }
  }

  // Every pixel of the box's image gets its own colour: red = x, green = y.
  void paintBoxPattern() {
    Canvas& box = window->Picture1->canvas();
    for (int y = 0; y < box.height(); ++y)
      for (int x = 0; x < box.width(); ++x) box.fillBox(x, y, x, y, rgb(x, y, 77));
  }

  // The colours inside the captured square of the shape box.
  std::set<ColourValue> shapeColours() {
    std::set<ColourValue> colours;
    const Canvas& box = window->Picture1->canvas();
    for (int y = 1; y <= 100; ++y)
      for (int x = 1; x <= 100; ++x) colours.insert(box.readPixel(x, y));
    return colours;
  }
};

TEST_F(ModesTest, EnteringScreenSaverMode) {
  random.push({0.3f, 0.7f});
  choose(window->ssaver);

  EXPECT_EQ(window->ssmode, 1);
  const Canvas& c = window->canvasImage();
  for (auto [x, y] : {std::pair{0, 0}, std::pair{296, 276}, std::pair{591, 551}})
    EXPECT_EQ(c.readPixel(x, y), kBlack) << x << "," << y;
  EXPECT_TRUE(visibleFlag(window->Picture1));
  EXPECT_EQ(window->Picture1->canvas().width(), 102);
  EXPECT_EQ(window->Picture1->canvas().height(), 102);
  EXPECT_EQ(window->abb, 246);
  EXPECT_EQ(window->dbb, 226);
  EXPECT_EQ(window->Picture1->left(), 246);
  EXPECT_EQ(window->Picture1->top(), 226);
  EXPECT_EQ(window->awb, 0.01);
  EXPECT_EQ(window->bwb, -0.01);
  EXPECT_EQ(random.left(), 0u);
  EXPECT_TRUE(window->Timer1->enabled());
  EXPECT_EQ(window->Timer1->interval(), 10000);
  EXPECT_TRUE(window->ssaver->checked());
  EXPECT_FALSE(window->regmode->checked());
  EXPECT_TRUE(panelHidden());
  EXPECT_TRUE(shapes.finished.empty());  // the box shows the last shape until the first tick
}

TEST_F(ModesTest, EnteringRaisesTheBoxesAndSetsTheTimerFromTheSeconds) {
  struct Case {
    const char* size;
    const char* detail;
    const char* seconds;
    const char* sizeAfter;
    const char* detailAfter;
    const char* secondsAfter;
    int interval;
  };
  const Case cases[] = {
      {"100", "16", "0", "100", "16", "1", 1000},
      {"39", "0", "9", "40", "1", "9", 9000},
      {"", "", "50", "40", "1", "50", 50000},
      {"40", "1", "99", "40", "1", "50", 50000},
      {"x", "x", "", "40", "1", "1", 1000},
      {"400", "25", "2.", "400", "25", "2", 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "seconds \"" << c.seconds << "\"");
    choose(window->regmode);
    window->Text2->setValue(c.size);
    window->Text3->setValue(c.detail);
    window->Text5->setValue(c.seconds);

    choose(window->ssaver);

    EXPECT_EQ(window->Text2->value(), c.sizeAfter);
    EXPECT_EQ(window->Text3->value(), c.detailAfter);
    EXPECT_EQ(window->Text5->value(), c.secondsAfter);
    EXPECT_EQ(window->Timer1->interval(), c.interval);
  }
}

TEST_F(ModesTest, ChoosingTheActiveModeChangesNothing) {
  // Regular mode at start: not even a black-out.
  const Picture before = window->canvasImage().snapshotImage();
  choose(window->regmode);
  EXPECT_EQ(window->canvasImage().snapshotImage().pixels, before.pixels);
  EXPECT_TRUE(panelShown());
  EXPECT_FALSE(window->Timer1->enabled());
  EXPECT_EQ(endProgramCalls, 0);

  // Screen-Saver mode twice: no new direction, no re-centring, no black-out.
  random.push({0.3f, 0.7f, 0.8f, 0.2f});
  choose(window->ssaver);
  window->abb = 5;
  window->dbb = 6;
  window->Text5->setValue("20");
  window->canvasImage().fillBox(10, 10, 10, 10, kWhite);
  choose(window->ssaver);
  EXPECT_EQ(random.left(), 2u);
  EXPECT_EQ(window->abb, 5);
  EXPECT_EQ(window->dbb, 6);
  EXPECT_EQ(window->Text5->value(), "20");
  EXPECT_EQ(window->Timer1->interval(), 10000);
  EXPECT_EQ(window->canvasImage().readPixel(10, 10), kWhite);
}

TEST_F(ModesTest, LeavingPaintsTheLastShapeBackAroundTheCentre) {
  struct Case {
    int width, height;  // client area
    int left, top;      // where the painted square starts
  };
  const Case cases[] = {
      {592, 552, 246, 226},
      {593, 553, 246, 226},  // odd sizes: floor(296.5) - 50
      {601, 500, 250, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    resizeClientArea(c.width, c.height);
    choose(window->ssaver);
    paintBoxPattern();

    choose(window->regmode);

    const Canvas& canvas = window->canvasImage();
    for (int j = 0; j <= 100; ++j)
      for (int i = 0; i <= 100; ++i)
        ASSERT_EQ(canvas.readPixel(c.left + i, c.top + j), rgb(1 + i, 1 + j, 77)) << i << "," << j;
    for (auto [x, y] : {std::pair{c.left - 1, c.top}, std::pair{c.left + 101, c.top},
                        std::pair{c.left, c.top - 1}, std::pair{c.left, c.top + 101},
                        std::pair{0, 0}})
      EXPECT_EQ(canvas.readPixel(x, y), kBlack) << x << "," << y;
    EXPECT_EQ(window->ssmode, 0);
    EXPECT_FALSE(visibleFlag(window->Picture1));
    EXPECT_FALSE(window->Timer1->enabled());
    EXPECT_TRUE(window->regmode->checked());
    EXPECT_FALSE(window->ssaver->checked());
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(endProgramCalls, 0);
  }
}

// A larger window shows black where it never showed anything, and a window
// shrunk and enlarged again shows all of the shape again.
TEST_F(ModesTest, ResizingAfterAShapeKeepsItAndShowsNewAreaBlack) {
  const Picture shape = window->canvasImage().snapshotImage();
  ASSERT_EQ(shape.width, 592);
  // A shape leaves white as the canvas's background colour; new area is
  // black all the same.
  ASSERT_EQ(window->canvasImage().backgroundColour(), kWhite);
  for (QSize size : {QSize(800, 700), QSize(300, 250), QSize(700, 650)}) {
    SCOPED_TRACE(::testing::Message() << size.width() << " x " << size.height());
    resizeClientArea(size.width(), size.height());
    expectPictureThenBlack(shape);
  }
}

TEST_F(ModesTest, ScreenSaverWindowStaysBlackAroundItsBoxAtAnySize) {
  choose(window->ssaver);
  window->Timer1->setEnabled(false);
  const Picture black = window->canvasImage().snapshotImage();
  resizeClientArea(300, 250);
  resizeClientArea(800, 700);
  expectPictureThenBlack(black);
  EXPECT_TRUE(visibleFlag(window->Picture1));

  // A new shape while the window is small, then a larger window again.
  resizeClientArea(300, 250);
  window->Timer1_Timer();
  const Picture small = window->canvasImage().snapshotImage();
  resizeClientArea(900, 720);
  const Canvas& c = window->canvasImage();
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      ASSERT_EQ(c.readPixel(x, y), x < 300 && y < 250 ? small.at(x, y) : kBlack) << x << "," << y;
}

TEST_F(ModesTest, FailingPaintBackEndsTheProgram) {
  choose(window->ssaver);
  window->Picture1->setBoxWidth(0);  // an empty image: nothing to copy from
  choose(window->regmode);
  EXPECT_EQ(endProgramCalls, 1);
}

TEST_F(ModesTest, NoticeScreenKeepsThePanelHiddenAcrossModeChanges) {
  choose(window->orderinfo);
  choose(window->ssaver);
  EXPECT_TRUE(visibleFlag(window->Label6));
  EXPECT_TRUE(visibleFlag(window->Picture2));

  choose(window->regmode);
  EXPECT_TRUE(visibleFlag(window->Label6));
  EXPECT_TRUE(panelHidden());
  EXPECT_EQ(endProgramCalls, 0);

  clickAt({500, 500});
  EXPECT_FALSE(visibleFlag(window->Label6));
  EXPECT_TRUE(panelShown());
}

TEST_F(ModesTest, TimerTickMakesANewShapeOnABlackWindow) {
  window->Text5->setValue("1");
  choose(window->ssaver);
  window->Timer1->setInterval(20);
  const ColourValue sentinel = rgb(1, 2, 3);
  window->Picture1->canvas().clearCanvas(sentinel);

  ASSERT_TRUE(pumpUntil([&] { return !shapes.finished.empty(); }));
  window->Timer1->setEnabled(false);

  EXPECT_EQ(shapes.finished, Kinds{ShapeRecorder::Single});
  EXPECT_EQ(shapeColours().count(sentinel), 0u);
  const Canvas& c = window->canvasImage();
  EXPECT_EQ(c.readPixel(296, 276), kOutlineColour);
  EXPECT_EQ(c.readPixel(0, 0), kOutlineColour);
  EXPECT_TRUE(visibleFlag(window->Picture1));
}

TEST_F(ModesTest, TimerTickFollowsTheTimersPatternModeTestedAfterEachCall) {
  choose(window->ssaver);
  window->Timer1->setEnabled(false);

  window->Timer1_Timer();
  choose(window->cpp9);
  window->Timer1_Timer();
  choose(window->csingle);
  duringNextShape([this] { choose(window->cpp9); });
  window->Timer1_Timer();

  EXPECT_EQ(shapes.finished, (Kinds{ShapeRecorder::Single, ShapeRecorder::Pattern,
                                    ShapeRecorder::Single, ShapeRecorder::Pattern}));
}

TEST_F(ModesTest, ColourMenusChooseTheColoursOfTheNextShapes) {
  std::set<ColourValue> basic{kOutlineColour};
  for (int k : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}) basic.insert(basicPalette(k));

  choose(window->bcolorm);
  choose(window->bcolorm);
  EXPECT_EQ(window->tcolor, 0);
  EXPECT_TRUE(window->bcolorm->checked());
  EXPECT_FALSE(window->tcolorm->checked());
  std::set<ColourValue> used;
  for (int shape = 0; shape < 3; ++shape) {
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    for (ColourValue colour : shapeColours()) {
      EXPECT_TRUE(basic.count(colour)) << "colour " << colour;
      used.insert(colour);
    }
  }
  EXPECT_GT(used.size(), 1u);  // some region was coloured

  choose(window->tcolorm);
  EXPECT_EQ(window->tcolor, 1);
  EXPECT_TRUE(window->tcolorm->checked());
  EXPECT_FALSE(window->bcolorm->checked());
  bool outsidePalette = false;
  for (int shape = 0; shape < 3 && !outsidePalette; ++shape) {
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    for (ColourValue colour : shapeColours())
      outsidePalette = outsidePalette || basic.count(colour) == 0;
  }
  EXPECT_TRUE(outsidePalette);
}

}  // namespace
}  // namespace velmora::testing
