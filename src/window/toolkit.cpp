#include "toolkit.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "canvas_view.h"

namespace velmora {

// ---------------------------------------------------------------- event pump

void processEvents() {
  CanvasView::flushAll();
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
