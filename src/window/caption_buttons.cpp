/*
 * Push and radio buttons that draw their own captions with word wrap. Each paintEvent asks the
 * style to draw the control with its text cleared, then draws the caption itself in the palette
 * colour for the enabled state.
 */
#include "caption_buttons.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace velmora {

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
  setAutoDefault(true);  // Enter clicks the focused button, as Space does
}

void CommandButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Clearing the text and icon makes the style draw only the button face, so the caption is not
  // drawn twice.
  option.text.clear();
  option.icon = QIcon();
  style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
  // The caption is centred and wrapped inside a rectangle inset 3 pixels left and right and 2 top
  // and bottom.
  const QRect textRect = rect().adjusted(3, 2, -3, -2);
  // A disabled button takes the disabled ButtonText colour, so its caption appears greyed.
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
  // The rectangle is stretched to the button's full height and right edge so that wrapped lines
  // have room and stay centred vertically.
  textRect.setTop(0);
  textRect.setBottom(height() - 1);
  textRect.setRight(width() - 1);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::WindowText));
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
}

}  // namespace velmora
