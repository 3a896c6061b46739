// Menu items: marks set only by the click handler, never grouped; disabled
// and hidden items; plain items on the menu bar.
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "menu_item.h"

namespace velmora {
namespace {

class MenuItems : public ::testing::Test {
 protected:
  void SetUp() override {
    // The menu bar is kept inside the window rather than handed to the platform, so that
    // actionGeometry gives a real rectangle and a mouse click on the bar can reach the plain item.
    window_.menuBar()->setNativeMenuBar(false);
    top_ = MenuItem::addToMenuBar(window_.menuBar(), "Options", true, &window_);
    plain_ = MenuItem::addToMenuBar(window_.menuBar(), "Ordering information", false, &window_);
    sub_ = top_->addItem("Speed", true);
    first_ = sub_->addItem("Slow");
    second_ = sub_->addItem("Fast");
    // Each of the three leaf items appends itself to clicked_, so a test can check which handlers
    // ran and in what order.
    for (MenuItem* item : {first_, second_, plain_})
      item->setClickHandler([this, item] { clicked_.push_back(item); });
    window_.resize(400, 300);
    window_.show();
    // The bar must be on screen before a test clicks it by position.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  QMainWindow window_;
  MenuItem* top_ = nullptr;
  MenuItem* plain_ = nullptr;
  MenuItem* sub_ = nullptr;
  MenuItem* first_ = nullptr;
  MenuItem* second_ = nullptr;
  std::vector<MenuItem*> clicked_;
};

TEST_F(MenuItems, ChoosingAnItemNeverChangesAnyMarkByItself) {
  second_->setChecked(true);
  // trigger() is how a menu choice reaches the item; the checks below need the marks to stay as
  // setChecked left them, while the handler still runs once per choice.
  first_->action()->trigger();   // unchecked item chosen
  second_->action()->trigger();  // checked item chosen
  EXPECT_FALSE(first_->checked());
  EXPECT_FALSE(first_->action()->isChecked());
  EXPECT_TRUE(second_->checked());
  EXPECT_TRUE(second_->action()->isChecked());
  EXPECT_EQ(clicked_, (std::vector<MenuItem*>{first_, second_}));
}

TEST_F(MenuItems, MarksAreNotGrouped) {
  first_->setChecked(true);
  // Both items can be checked at once, and unchecking one leaves the other's action checked; a
  // radio-style group would fail here.
  second_->setChecked(true);
  EXPECT_TRUE(first_->checked());
  EXPECT_TRUE(second_->checked());
  first_->setChecked(false);
  EXPECT_FALSE(first_->checked());
  EXPECT_FALSE(first_->action()->isChecked());
  EXPECT_TRUE(second_->action()->isChecked());
}

TEST_F(MenuItems, DisabledItemDoesNothing) {
  first_->setChecked(true);
  first_->setEnabled(false);
  // A disabled QAction ignores trigger(), so no handler runs and the mark set before stays.
  first_->action()->trigger();
  EXPECT_TRUE(clicked_.empty());
  EXPECT_TRUE(first_->checked());
  EXPECT_FALSE(first_->enabled());
}

TEST_F(MenuItems, HiddenSubmenuItemHidesItsSubmenu) {
  sub_->setVisible(false);
  EXPECT_FALSE(sub_->visible());
  // The parent menu shows the submenu through its menuAction, so hiding the item must hide that
  // action.
  EXPECT_FALSE(sub_->menu()->menuAction()->isVisible());
  EXPECT_TRUE(first_->visible());  // the children keep their own flags
  sub_->setVisible(true);
  EXPECT_TRUE(sub_->visible());
}

TEST_F(MenuItems, PlainItemOnTheBarIsClickedWithTheMouseAndCanBeHidden) {
  QMenuBar* bar = window_.menuBar();
  const QRect place = bar->actionGeometry(plain_->action());
  ASSERT_FALSE(place.isEmpty());
  // The click lands at the centre of the item's rectangle on the bar.
  QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
  EXPECT_EQ(clicked_, std::vector<MenuItem*>{plain_});

  plain_->setVisible(false);
  top_->setVisible(false);
  EXPECT_FALSE(plain_->visible());
  EXPECT_FALSE(top_->visible());
  // A hidden action takes no room on the bar, so its geometry is empty.
  EXPECT_TRUE(bar->actionGeometry(plain_->action()).isEmpty());
  plain_->setVisible(true);
  EXPECT_TRUE(plain_->visible());
}

TEST_F(MenuItems, CaptionIsReadAndSet) {
  EXPECT_EQ(first_->caption(), QString("Slow"));
  // Quotes and brackets in a caption come back unchanged.
  first_->setCaption("Print pattern (press \"P\")");
  EXPECT_EQ(first_->caption(), QString("Print pattern (press \"P\")"));
}

}  // namespace
}  // namespace velmora
