// Start-up: the pick of the first example file, the intro slideshow with
// missing and broken files, "Click to begin", the black-out, the start values
// of the drift, the first shape, and the ways the program ends.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <set>
#include <vector>

#include "handlers_fixture.h"
#include "menu_item.h"
#include "timer.h"

namespace velmora::testing {
namespace {

class StartupTest : public HandlersFixture {
 protected:
  void SetUp() override {
    // example5 is cut short and example7 is no picture: both fail to load.
    for (int k : {2, 3, 4, 6}) files.writeSolid(QString("example%1.bmp").arg(k), exampleColour(k));
    files.writeTruncated("example5.bmp", exampleColour(5));
    files.writeText("example7.bmp");
    HandlersFixture::SetUp();
  }

  ColourValue backgroundPixel() { return window->canvasImage().readPixel(0, 0); }

  // The one flag set beside flag 1 (0 if there is none or more than one).
  int pickedIndex() {
    int picked = 0;
    for (int k = 2; k <= 7; ++k) {
      if (window->exampleShown[k] == 0) continue;
      if (picked != 0) return 0;
      picked = k;
    }
    return picked;
  }

  WorkingDirectory files;  // the example files of the intro
};

struct StartPickCase {
  std::vector<float> draws;  // the random numbers the pick uses
  int file;                  // the file picked
  bool loads;                // whether that file is a readable picture
};

TEST_F(StartupTest, StartPickDrawsAgainWhileOneAndIgnoresUnreadableFiles) {
  const Picture startPicture = window->canvasImage().backgroundPicture();
  const ColourValue startPixel = backgroundPixel();
  ASSERT_EQ(startPicture.width, 203);

  const StartPickCase cases[] = {
      {{0.2f}, 2, true},
      {{0.1f, 0.05f, 0.45f}, 4, true},  // 1, 1, then 4
      {{0.0f, 0.8f}, 6, true},
      {{0.6f}, 5, false},   // truncated
      {{0.99f}, 7, false},  // not a BMP at all
  };
  for (const StartPickCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "file " << c.file);
    window->exampleShown.fill(0);
    window->canvasImage().setBackgroundPicture(startPicture);
    window->tcolor = 0;
    for (float r : c.draws) random.push({r});

    window->startupBeforeIntro();

    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(window->tcolor, 1);
    EXPECT_EQ(window->exampleShown[1], 1);
    EXPECT_EQ(pickedIndex(), c.file);
    EXPECT_EQ(backgroundPixel(), c.loads ? exampleColour(c.file) : startPixel);
    EXPECT_EQ(window->canvasImage().backgroundPicture().width, c.loads ? 40 : 203);
  }
}

TEST_F(StartupTest, ClockSourceIsSeededWithTheSecondsSinceMidnight) {
  window->setRandomSource(nullptr);
  for (int attempt = 0; attempt < 5; ++attempt) {
    window->exampleShown.fill(0);
    const std::uint32_t before = secondsSinceMidnight();
    window->startupBeforeIntro();
    if (secondsSinceMidnight() != before) continue;  // the second turned over meanwhile

    ClockRandom expected(before);
    while (randomWhole(expected, 7) == 1) {
    }
    EXPECT_EQ(window->randomSource().next(), expected.next());
    EXPECT_EQ(window->randomSource().next(), expected.next());
    return;
  }
  FAIL() << "the clock kept turning over";
}

TEST_F(StartupTest, IntroHidesTheMenusUntilClickToBegin) {
  random.push({0.2f});
  window->startupBeforeIntro();

  for (int turn = 0; turn < 5; ++turn) {
    postWakeUp();
    EXPECT_FALSE(window->introWaitTurn());
  }
  for (MenuItem* item : {window->options, window->patmode5, window->orderinfo})
    EXPECT_FALSE(item->visible()) << item->caption().toStdString();
  EXPECT_TRUE(visibleFlag(window->Command3));
  EXPECT_FALSE(visibleFlag(window->Text3));

  // The click arrives in the wait's own event processing, and the same turn
  // sees the intro end.
  QTimer::singleShot(0, window.get(),
                     [this] { QTest::mouseClick(window->Command3, Qt::LeftButton); });
  EXPECT_TRUE(window->introWaitTurn());

  EXPECT_FALSE(visibleFlag(window->Command3));
  for (MenuItem* item : {window->options, window->patmode5, window->orderinfo})
    EXPECT_TRUE(item->visible()) << item->caption().toStdString();
  for (QWidget* shown : window->parameterPanelShown()) EXPECT_TRUE(visibleFlag(shown));
  for (QWidget* hidden : window->parameterPanelHidden()) EXPECT_FALSE(visibleFlag(hidden));
}

// Nothing moves on the intro screen between two ticks of its slideshow: the
// wait sleeps until an event comes instead of turning again at once.
TEST_F(StartupTest, IntroWaitSleepsUntilAnEventComes) {
  window->startupBeforeIntro();
  bool fired = false;
  QTimer::singleShot(50, window.get(), [&] { fired = true; });
  int turns = 0;
  while (!fired) {
    EXPECT_FALSE(window->introWaitTurn());
    ++turns;
  }
  // A spinning wait turns thousands of times in 50 ms; a sleeping one once,
  // plus once for any other event (a cursor blink) that came meanwhile.
  EXPECT_LE(turns, 10);
}

TEST_F(StartupTest, IntroTicksShowEveryFileOncePerCycle) {
  for (int k = 2; k <= 7; ++k) files.writeSolid(QString("example%1.bmp").arg(k), exampleColour(k));
  window->startupBeforeIntro();
  window->Timer4->setInterval(20);

  std::vector<int> picks{pickedIndex()};
  std::vector<ColourValue> shown{backgroundPixel()};
  auto flags = window->exampleShown;
  const bool sevenPicks = pumpUntil([&] {
    EXPECT_FALSE(window->introWaitTurn());
    if (window->exampleShown != flags) {
      int picked = 0;
      for (int k = 2; k <= 7; ++k)
        if (window->exampleShown[k] == 1 && (flags[k] == 0 || flagsSet() == 2)) picked = k;
      flags = window->exampleShown;
      picks.push_back(picked);
      shown.push_back(backgroundPixel());
    }
    return picks.size() == 7;
  });
  ASSERT_TRUE(sevenPicks);

  // The start pick and the next five ticks: each file once.
  EXPECT_EQ(std::set<int>(picks.begin(), picks.begin() + 6), (std::set<int>{2, 3, 4, 5, 6, 7}));
  for (std::size_t i = 0; i < picks.size(); ++i) EXPECT_EQ(shown[i], exampleColour(picks[i]));
  // The sixth tick has begun a new cycle.
  EXPECT_EQ(flagsSet(), 2);
  EXPECT_EQ(window->exampleShown[1], 1);
  for (MenuItem* item : {window->options, window->patmode5, window->orderinfo})
    EXPECT_FALSE(item->visible());
}

TEST_F(StartupTest, IntroTicksKeepTheBackgroundWhenAFileFails) {
  struct Step {
    std::vector<float> draws;
    ColourValue background;  // what the window shows afterwards
    int flags;               // flags set afterwards
  };
  // Files 5 and 7 fail to load; a failed pick still counts as shown.
  const Step ticks[] = {
      {{0.6f}, exampleColour(2), 3},               // 5
      {{0.99f}, exampleColour(2), 4},              // 7
      {{0.0f, 0.35f}, exampleColour(3), 5},        // 1 is taken, then 3
      {{0.45f}, exampleColour(4), 6},              // 4
      {{0.2f, 0.6f, 0.8f}, exampleColour(6), 7},  // 2 and 5 taken, then 6
      {{0.6f}, exampleColour(6), 2},               // new cycle: 5 again, which fails
      {{0.62f, 0.2f}, exampleColour(2), 3},        // 5 taken, then 2
  };
  random.push({0.2f});
  window->startupBeforeIntro();
  ASSERT_EQ(backgroundPixel(), exampleColour(2));

  int tick = 0;
  for (const Step& step : ticks) {
    SCOPED_TRACE(::testing::Message() << "tick " << ++tick);
    for (float r : step.draws) random.push({r});
    window->Timer4_Timer();
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(backgroundPixel(), step.background);
    EXPECT_EQ(flagsSet(), step.flags);
    EXPECT_EQ(window->exampleShown[1], 1);
  }
}

TEST_F(StartupTest, AfterTheIntroTheWindowIsBlackedOutBeforeTheFirstShape) {
  startRunning();
  ASSERT_EQ(shapes.finished.size(), 1u);
  // The preparation runs a second time, from a window that shows a picture
  // and has every flag set; a look into its one event processing, which
  // comes after the black-out and before the start values.
  window->exampleShown.fill(1);
  window->swidth = 0;
  window->ssg = 0;
  window->Timer4->setEnabled(true);
  window->canvasImage().setBackgroundPicture(window->Picture9->picture());

  struct Seen {
    bool ran = false;
    bool timer4 = true;
    bool pictureGone = false;
    std::vector<ColourValue> pixels;
    int flags = 0;
    int swidth = -1;
  } seen;
  QTimer::singleShot(0, window.get(), [&] {
    seen.ran = true;
    seen.timer4 = window->Timer4->enabled();
    seen.pictureGone = window->canvasImage().backgroundPicture().empty();
    const Canvas& c = window->canvasImage();
    const int right = c.width() - 1, bottom = c.height() - 1;
    for (auto [x, y] : {std::pair{0, 0}, std::pair{100, 100}, std::pair{right, bottom}})
      seen.pixels.push_back(c.readPixel(x, y));
    seen.flags = flagsSet();
    seen.swidth = window->swidth;
  });
  window->startupAfterIntro();

  ASSERT_TRUE(seen.ran);
  EXPECT_FALSE(seen.timer4);
  EXPECT_TRUE(seen.pictureGone);
  EXPECT_EQ(seen.pixels, (std::vector<ColourValue>{kBlack, kBlack, kBlack}));
  EXPECT_EQ(seen.flags, 7);  // cleared only after the event processing
  EXPECT_EQ(seen.swidth, 0);

  EXPECT_FALSE(window->Timer4->enabled());
  EXPECT_EQ(flagsSet(), 0);
  EXPECT_EQ(window->ssg, 4);
  EXPECT_EQ(window->swidth, 100);
  EXPECT_EQ(window->tcolor, 1);
}

TEST_F(StartupTest, FirstShapeIsDrawnInTheCentreAndCaptured) {
  startRunning();

  ASSERT_EQ(shapes.finished, std::vector<ShapeRecorder::Kind>{ShapeRecorder::Single});
  const Canvas& c = window->canvasImage();
  const int cx = c.width() / 2, cy = c.height() / 2;
  const Canvas& box = window->Picture1->canvas();
  ASSERT_EQ(box.width(), 102);
  ASSERT_EQ(box.height(), 102);
  // Regular mode: the shape stays on the window, and the box holds a copy
  // of the square around the centre.
  for (int i = 0; i < 100; i += 3)
    for (int j = 0; j < 100; j += 3)
      ASSERT_EQ(box.readPixel(1 + i, 1 + j), c.readPixel(cx - 49 + i, cy - 49 + j))
          << i << "," << j;
  EXPECT_FALSE(visibleFlag(window->Picture1));
  EXPECT_EQ(endProgramCalls, 0);
}

TEST_F(StartupTest, StartPositionAndDirectionOfTheShapeBox) {
  struct Case {
    float rx, ry, rdx, rdy;  // the four numbers drawn after the black-out
    double abb, dbb, awb, bwb;
  };
  // On the design client area, 592 x 552: abb in 1..532, dbb in 1..492.
  const Case cases[] = {
      {0.5f, 0.25f, 0.3f, 0.7f, 267, 124, 0.01, -0.01},
      {0.0f, 0.0f, 0.5f, 0.49f, 1, 1, -0.01, 0.01},
      {0.9999f, 0.9999f, 0.99f, 0.0f, 532, 492, -0.01, 0.01},
  };
  ASSERT_EQ(window->canvasImage().width(), 592);
  ASSERT_EQ(window->canvasImage().height(), 552);
  window->startupBeforeIntro();
  QTest::mouseClick(window->Command3, Qt::LeftButton);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "r = " << c.rx);
    random.push({c.rx, c.ry, c.rdx, c.rdy});
    window->startupAfterIntro();
    EXPECT_EQ(window->abb, c.abb);
    EXPECT_EQ(window->dbb, c.dbb);
    EXPECT_EQ(window->awb, c.awb);
    EXPECT_EQ(window->bwb, c.bwb);
  }
}

TEST_F(StartupTest, FirstShapeFollowsThePatternModeTestedAfterEachCall) {
  struct Case {
    const char* name;
    bool patternBefore;         // "Create part of pattern" chosen after "Click to begin"
    bool patternDuringShape;    // ... or chosen while the first shape is being made
    std::vector<ShapeRecorder::Kind> made;
  };
  const Case cases[] = {
      {"single", false, false, {ShapeRecorder::Single}},
      {"pattern", true, false, {ShapeRecorder::Pattern}},
      {"switched meanwhile", false, true, {ShapeRecorder::Single, ShapeRecorder::Pattern}},
  };
  window->startupBeforeIntro();
  QTest::mouseClick(window->Command3, Qt::LeftButton);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->csingle_Click();
    shapes.finished.clear();
    if (c.patternBefore) choose(window->cpp9);
    if (c.patternDuringShape) duringNextShape([this] { choose(window->cpp9); });
    window->startupAfterIntro();
    EXPECT_EQ(shapes.finished, c.made);
  }
}

TEST_F(StartupTest, EveryWayOutEndsTheProgram) {
  struct Way {
    const char* name;
    std::function<void()> act;
  };
  const Way ways[] = {
      {"Quit", [this] { choose(window->quit); }},
      {"close box", [this] { window->close(); }},
      {"termination", [this] { window->Form_Terminate(); }},
      {"close during the intro",
       [this] {
         QTimer::singleShot(0, window.get(), [this] { window->close(); });
         window->introWaitTurn();
       }},
  };
  window->startupBeforeIntro();
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    endProgramCalls = 0;
    window->show();
    way.act();
    EXPECT_EQ(endProgramCalls, 1);
  }
}

}  // namespace
}  // namespace velmora::testing
