#pragma once
// Menus of an editor window built from its menu arrays (ElementMenu) and
// shown again from them: captions, enabled, checked and visible states.

#include <QAction>
#include <QMenu>
#include <functional>
#include <span>
#include <vector>

#include "elementmenu.h"

namespace zo {

// Shortcut and check mark of an item, by its index in its menu array.
struct FormeItem {
  int index;
  const char *raccourci;
  bool cochable;
};

// Adds the items from `premier` on to `menu` (a "-" caption is a
// separator); a click on item i runs clic(i). The actions are indexed as
// the items (nullptr below `premier`).
std::vector<QAction *> remplitMenu(QMenu *menu, std::span<const ElementMenu> items, int premier,
                                   std::span<const FormeItem> formes, const std::function<void(int)> &clic);

// Shows the items' states on their actions.
void montreMenu(const std::vector<QAction *> &actions, std::span<const ElementMenu> items);

}  // namespace zo
