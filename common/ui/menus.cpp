#include "menus.h"

namespace zo {

namespace {

bool separateur(const ElementMenu &e) { return e.Caption == QStringLiteral("-"); }

}  // namespace

std::vector<QAction *> remplitMenu(QMenu *menu, std::span<const ElementMenu> items, int premier,
                                   std::span<const FormeItem> formes, const std::function<void(int)> &clic) {
  std::vector<QAction *> actions(items.size(), nullptr);
  for (int i = premier; i < static_cast<int>(items.size()); ++i) {
    if (separateur(items[i])) {
      actions[i] = menu->addSeparator();
      continue;
    }
    QAction *a = menu->addAction(items[i].Caption);
    for (const FormeItem &f : formes) {
      if (f.index != i) continue;
      a->setCheckable(f.cochable);
      if (*f.raccourci) a->setShortcut(QKeySequence(QString::fromLatin1(f.raccourci)));
    }
    QObject::connect(a, &QAction::triggered, menu, [clic, i] { clic(i); });
    actions[i] = a;
  }
  return actions;
}

void montreMenu(const std::vector<QAction *> &actions, std::span<const ElementMenu> items) {
  for (size_t i = 0; i < actions.size() && i < items.size(); ++i) {
    QAction *a = actions[i];
    if (!a) continue;
    const ElementMenu &e = items[i];
    if (!separateur(e) && a->text() != e.Caption) a->setText(e.Caption);
    a->setEnabled(e.Enabled);
    a->setVisible(e.Visible);
    if (a->isCheckable()) a->setChecked(e.Checked);
  }
}

}  // namespace zo
