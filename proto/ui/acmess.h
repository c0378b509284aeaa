#pragma once
// The log window acmess ("Messages de génération"): the generation log in
// one list box and the menu items "&Imprimer" and "&Sortir". The lines live
// in the model's JournalGeneration; the window shows them as they come.

#include <QDialog>
#include <QListWidget>
#include <QMenuBar>

#include "modeletraitement.h"

namespace zo::proto {

class Acmess : public QDialog {
  Q_OBJECT
 public:
  Acmess(ModeleTraitement &modele, QWidget *parent);
  ~Acmess() override;

  QListWidget *Liste = nullptr;
  QMenuBar *barre = nullptr;
  QAction *impr = nullptr, *sortir = nullptr;

  // Shows the log's lines and selection.
  void montreJournal();

 public Q_SLOTS:
  void impr_Click();
  void sortir_Click() { close(); }

 private:
  ModeleTraitement &modele_;
};

// The printed lines of the log: each after seven blanks.
QStringList lignesImpressionJournal(const QStringList &lignes);

}  // namespace zo::proto
