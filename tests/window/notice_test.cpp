// The notice screen: the picture shown at once and the slideshow's cycles of
// the six built-in pictures (the reserved index never drawn), the guard of
// "Ordering information", and the mouse press that closes the screen.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <set>

#include "handlers_fixture.h"
#include "menu_item.h"
#include "timer.h"

namespace velmora::testing {
namespace {

class NoticeTest : public HandlersFixture {
 protected:
  void SetUp() override {
    HandlersFixture::SetUp();
    startRunning();
    holders = {{1, window->Picture4}, {3, window->Picture5}, {4, window->Picture6},
               {5, window->Picture7}, {6, window->Picture8}, {7, window->Picture9}};
  }

  // The slideshow index whose holder's picture Picture2 shows; 0 for none.
  int shownIndex() {
    const Picture& shown = window->Picture2->picture();
    if (shown.empty()) return 0;  // an empty holder would match it
    int found = 0;
    for (const auto& [k, holder] : holders) {
      const Picture& p = holder->picture();
      if (p.width == shown.width && p.height == shown.height && p.pixels == shown.pixels) {
        if (found != 0) return -1;  // not told apart
        found = k;
      }
    }
    return found;
  }

  bool panelShown() {
    return visibleFlag(window->Command1) && visibleFlag(window->Text3) &&
           visibleFlag(window->Option2) && !visibleFlag(window->Text4);
  }

  std::map<int, PictureBox*> holders;  // slideshow index -> box holding its picture
};

TEST_F(NoticeTest, OpeningShowsAPictureAtOnceAndHidesThePanel) {
  random.push({0.15f, 0.5f});  // 2 is reserved, then 4
  choose(window->orderinfo);

  EXPECT_EQ(random.left(), 0u);
  EXPECT_EQ(shownIndex(), 4);
  EXPECT_EQ(flagsSet(), 2);
  EXPECT_EQ(window->exampleShown[2], 1);
  EXPECT_EQ(window->exampleShown[4], 1);
  EXPECT_TRUE(visibleFlag(window->Label6));
  EXPECT_TRUE(visibleFlag(window->Picture2));
  EXPECT_FALSE(visibleFlag(window->Command1));
  EXPECT_FALSE(visibleFlag(window->Text5));
  EXPECT_TRUE(window->Timer2->enabled());
  EXPECT_EQ(window->Timer2->interval(), 3000);
}

// The viewer holds the holder's own picture, not a copy of it, and shows it
// at its top-left corner on its own background.
TEST_F(NoticeTest, TheViewerSharesTheHoldersPictureAndShowsIt) {
  random.push({0.15f, 0.5f});  // 2 is reserved, then 4
  choose(window->orderinfo);
  const Picture& held = holders.at(4)->picture();
  // Without a picture both boxes return the same empty one.
  ASSERT_FALSE(held.empty());
  ASSERT_EQ(&window->Picture2->picture(), &held);
  const Canvas& viewer = window->Picture2->canvas();
  for (int y = 0; y < viewer.height(); ++y)
    for (int x = 0; x < viewer.width(); ++x) {
      const bool onPicture = x < held.width && y < held.height;
      ASSERT_EQ(viewer.readPixel(x, y), onPicture ? held.at(x, y) : window->Picture2->backgroundColour())
          << x << "," << y;
    }
}

TEST_F(NoticeTest, ScriptedPicksSkipShownAndReservedIndices) {
  struct Pick {
    std::vector<float> draws;
    int shown;
    int flags;
  };
  const Pick picks[] = {
      {{0.15f, 0.15f, 0.0f}, 1, 2},  // 2, 2, then 1
      {{0.0f, 0.15f, 0.99f}, 7, 3},  // 1 and 2 taken, then 7
      {{0.3f}, 3, 4},
      {{0.45f}, 4, 5},
      {{0.6f}, 5, 6},
      {{0.3f, 0.99f, 0.8f}, 6, 7},  // 3 and 7 taken, then 6: the cycle is full
      {{0.15f, 0.8f}, 6, 2},        // new cycle: 2 reserved, then 6 again
  };
  choose(window->orderinfo);
  window->exampleShown.fill(0);  // as after the intro, before the first pick
  int n = 0;
  for (const Pick& p : picks) {
    SCOPED_TRACE(::testing::Message() << "pick " << ++n);
    for (float r : p.draws) random.push({r});
    window->Timer2_Timer();
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(shownIndex(), p.shown);
    EXPECT_EQ(flagsSet(), p.flags);
  }
}

TEST_F(NoticeTest, SlideshowShowsSixDifferentPicturesPerCycle) {
  for (const auto& [k, holder] : holders) {
    SCOPED_TRACE(k);
    ASSERT_FALSE(holder->picture().empty());
  }
  choose(window->orderinfo);
  window->Timer2->setInterval(20);

  std::vector<int> shown{shownIndex()};
  auto flags = window->exampleShown;
  ASSERT_TRUE(pumpUntil([&] {
    if (window->exampleShown != flags) {
      flags = window->exampleShown;
      shown.push_back(shownIndex());
    }
    return shown.size() == 12;
  }));

  const std::set<int> all{1, 3, 4, 5, 6, 7};
  EXPECT_EQ(std::set<int>(shown.begin(), shown.begin() + 6), all);
  EXPECT_EQ(std::set<int>(shown.begin() + 6, shown.end()), all);
}

TEST_F(NoticeTest, ChoosingItAgainWhileOpenChangesNothing) {
  choose(window->orderinfo);
  const int first = shownIndex();
  const auto flags = window->exampleShown;
  random.push({0.3f, 0.45f, 0.6f, 0.8f, 0.99f, 0.0f});

  choose(window->orderinfo);

  EXPECT_EQ(random.left(), 6u);
  EXPECT_EQ(shownIndex(), first);
  EXPECT_EQ(window->exampleShown, flags);
}

TEST_F(NoticeTest, MousePressClosesTheScreen) {
  struct Case {
    const char* name;
    bool screenSaver;
    bool open;
    bool panelAfter;
  };
  const Case cases[] = {
      {"regular, open", false, true, true},
      {"screen saver, open", true, true, false},
      {"regular, closed", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    choose(c.screenSaver ? window->ssaver : window->regmode);
    window->hideParameterPanel();
    if (c.open) choose(window->orderinfo);

    clickAt({500, 500});

    EXPECT_FALSE(visibleFlag(window->Label6));
    EXPECT_FALSE(visibleFlag(window->Picture2));
    EXPECT_FALSE(window->Timer2->enabled());
    EXPECT_EQ(panelShown(), c.panelAfter);
  }
}

TEST_F(NoticeTest, ReopeningContinuesTheCycle) {
  std::set<int> seen;
  for (int opening = 0; opening < 6; ++opening) {
    choose(window->orderinfo);
    seen.insert(shownIndex());
    clickAt({500, 500});
  }
  EXPECT_EQ(seen, (std::set<int>{1, 3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace velmora::testing
