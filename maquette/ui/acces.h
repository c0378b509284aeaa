#pragma once
// The selection screen "Sélection ...": the test records of the chosen
// table by the value of their first column. Valider opens the record screen
// on the chosen one; every closing writes the records back to the test data
// file, sorted.

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "etatmaquette.h"
#include "selection.h"

namespace zo::maq {

class Acces : public QDialog {
  Q_OBJECT
 public:
  Acces(EtatMaquette &etat, QWidget *parent = nullptr);

  QLabel *Etiquette = nullptr;
  QLabel *clef = nullptr;
  QListWidget *valeurs = nullptr;
  QListWidget *fichier = nullptr;
  QPushButton *valider = nullptr;
  QPushButton *quitter = nullptr;

  // The records behind both lists.
  SelectionFiches selection;
  QPointer<QDialog> ecran;

  // The lists shown again after the records changed.
  void montreListes();
  void done(int resultat) override;

 public Q_SLOTS:
  void valeurs_Click();
  void valeurs_DblClick();
  void valider_Click();
  void quitter_Click();

 private:
  // ChargeSelection
  void ChargeSelection();
  EtatMaquette &etat_;
  bool reecrit_ = false;
};

}  // namespace zo::maq
