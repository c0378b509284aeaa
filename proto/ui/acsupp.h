#pragma once
// The deletion dialog acsupp ("Suppression de programmes générés"), modal:
// the generated programs of the output folder on the left, those to
// delete on the right, and "&Supprimer", which asks for each in turn. Its
// state lives in `etat` (EtatAcsupp); the form mirrors it.

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "etatacsupp.h"

namespace zo::proto {

class Acsupp : public QDialog {
  Q_OBJECT
 public:
  // Lists the generated programs of `dossier`, the output folder.
  explicit Acsupp(const QString &dossier, QWidget *parent = nullptr);

  EtatAcsupp etat;

  QLabel *Etiquette1 = nullptr, *Etiquette2 = nullptr, *Etiquette3 = nullptr;
  QListWidget *faclist = nullptr, *intlist = nullptr;
  QPushButton *Cde_Ajout = nullptr, *Cde_Enleve = nullptr, *Cde_Inter = nullptr, *Cde_Quit = nullptr;

  // Mirrors the state on the controls.
  void montreEtat();

 public Q_SLOTS:
  void faclist_Click();
  void intlist_Click();
  void Cde_Ajout_Click();
  void Cde_Enleve_Click();
  void Cde_Inter_Click();
  void Cde_Quit_Click();

 private:
  void litSelections();
  // Copies the selections in, runs a handler, shows the state again.
  void gere(void (EtatAcsupp::*gestionnaire)());
};

}  // namespace zo::proto
