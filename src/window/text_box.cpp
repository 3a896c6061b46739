#include "text_box.h"

#include <QKeyEvent>

#include "shift_state.h"

namespace velmora {

namespace {

// Qt's most characters for a line edit: what "no limit" means there.
constexpr int kQtNoLimit = 32767;

// Virtual-key codes of the keys that have no letter or digit of their own.
// Punctuation takes the code of its key on a US keyboard, shifted or not.
struct KeyCode {
  int key;   // Qt key
  int code;  // its virtual-key code
};
constexpr KeyCode kOtherKeyCodes[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Backtab, 9}, {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Shift, 16}, {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18}, {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38}, {Qt::Key_Right, 39},
    {Qt::Key_Down, 40}, {Qt::Key_Print, 44}, {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46},
    {Qt::Key_Meta, 91}, {Qt::Key_Menu, 93}, {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186}, {Qt::Key_Equal, 187}, {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188}, {Qt::Key_Less, 188}, {Qt::Key_Minus, 189}, {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190}, {Qt::Key_Greater, 190}, {Qt::Key_Slash, 191}, {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
    // Shifted digits on a US keyboard.
    {Qt::Key_ParenRight, '0'}, {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'}, {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'}, {Qt::Key_Asterisk, '8'}, {Qt::Key_ParenLeft, '9'},
};

int codeOfOtherKey(int key) {
  for (const KeyCode& k : kOtherKeyCodes)
    if (k.key == key) return k.code;
  return 0;
}

}  // namespace

TextBox::TextBox(const QString& text, int maxLength, QWidget* parent) : QLineEdit(text, parent) {
  setMaxTextLength(maxLength);
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (onChange_) onChange_();
  });
}

std::string TextBox::value() const { return text().toStdString(); }

void TextBox::setValue(const std::string& text) { setText(QString::fromStdString(text)); }

void TextBox::setMaxTextLength(int maxLength) {
  maxLength_ = maxLength > 0 ? maxLength : 0;
  setMaxLength(maxLength_ > 0 ? maxLength_ : kQtNoLimit);
}

int TextBox::virtualKeyCode(const QKeyEvent* event) {
  const int key = event->key();
  if (event->modifiers() & Qt::KeypadModifier) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);  // number pad
    switch (key) {
      case Qt::Key_Asterisk: return 106;
      case Qt::Key_Plus: return 107;
      case Qt::Key_Minus: return 109;
      case Qt::Key_Period: return 110;
      case Qt::Key_Slash: return 111;
      default: break;
    }
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  return codeOfOtherKey(key);
}

// Key down is raised before the box sees the key. A handler that sets the
// code to 0 keeps the key from the box.
void TextBox::keyPressEvent(QKeyEvent* event) {
  if (onKeyDown_) {
    const int original = virtualKeyCode(event);
    int code = original;
    onKeyDown_(code, shiftState(event->modifiers()));
    if (original != 0 && code == 0) {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

// Key up is raised after the box has handled the release, once per key:
// the releases that auto-repeat puts between repeated presses are not
// releases of the key.
void TextBox::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  if (event->isAutoRepeat()) return;
  if (onKeyUp_) onKeyUp_(virtualKeyCode(event), shiftState(event->modifiers()));
}

}  // namespace velmora
