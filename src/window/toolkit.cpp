#include "toolkit.h"

#include <QCoreApplication>

#include <cstdlib>

#include "canvas_widget.h"

namespace velmora {

// ---------------------------------------------------------------- event pump

void processEvents() {
  CanvasWidget::flushAll();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// --------------------------------------------------------------- end program

namespace {
std::function<void()>& endProgramHook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

void setEndProgramHookForTesting(std::function<void()> hook) { endProgramHook() = std::move(hook); }

void endProgram() {
  if (endProgramHook()) {
    endProgramHook()();
    return;
  }
  std::_Exit(0);
}

}  // namespace velmora
