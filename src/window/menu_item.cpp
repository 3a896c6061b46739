#include "menu_item.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace velmora {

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

}  // namespace velmora
