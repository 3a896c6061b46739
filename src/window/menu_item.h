// A menu item: a top-level item of the menu bar (with a submenu, or a plain
// item that is itself clickable on the bar) or an item of a submenu (plain,
// or itself a submenu). Caption, visible, checked and enabled are flags read
// and set; a hidden item hides its submenu. Check marks are plain flags,
// never grouped, and choosing an item never changes its own mark: the click
// handler sets every mark. A disabled item is greyed and does nothing.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace velmora {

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

}  // namespace velmora
