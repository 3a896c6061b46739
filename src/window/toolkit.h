// Toolkit services of the window: the event pump, ending the program and
// the visible flag of a control.
//
// Everything runs on the one GUI thread. Events reach their handlers only
// while events are being processed: inside processEvents() or the
// application's own event loop.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <string>


namespace velmora {

// Flushes every canvas view's dirty rectangle to the screen (as a widget
// update), then dispatches every pending input, paint and timer event to its
// handler, nested on the calling thread, and returns. Never waits.
void processEvents();

// The same, except that when no event is pending it sleeps until the next
// one comes (input, a paint, a timer tick, a posted call), dispatches it and
// returns. For loops whose next turn changes nothing on screen until some
// event has come: they then cost no processor time while nothing happens.
void waitAndProcessEvents();

// Ends the process at once: no handler runs after it, the window's unload
// and termination handlers included. With a hook installed (tests) it calls
// the hook instead and returns.
void endProgram();
void setEndProgramHookForTesting(std::function<void()> hook);

// The visible flag of a control as last set (hidden: not drawn, no input).
// Unlike QWidget::isVisible it does not depend on the window being shown.
inline bool visibleFlag(const QWidget* widget) { return widget && !widget->isHidden(); }

}  // namespace velmora
