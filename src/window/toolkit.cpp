#include "toolkit.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <climits>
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

// --------------------------------------------------------------------- timer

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

// ----------------------------------------------------------------- menu item

MenuItem::MenuItem(QObject* owner, QAction* action, QMenu* menu, MenuItem* parentItem)
    : QObject(owner), action_(action), menu_(menu), parentItem_(parentItem) {
  connect(action_, &QAction::triggered, this, [this] { chosen(); });
}

MenuItem* MenuItem::addToMenuBar(QMenuBar* bar, const QString& caption, bool withSubmenu,
                                 QObject* owner) {
  if (withSubmenu) {
    QMenu* menu = bar->addMenu(caption);
    return new MenuItem(owner, menu->menuAction(), menu, nullptr);
  }
  return new MenuItem(owner, bar->addAction(caption), nullptr, nullptr);
}

MenuItem* MenuItem::addItem(const QString& caption, bool withSubmenu) {
  if (!menu_) return nullptr;
  if (withSubmenu) {
    QMenu* sub = menu_->addMenu(caption);
    return new MenuItem(this, sub->menuAction(), sub, this);
  }
  return new MenuItem(this, menu_->addAction(caption), nullptr, this);
}

QString MenuItem::caption() const { return action_->text(); }
void MenuItem::setCaption(const QString& caption) { action_->setText(caption); }
bool MenuItem::visible() const { return action_->isVisible(); }
void MenuItem::setVisible(bool on) { action_->setVisible(on); }
void MenuItem::setEnabled(bool on) {
  enabled_ = on;
  action_->setEnabled(on);
}

// An unchecked item is not checkable at all, so it shows no empty box; a
// checked one is, so Qt draws its mark.
void MenuItem::setChecked(bool on) {
  checked_ = on;
  if (on) {
    action_->setCheckable(true);
    action_->setChecked(true);
  } else {
    action_->setChecked(false);
    action_->setCheckable(false);
  }
}

// Qt flips a checkable action's mark before it reports the trigger; the
// mark is put back first, so only the handler changes marks.
void MenuItem::chosen() {
  setChecked(checked_);
  if (!enabled_) return;
  if (onClick_) onClick_();
}

// ------------------------------------------------------ caption-wrapping controls

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
  setAutoDefault(true);  // Enter clicks the focused button, as Space does
}

void CommandButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  option.icon = QIcon();
  style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
  const QRect textRect = rect().adjusted(3, 2, -3, -2);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
  painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());
}

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {}

void OptionButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  style()->drawControl(QStyle::CE_RadioButton, &option, &painter, this);
  option.text = text();
  QRect textRect = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
  textRect.setTop(0);
  textRect.setBottom(height() - 1);
  textRect.setRight(width() - 1);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::WindowText));
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
}

}  // namespace velmora
