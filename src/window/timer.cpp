#include "timer.h"

#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace velmora {

namespace {

constexpr std::chrono::microseconds kClockTick{15625};  // 1/64 s

// The first 1/64 s clock tick at or after t, the clock counted from the
// first use in this process.
std::chrono::steady_clock::time_point clockTickAtOrAfter(std::chrono::steady_clock::time_point t) {
  static const auto epoch = std::chrono::steady_clock::now();
  const auto since = std::chrono::duration_cast<std::chrono::microseconds>(t - epoch).count();
  const auto ticks = since <= 0 ? 0 : (since + kClockTick.count() - 1) / kClockTick.count();
  return epoch + ticks * kClockTick;
}

}  // namespace

Timer::Timer(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
  timer_->setTimerType(Qt::PreciseTimer);
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, [this] { woken(); });
}

int Timer::effectivePeriodMs(int intervalMs) {
  if (intervalMs <= 0) return 0;
  // Whole 1/64 s steps (125/8 ms each), then the nearest whole millisecond.
  const std::int64_t steps = (static_cast<std::int64_t>(intervalMs) * 8 + 124) / 125;
  const std::int64_t period = (steps * 125 + 4) / 8;
  return static_cast<int>(std::min<std::int64_t>(period, INT_MAX));
}

bool Timer::running() const { return enabled_ && interval_ > 0; }

void Timer::setInterval(int milliseconds) {
  interval_ = milliseconds;
  restart();
}

void Timer::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  restart();
}

void Timer::restart() {
  timer_->stop();
  if (!running()) return;
  due_ = clockTickAtOrAfter(Clock::now() + std::chrono::milliseconds(interval_));
  wakeAtDue();
}

void Timer::wakeAtDue() {
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due_ - Clock::now()).count();
  timer_->start(static_cast<int>(std::clamp<std::int64_t>(wait, 0, INT_MAX)));
}

void Timer::woken() {
  if (!running()) return;
  const auto now = Clock::now();
  if (now < due_) {  // woken before the clock tick
    wakeAtDue();
    return;
  }
  // The next tick is a whole interval after this one (or after now, when
  // events were not processed for a while): ticks never pile up.
  due_ = clockTickAtOrAfter(std::max(due_, now) + std::chrono::milliseconds(interval_));
  wakeAtDue();
  if (onTick_) onTick_();
}

}  // namespace velmora
