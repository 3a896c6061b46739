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

// The flush posts the repaints it asks for, so a dirty canvas is shown before
// the sleep; the sleep itself is the event dispatcher's own.
void waitAndProcessEvents() {
  CanvasWidget::flushAll();
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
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
