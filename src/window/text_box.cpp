#include "text_box.h"

#include <QKeyEvent>

#include "shift_state.h"

namespace velmora {

namespace {

// Qt's most characters for a line edit: what "no limit" means there.
constexpr int kQtNoLimit = 32767;

// Virtual-key codes of the keys that have no letter or digit of their own.
// Punctuation takes the code of its key on a US keyboard, shifted or not.
int codeOfOtherKey(int key) {
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    // Shifted digits on a US keyboard.
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    default: return 0;
  }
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
