// The shift state that the mouse and key events report: 1 for Shift, 2 for
// Ctrl, 4 for Alt, added together.
#pragma once

#include <Qt>

namespace velmora {

inline int shiftState(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= 1;
  if (modifiers & Qt::ControlModifier) shift |= 2;
  if (modifiers & Qt::AltModifier) shift |= 4;
  return shift;
}

}  // namespace velmora
