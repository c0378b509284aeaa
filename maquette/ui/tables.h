#pragma once
// The table list "Liste des tables": the model's tables sorted, the chosen
// one in the panel NomTab; Valider reads its columns (ChargeColonnesTable)
// and closes the list.

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "etatmaquette.h"

namespace zo::maq {

class Tables : public QDialog {
  Q_OBJECT
 public:
  Tables(EtatMaquette &etat, QWidget *parent = nullptr);

  QListWidget *table = nullptr;
  QLabel *NomTab = nullptr;
  QPushButton *valider = nullptr;
  QPushButton *quitter = nullptr;

 public Q_SLOTS:
  void table_Click();
  void table_DblClick();
  void valider_Click();
  void quitter_Click();
  // The close box and Escape act as "&Quitter".
  void reject() override;

 private:
  // ChargeListeTables
  void ChargeListeTables();
  EtatMaquette &etat_;
};

}  // namespace zo::maq
