#pragma once
// The work mode dialog "Mode de travail": creation, modification,
// consultation or deletion of the chosen table's test records. Valider opens
// the record screen (mode C) or the selection screen (M, I, S); the dialog
// ends when that screen has closed.

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "etatmaquette.h"

namespace zo::maq {

class Modact : public QDialog {
  Q_OBJECT
 public:
  Modact(EtatMaquette &etat, QWidget *parent = nullptr);

  // Création, Modification, Interrogation, Suppression.
  std::array<QRadioButton *, 4> Option{};
  QPushButton *valider = nullptr;
  QPushButton *quitter = nullptr;

  // The screen opened by Valider while it is open.
  QPointer<QDialog> ecran;

 public Q_SLOTS:
  void Option_Click(int index);
  void valider_Click();
  void quitter_Click();

 private:
  // PrepareModeTravail
  void PrepareModeTravail();
  EtatMaquette &etat_;
};

}  // namespace zo::maq
