// A shown window whose start-up does not run on its own (tests drive the
// pieces), with the end of the program caught instead of ending the test,
// and helpers that act as a user would: choosing a menu item, typing and
// pressing keys into a control, clicking at a point of the client area.
#pragma once

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

#include "canvas_view.h"
#include "menu_item.h"
#include "text_box.h"
#include "toolkit.h"
#include "velmorad.h"

namespace velmora::testing {

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setEndProgramHookForTesting([this] { ++endProgramCalls; });
    window = std::make_unique<Velmorad>(/*autoActivate=*/false);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  void TearDown() override {
    window.reset();
    setEndProgramHookForTesting(nullptr);
  }

  // Chooses a menu item as the user does; a disabled item does nothing.
  static void choose(MenuItem* item) { item->action()->trigger(); }

  // Types the text key by key (press and release of each character).
  static void type(QWidget* control, const QString& text) { QTest::keyClicks(control, text); }

  // Presses and releases one key.
  static void press(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(control, key, modifiers);
  }

  // A left click at a point of the client area, delivered to the window so
  // that Qt finds the control under the point, as for a real click.
  void clickAt(QPoint inClientArea, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
    const QPoint inWindow = window->clientArea->mapTo(window.get(), inClientArea);
    QTest::mouseClick(window->windowHandle(), button, modifiers, inWindow);
  }

  std::unique_ptr<Velmorad> window;  // the window under test, shown
  int endProgramCalls = 0;           // how often the program would have ended
};

}  // namespace velmora::testing
