// Shape requests: the button "Create random shape" in both pattern modes,
// the pattern mode tested again after the first generator call, pending
// events handled before the request, and the guards of the "Pattern mode"
// items.
#include <QPushButton>

#include "handlers_fixture.h"
#include "menu_item.h"

namespace velmora::testing {
namespace {

using Kinds = std::vector<ShapeRecorder::Kind>;
constexpr auto Single = ShapeRecorder::Single;
constexpr auto Pattern = ShapeRecorder::Pattern;

class RequestsTest : public HandlersFixture {
 protected:
  void SetUp() override {
    HandlersFixture::SetUp();
    startRunning();
    shapes.finished.clear();
  }

  void clickCreate() { QTest::mouseClick(window->Command1, Qt::LeftButton); }

  // mpattern, ggmbj and the three check marks of the "Pattern mode" menu.
  void expectPatternMode(int mode) {
    EXPECT_EQ(window->mpattern, mode);
    EXPECT_EQ(window->ggmbj, mode);
    EXPECT_EQ(window->csingle->checked(), mode == 0);
    EXPECT_EQ(window->cpp9->checked(), mode == 1);
    EXPECT_FALSE(window->cpattern->checked());
  }
};

TEST_F(RequestsTest, ButtonMakesTheShapeOfThePatternMode) {
  struct Step {
    MenuItem* Velmorad::*chosen;  // chosen before the click; nullptr for none
    int mode;
  };
  const Step steps[] = {
      {nullptr, 0},
      {&Velmorad::cpp9, 1},
      {&Velmorad::cpp9, 1},
      {&Velmorad::csingle, 0},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << "step " << ++n);
    if (s.chosen) choose(window.get()->*s.chosen);
    expectPatternMode(s.mode);
    shapes.finished.clear();
    clickCreate();
    EXPECT_EQ(shapes.finished, Kinds{s.mode == 0 ? Single : Pattern});
  }
}

TEST_F(RequestsTest, PatternModeChosenDuringTheSingleShapeAddsAPatternPart) {
  duringNextShape([this] { choose(window->cpp9); });
  clickCreate();
  EXPECT_EQ(shapes.finished, (Kinds{Single, Pattern}));
  expectPatternMode(1);
}

TEST_F(RequestsTest, PendingEventsAreHandledBeforeTheRequest) {
  // A choice already queued when the button is pressed applies to this press.
  QTimer::singleShot(0, window.get(), [this] { choose(window->cpp9); });
  window->Command1_Click();
  EXPECT_EQ(shapes.finished, Kinds{Pattern});
}

TEST_F(RequestsTest, ChoosingTheCurrentPatternModeChangesNothing) {
  // Marks set by hand show whether the handler touched them.
  window->cpattern->setChecked(true);
  window->cpp9->setChecked(true);
  choose(window->csingle);
  EXPECT_TRUE(window->cpattern->checked());
  EXPECT_TRUE(window->cpp9->checked());
  EXPECT_EQ(window->mpattern, 0);

  choose(window->cpp9);
  window->cpattern->setChecked(true);
  window->csingle->setChecked(true);
  choose(window->cpp9);
  EXPECT_TRUE(window->cpattern->checked());
  EXPECT_TRUE(window->csingle->checked());
  EXPECT_EQ(window->mpattern, 1);
  EXPECT_EQ(window->ggmbj, 1);
}

}  // namespace
}  // namespace velmora::testing
