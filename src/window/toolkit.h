// Toolkit services of the window: the event pump, ending the program,
// timers, menu items and the two caption-wrapping controls (command button,
// option button).
//
// Everything runs on the one GUI thread. Events reach their handlers only
// while events are being processed: inside processEvents() or the
// application's own event loop.
#pragma once

#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QMenuBar;
class QTimer;

namespace velmora {

// Flushes every canvas view's dirty rectangle to the screen (as a widget
// update), then dispatches every pending input, paint and timer event to its
// handler, nested on the calling thread, and returns. Never waits.
void processEvents();

// Ends the process at once: no handler runs after it, the window's unload
// and termination handlers included. With a hook installed (tests) it calls
// the hook instead and returns.
void endProgram();
void setEndProgramHookForTesting(std::function<void()> hook);

// The visible flag of a control as last set (hidden: not drawn, no input).
// Unlike QWidget::isVisible it does not depend on the window being shown.
inline bool visibleFlag(const QWidget* widget) { return widget && !widget->isHidden(); }

// A timer: interval in milliseconds and an enabled flag. While enabled with
// an interval above 0 it raises its tick at most once per interval, and only
// while events are processed; an interval of 0 (or less) gives no ticks at
// all. Setting the interval, or enabling a disabled timer, starts the count
// afresh.
//
// Resolution: like the classic desktop, whose timers ticked with a system
// clock of 64 ticks a second, a tick comes on the first 1/64 s (15.625 ms)
// clock tick at or after the interval has passed since the timer was armed or
// last ticked. So the period is the interval rounded up to whole 1/64 s: a
// 1 ms timer armed again after each tick ticks 64 times a second, and 1000,
// 3000 and 5000 ms stay exact (1000 ms is exactly 64 clock ticks).
class Timer : public QObject {
 public:
  explicit Timer(QObject* parent = nullptr);

  int interval() const { return interval_; }
  void setInterval(int milliseconds);
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  void setTickHandler(std::function<void()> handler) { onTick_ = std::move(handler); }

  // Whether ticks are being counted now (enabled and interval above 0).
  bool running() const;
  // The period in whole milliseconds that an interval gives (its whole 1/64 s
  // rounded to the nearest millisecond); 0 for none.
  static int effectivePeriodMs(int intervalMs);

 private:
  using Clock = std::chrono::steady_clock;
  void restart();
  void wakeAtDue();
  void woken();

  QTimer* timer_;                  // single-shot Qt timer that wakes us at the next due tick
  Clock::time_point due_;          // the clock tick of the next tick
  int interval_ = 0;               // interval as last set, in milliseconds
  bool enabled_ = false;           // enabled flag as last set
  std::function<void()> onTick_;   // the tick handler
};

// A menu item: a top-level item of the menu bar (with a submenu, or a plain
// item that is itself clickable on the bar) or an item of a submenu (plain,
// or itself a submenu). Caption, visible, checked and enabled are flags read
// and set; a hidden item hides its submenu. Check marks are plain flags,
// never grouped, and choosing an item never changes its own mark: the click
// handler sets every mark. A disabled item is greyed and does nothing.
class MenuItem : public QObject {
 public:
  // A new item at the end of the menu bar; owner deletes it.
  static MenuItem* addToMenuBar(QMenuBar* bar, const QString& caption, bool withSubmenu,
                                QObject* owner);
  // A new item at the end of this item's submenu.
  MenuItem* addItem(const QString& caption, bool withSubmenu = false);

  QString caption() const;
  void setCaption(const QString& caption);
  bool visible() const;
  void setVisible(bool on);
  bool checked() const { return checked_; }
  void setChecked(bool on);
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  void setClickHandler(std::function<void()> handler) { onClick_ = std::move(handler); }

  QAction* action() const { return action_; }
  QMenu* menu() const { return menu_; }  // the submenu, or nullptr
  MenuItem* parentItem() const { return parentItem_; }

 private:
  MenuItem(QObject* owner, QAction* action, QMenu* menu, MenuItem* parentItem);
  void chosen();

  QAction* action_;                // the item as Qt shows it (a submenu's menuAction)
  QMenu* menu_;                    // its submenu, or nullptr
  MenuItem* parentItem_;           // the item whose submenu holds this one; nullptr on the bar
  bool checked_ = false;           // the check mark
  bool enabled_ = true;            // enabled flag as last set (Qt disables hidden actions)
  std::function<void()> onClick_;  // the click handler
};

// A command button whose caption wraps onto several lines at word
// boundaries, as a classic desktop button's does. Space and Enter click it
// while it has the focus.
class CommandButton : public QPushButton {
 public:
  CommandButton(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// An option button whose caption wraps beside its indicator. The window's
// option buttons form one group: selecting one clears the other.
class OptionButton : public QRadioButton {
 public:
  OptionButton(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora
