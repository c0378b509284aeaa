#pragma once
// The generation log: the lines of the message window acmess, kept here so
// that builders and writers add to it without a window. A window that shows
// the log sets the two hooks; without one the lines are only kept.

#include <QString>
#include <QStringList>
#include <functional>

namespace zo::proto {

class JournalGeneration {
 public:
  const QStringList &lignes() const { return lignes_; }
  // The selected line (scrolled into view), or -1.
  int selection() const { return selection_; }

  // Shows the log window.
  void montre() const {
    if (demandeAffichage) demandeAffichage();
  }
  void vide();
  // Adds a line and selects it.
  void ajoute(const QString &ligne);
  void selectionne(int index);

  // Set by the window that shows the log.
  std::function<void()> demandeAffichage;
  std::function<void()> change;

 private:
  void signale() const {
    if (change) change();
  }
  QStringList lignes_;
  int selection_ = -1;
};

}  // namespace zo::proto
