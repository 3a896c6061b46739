// A single-line text box with the events of a classic desktop text box:
// key down (before the box handles the key), key up (after it) and change
// (on every change of the text, by typing or by a program write, raised
// before the write returns). Key codes are Windows virtual-key codes
// (Backspace 8, Tab 9, Enter 13, Shift 16, Ctrl 17, Alt 18, Esc 27, Space 32,
// arrows 37 left, 38 up, 39 right, 40 down, Delete 46, digits 48-57, letters
// 65-90 in upper case); the shift state holds 1 for Shift, 2 for Ctrl and
// 4 for Alt.
#pragma once

#include <QLineEdit>

#include <functional>
#include <string>

class QKeyEvent;

namespace velmora {

class TextBox : public QLineEdit {
 public:
  // maxLength 0: no limit.
  TextBox(const QString& text, int maxLength, QWidget* parent);

  // The text as UTF-8; setting a different text raises the change handler
  // before it returns.
  std::string value() const;
  void setValue(const std::string& text);

  // Most characters the user can type; 0 means no limit.
  int maxTextLength() const { return maxLength_; }
  void setMaxTextLength(int maxLength);

  // The key code is passed by reference; a handler that sets it to 0 keeps
  // the key from the box, otherwise the box receives the key afterwards.
  void setKeyDownHandler(std::function<void(int& keyCode, int shift)> handler) {
    onKeyDown_ = std::move(handler);
  }
  void setKeyUpHandler(std::function<void(int keyCode, int shift)> handler) {
    onKeyUp_ = std::move(handler);
  }
  void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

  // The virtual-key code of a Qt key event (0 for a key without one).
  static int virtualKeyCode(const QKeyEvent* event);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  int maxLength_ = 0;                               // 0: no limit
  std::function<void(int&, int)> onKeyDown_;        // KeyDown handler
  std::function<void(int, int)> onKeyUp_;           // KeyUp handler
  std::function<void()> onChange_;                  // Change handler
};

}  // namespace velmora
