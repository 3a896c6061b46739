// The parameter panel on the real window: showing and hiding it, the caps
// on the boxes with real key events, the number-of-sides stepper, the style
// buttons, and the colour and complexity menus chosen as a user would.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <string>
#include <vector>

#include "menu_item.h"
#include "window_fixture.h"

namespace velmora::testing {
namespace {

using Panel = WindowFixture;

// The one place the panel's members are spelt out; the other tests take
// them from the window.
TEST_F(Panel, HoldsTheDesignedThirteenShownAndFourHiddenControls) {
  Velmorad& w = *window;
  const std::array<QWidget*, 13> shown{w.Command1, w.Label2, w.Text2, w.Label3, w.Text3,
                                       w.Label5,   w.Text5,  w.Label7, w.Text6, w.Label8,
                                       w.Text7,    w.Option1, w.Option2};
  const std::array<QWidget*, 4> hidden{w.Label1, w.Text1, w.Label4, w.Text4};
  EXPECT_EQ(w.parameterPanelShown(), shown);
  EXPECT_EQ(w.parameterPanelHidden(), hidden);
}

TEST_F(Panel, ShowMakesThirteenVisibleAndKeepsFourHidden) {
  for (QWidget* c : window->parameterPanelHidden()) c->show();  // even if they were up
  window->showParameterPanel();
  for (QWidget* c : window->parameterPanelShown())
    EXPECT_TRUE(visibleFlag(c)) << c->objectName().toStdString();
  for (QWidget* c : window->parameterPanelHidden()) EXPECT_FALSE(visibleFlag(c));
  EXPECT_TRUE(window->Text3->isVisible());  // really on the screen

  window->hideParameterPanel();
  for (QWidget* c : window->parameterPanelShown()) EXPECT_FALSE(visibleFlag(c));
  for (QWidget* c : window->parameterPanelHidden()) EXPECT_FALSE(visibleFlag(c));
  // Nothing outside the panel is touched.
  EXPECT_TRUE(visibleFlag(window->Command3));
  EXPECT_FALSE(visibleFlag(window->Label6));
}

TEST_F(Panel, ShowAndHideChangeNoTextSelectionOrEnabledState) {
  window->Text3->setValue("7");
  window->Option1->setChecked(true);
  window->hideParameterPanel();
  window->showParameterPanel();
  EXPECT_EQ(window->Text3->value(), "7");
  EXPECT_EQ(window->Text2->value(), "100");
  EXPECT_TRUE(window->Option1->isChecked());
  EXPECT_FALSE(window->Option2->isChecked());
  for (TextBox* box : {window->Text2, window->Text4, window->Text6, window->Text7})
    EXPECT_FALSE(box->isEnabled());
  for (TextBox* box : {window->Text1, window->Text3, window->Text5}) EXPECT_TRUE(box->isEnabled());
}

// Typing into the two boxes the user can reach: the text after each key's
// release.
TEST_F(Panel, TypedValuesAreCappedOnKeyRelease) {
  struct Case {
    TextBox* Velmorad::*box;
    const char* name;
    const char* before;
    std::vector<Qt::Key> keys;
    std::vector<std::string> after;  // the text after each release
  };
  const Case cases[] = {
      {&Velmorad::Text3, "26 in detail", "", {Qt::Key_2, Qt::Key_6}, {"2", "25"}},
      {&Velmorad::Text3, "25 stays", "", {Qt::Key_2, Qt::Key_5}, {"2", "25"}},
      {&Velmorad::Text3, "30 then a letter", "", {Qt::Key_3, Qt::Key_0, Qt::Key_X}, {"3", "25", "25"}},
      {&Velmorad::Text3, "a letter then 3", "", {Qt::Key_X, Qt::Key_3}, {"x", "x3"}},
      {&Velmorad::Text3, "leading zero stays", "", {Qt::Key_0, Qt::Key_7}, {"0", "07"}},
      {&Velmorad::Text5, "99 on an arrow's release", "99", {Qt::Key_Right}, {"50"}},
      {&Velmorad::Text5, "99 on Shift's release", "99", {Qt::Key_Shift}, {"50"}},
      {&Velmorad::Text5, "0 stays", "", {Qt::Key_0}, {"0"}},
      {&Velmorad::Text5, "51", "", {Qt::Key_5, Qt::Key_1}, {"5", "50"}},
      {&Velmorad::Text5, "emptied by Backspace", "5", {Qt::Key_Backspace}, {""}},
  };
  window->showParameterPanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextBox* box = (*window).*(c.box);
    box->setValue(c.before);
    box->setFocus();
    box->end(false);
    ASSERT_EQ(c.keys.size(), c.after.size());
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      press(box, c.keys[i]);
      EXPECT_EQ(box->value(), c.after[i]) << "after key " << i;
    }
  }
}

TEST_F(Panel, TabArrivingInABoxRunsItsCap) {
  window->showParameterPanel();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->Text5->setValue("99");
  window->Option2->setFocus();
  // The press moves the focus on (past the hidden Text1); the release then
  // goes to the box that has it, as the keyboard's release would.
  QTest::keyPress(window->Option2, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window->Text5);
  QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(window->Text5->value(), "50");
}

// The boxes that take no keyboard input: their handlers called as the
// toolkit would, and the two change handlers raised by program writes.
TEST_F(Panel, CapRuleOfEveryBox) {
  struct Case {
    const char* box;
    const char* text;
    const char* after;
  };
  const Case cases[] = {
      {"Text2", "401", "400"}, {"Text2", "400", "400"}, {"Text2", "0", "0"},
      {"Text2", "", ""},       {"Text2", "4e5", "400"},
      {"Text3", "26", "25"},   {"Text3", "25", "25"},   {"Text3", "7.", "7."},
      {"Text5", "51", "50"},   {"Text5", "50", "50"},   {"Text5", "-9", "-9"},
      {"Text6", "26", "25"},   {"Text6", "30x", "25"},  {"Text6", "x30", "x30"},
      {"Text6", " 30", "25"},  {"Text6", "25.0", "25.0"}, {"Text6", "25.01", "25"},
      {"Text7", "10", "9"},    {"Text7", "9", "9"},     {"Text7", "09", "09"},
      {"Text7", "", ""},       {"Text7", "1e1", "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " \"" + c.text + "\"");
    const std::string name = c.box;
    if (name == "Text2") {
      window->Text2->setValue(c.text);
      window->Text2_KeyUp(48, 0);
      EXPECT_EQ(window->Text2->value(), c.after);
    } else if (name == "Text3") {
      window->Text3->setValue(c.text);
      window->Text3_KeyUp(37, 1);
      EXPECT_EQ(window->Text3->value(), c.after);
    } else if (name == "Text5") {
      window->Text5->setValue(c.text);
      window->Text5_KeyUp(16, 0);
      EXPECT_EQ(window->Text5->value(), c.after);
    } else if (name == "Text6") {
      window->Text6->setValue(c.text);  // the write raises Text6_Change
      EXPECT_EQ(window->Text6->value(), c.after);
    } else {
      window->Text7->setValue(c.text);  // the write raises Text7_Change
      EXPECT_EQ(window->Text7->value(), c.after);
    }
  }
}

TEST_F(Panel, NumberOfSidesStepsBetweenFourAndSixtyFour) {
  // Text4 is never enabled or shown by the program; the test does both so
  // that real key presses reach it.
  window->Text4->setEnabled(true);
  window->Text4->show();
  window->Text4->setFocus();
  window->ssg = 4;  // as start-up leaves it
  struct Step {
    Qt::Key key;
    double ssg;
    const char* text;
  };
  const Step steps[] = {
      {Qt::Key_Down, 4, "4"},   {Qt::Key_Left, 4, "4"},   {Qt::Key_Up, 8, "8"},
      {Qt::Key_Up, 16, "16"},   {Qt::Key_Right, 32, "32"}, {Qt::Key_Up, 64, "64"},
      {Qt::Key_Up, 64, "64"},   {Qt::Key_Right, 64, "64"}, {Qt::Key_Left, 32, "32"},
      {Qt::Key_Down, 16, "16"},
  };
  for (const Step& s : steps) {
    press(window->Text4, s.key);
    EXPECT_EQ(window->ssg, s.ssg) << s.text;
    EXPECT_EQ(window->Text4->value(), s.text);
  }
}

TEST_F(Panel, AnyOtherKeyRewritesTheNumberOfSidesBeforeTheBoxGetsIt) {
  window->Text4->setEnabled(true);
  window->Text4->show();
  window->Text4->setFocus();
  window->ssg = 8;
  window->Text4->setValue("");
  press(window->Text4, Qt::Key_A);
  EXPECT_EQ(window->Text4->value(), "8a");  // "8" written, then the letter typed
  EXPECT_EQ(window->ssg, 8);
  press(window->Text4, Qt::Key_B);
  EXPECT_EQ(window->Text4->value(), "8b");

  // The handler leaves the key code as it came.
  int code = 'Q';
  window->Text4_KeyDown(code, 0);
  EXPECT_EQ(code, 'Q');
}

TEST_F(Panel, NumberOfSidesIsReadBackFromTheBox) {
  window->ssg = 6;  // a value the stepper never makes
  int down = 40;
  window->Text4_KeyDown(down, 0);
  EXPECT_EQ(window->ssg, 3);
  EXPECT_EQ(window->Text4->value(), "3");
  window->Text4_KeyDown(down, 0);  // 3 is not above 4: stays
  EXPECT_EQ(window->ssg, 3);
}

TEST_F(Panel, StyleButtonsSetTheShapeStyle) {
  window->showParameterPanel();
  QApplication::processEvents();
  clickAt(window->Option1->geometry().center());
  EXPECT_TRUE(window->Option1->isChecked());
  EXPECT_FALSE(window->Option2->isChecked());
  EXPECT_EQ(window->complexy, 1);
  EXPECT_FALSE(window->generatorHost().option2Selected());

  clickAt(window->Option2->geometry().center());
  EXPECT_TRUE(window->Option2->isChecked());
  EXPECT_EQ(window->complexy, 2);
  EXPECT_TRUE(window->generatorHost().option2Selected());

  // A second click on the selected button keeps it selected.
  clickAt(window->Option2->geometry().center());
  EXPECT_TRUE(window->Option2->isChecked());
  EXPECT_FALSE(window->Option1->isChecked());
  EXPECT_EQ(window->complexy, 2);
}

TEST_F(Panel, ColourMenuSetsMarksAndColourMode) {
  window->tcolor = 1;  // as start-up leaves it
  choose(window->bcolorm);
  EXPECT_TRUE(window->bcolorm->checked());
  EXPECT_FALSE(window->tcolorm->checked());
  EXPECT_EQ(window->tcolor, 0);
  choose(window->bcolorm);  // no guard, no visible change
  EXPECT_TRUE(window->bcolorm->checked());
  EXPECT_FALSE(window->tcolorm->checked());
  EXPECT_EQ(window->tcolor, 0);
  choose(window->tcolorm);
  EXPECT_TRUE(window->tcolorm->checked());
  EXPECT_FALSE(window->bcolorm->checked());
  EXPECT_EQ(window->tcolor, 1);

  // No guard either way: true colour chosen while it is already on still
  // sets the field.
  window->tcolor = 7;
  choose(window->tcolorm);
  EXPECT_EQ(window->tcolor, 1);
  EXPECT_TRUE(window->tcolorm->action()->isChecked());
  EXPECT_FALSE(window->bcolorm->action()->isChecked());
}

TEST_F(Panel, ComplexityItemsSetTheStartModeAndTheirMarks) {
  choose(window->snormal);
  EXPECT_EQ(window->centerf, 0);
  EXPECT_TRUE(window->snormal->checked());
  EXPECT_FALSE(window->scenter->checked());
  window->centerf = 5;
  choose(window->snormal);
  EXPECT_EQ(window->centerf, 0);
  choose(window->scenter);
  EXPECT_EQ(window->centerf, 1);
  EXPECT_TRUE(window->scenter->checked());
  EXPECT_FALSE(window->snormal->checked());
  EXPECT_FALSE(window->tyhfghgfh->visible());  // their parent stays hidden
}

}  // namespace
}  // namespace velmora::testing
