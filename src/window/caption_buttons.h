// The two caption-wrapping controls: a command button and an option button.
#pragma once

#include <QPushButton>
#include <QRadioButton>
#include <QString>

class QPaintEvent;
class QWidget;

namespace velmora {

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
