// The text box's events with real key events: key codes and shift state,
// key down before the box sees the key, key up after it, change on every
// change of the text.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_box.h"

namespace velmora {
namespace {

// One press and release of a key with exactly the given modifiers (QTest
// would add presses of the modifier keys themselves).
void pressAndRelease(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers,
                     const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  // sendEvent delivers each event at once, and no press or release of a modifier key is sent.
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

class TextBoxEvents : public ::testing::Test {
 protected:
  // The window must be exposed before the box can take focus; the cursor after "ab" makes typed
  // characters append.
  void SetUp() override {
    parent_.resize(200, 100);
    box_ = new TextBox("ab", 0, &parent_);
    box_->setGeometry(10, 10, 60, 19);
    parent_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent_));
    box_->setFocus();
    box_->setCursorPosition(2);
  }

  QWidget parent_;
  TextBox* box_ = nullptr;
};

TEST_F(TextBoxEvents, KeyCodesAndShiftState) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int code;
    int shift;
  };
  // The shift value is a bit mask, 1 for Shift, 2 for Control and 4 for Alt, so Control with Shift
  // gives 3. The keypad 5 gets 101, and "!" with Shift gets the code 49 of its digit key.
  const Case cases[] = {
      {Qt::Key_Left, {}, 37, 0},          {Qt::Key_Up, {}, 38, 0},
      {Qt::Key_Right, {}, 39, 0},         {Qt::Key_Down, {}, 40, 0},
      {Qt::Key_A, {}, 65, 0},             {Qt::Key_A, Qt::ShiftModifier, 65, 1},
      {Qt::Key_Z, Qt::ControlModifier, 90, 2},
      {Qt::Key_0, {}, 48, 0},             {Qt::Key_9, Qt::AltModifier, 57, 4},
      {Qt::Key_Exclam, Qt::ShiftModifier, 49, 1},
      {Qt::Key_5, Qt::KeypadModifier, 101, 0},
      {Qt::Key_Return, {}, 13, 0},        {Qt::Key_Enter, Qt::KeypadModifier, 13, 0},
      {Qt::Key_Backspace, {}, 8, 0},      {Qt::Key_Delete, {}, 46, 0},
      {Qt::Key_Escape, {}, 27, 0},        {Qt::Key_Space, {}, 32, 0},
      {Qt::Key_Home, {}, 36, 0},          {Qt::Key_F1, {}, 112, 0},
      {Qt::Key_Period, {}, 190, 0},       {Qt::Key_Minus, {}, 189, 0},
      // A modifier key's own event carries its modifier (Qt adds it to what
      // the platform reports before the press).
      {Qt::Key_Shift, {}, 16, 1},
      {Qt::Key_Control, Qt::ShiftModifier, 17, 3},
  };
  // -1 shows that a handler did not run.
  int downCode = -1, downShift = -1, upCode = -1, upShift = -1;
  // The key down handler takes the code by reference, so it can change the key before the box sees
  // it.
  box_->setKeyDownHandler([&](int& code, int shift) {
    downCode = code;
    downShift = shift;
  });
  box_->setKeyUpHandler([&](int code, int shift) {
    upCode = code;
    upShift = shift;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    downCode = downShift = upCode = upShift = -1;
    pressAndRelease(box_, c.key, c.modifiers);
    EXPECT_EQ(downCode, c.code);
    EXPECT_EQ(downShift, c.shift);
    EXPECT_EQ(upCode, c.code);
    EXPECT_EQ(upShift, c.shift);
  }
}

TEST_F(TextBoxEvents, KeyDownComesBeforeTheBoxAndKeyUpAfter) {
  std::vector<std::string> seen;
  // The recorded text shows that key down runs before the character is inserted and key up after
  // it.
  box_->setKeyDownHandler([&](int&, int) { seen.push_back("down " + box_->value()); });
  box_->setKeyUpHandler([&](int, int) { seen.push_back("up " + box_->value()); });
  QTest::keyClick(box_, Qt::Key_X);
  EXPECT_EQ(seen, (std::vector<std::string>{"down ab", "up abx"}));
}

TEST_F(TextBoxEvents, KeyDownMayRewriteTheTextBeforeTheKeyArrives) {
  // The text is replaced during key down, and the 7 is still inserted after the new text.
  box_->setKeyDownHandler([&](int&, int) { box_->setValue("4"); });
  QTest::keyClick(box_, Qt::Key_7);
  EXPECT_EQ(box_->value(), "47");
}

TEST_F(TextBoxEvents, KeyCodeSetToZeroKeepsTheKeyFromTheBox) {
  box_->setKeyDownHandler([](int& code, int) {
    // Letters arrive as their upper-case code, so 'Q' matches the key q; a code of 0 keeps only
    // that key out, while z is still typed.
    if (code == 'Q') code = 0;
  });
  QTest::keyClicks(box_, "qz");
  EXPECT_EQ(box_->value(), "abz");
}

TEST_F(TextBoxEvents, ReleaseOfANonCharacterKeyRunsKeyUp) {
  std::vector<int> ups;
  box_->setKeyUpHandler([&](int code, int) { ups.push_back(code); });
  QTest::keyClick(box_, Qt::Key_Left);
  // Neither the arrow key nor the Shift key changes the text, yet each release raises key up.
  pressAndRelease(box_, Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_EQ(ups, (std::vector<int>{37, 16}));
  EXPECT_EQ(box_->value(), "ab");
}

TEST_F(TextBoxEvents, AutoRepeatRaisesKeyDownEachTimeButKeyUpOnce) {
  int downs = 0, ups = 0;
  box_->setKeyDownHandler([&](int&, int) { ++downs; });
  box_->setKeyUpHandler([&](int, int) { ++ups; });
  // Each press raises key down, repeated or not, while key up comes only from the final release
  // that has no repeat flag.
  auto send = [&](QEvent::Type type, bool repeat) {
    QKeyEvent event(type, Qt::Key_Right, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(box_, &event);
  };
  send(QEvent::KeyPress, false);
  send(QEvent::KeyRelease, true);
  send(QEvent::KeyPress, true);
  send(QEvent::KeyRelease, true);
  send(QEvent::KeyPress, true);
  send(QEvent::KeyRelease, false);
  EXPECT_EQ(downs, 3);
  EXPECT_EQ(ups, 1);
}

TEST_F(TextBoxEvents, ChangeIsRaisedByTypingAndByProgramWritesBeforeTheyReturn) {
  std::vector<std::string> changes;
  box_->setChangeHandler([&] { changes.push_back(box_->value()); });
  QTest::keyClick(box_, Qt::Key_C);
  box_->setValue("25");
  EXPECT_EQ(changes, (std::vector<std::string>{"abc", "25"}));  // the write's change already ran
  box_->setValue("25");                                          // no change, no event
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(TextBoxEvents, ChangeHandlerMayWriteTheBoxAgain) {
  int runs = 0;
  // The handler's own write raises change again; on that second run the value is already "9", so
  // the writes stop after two runs.
  box_->setChangeHandler([&] {
    ++runs;
    if (box_->value() != "9") box_->setValue("9");
  });
  box_->setValue("12");
  EXPECT_EQ(box_->value(), "9");
  EXPECT_EQ(runs, 2);
}

TEST_F(TextBoxEvents, MaximumLengthLimitsTypingAndZeroMeansNone) {
  // With three characters allowed and "ab" already present, only the c fits; a maximum of 0
  // removes the limit, giving 2 + 60 = 63 characters.
  box_->setMaxTextLength(3);
  QTest::keyClicks(box_, "cde");
  EXPECT_EQ(box_->value(), "abc");
  box_->setMaxTextLength(0);
  EXPECT_EQ(box_->maxTextLength(), 0);
  QTest::keyClicks(box_, QString(60, QChar('x')));
  EXPECT_EQ(box_->value().size(), 63u);
}

TEST_F(TextBoxEvents, DisabledBoxTakesNoKeys) {
  int events = 0;
  box_->setKeyDownHandler([&](int&, int) { ++events; });
  box_->setKeyUpHandler([&](int, int) { ++events; });
  // A disabled box raises neither key event and keeps its text.
  box_->setEnabled(false);
  QTest::keyClicks(box_, "12");
  QTest::keyClick(box_, Qt::Key_Up);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(box_->value(), "ab");
}

}  // namespace
}  // namespace velmora
