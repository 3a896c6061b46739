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
#pragma once

#include <QObject>

#include <chrono>
#include <functional>

class QTimer;

namespace velmora {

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

}  // namespace velmora
