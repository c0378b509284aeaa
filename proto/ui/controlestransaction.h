#pragma once
// The inputs of one transaction as controls (title, label, table, type
// options, options, called program) copied into a SaisieTransaction and
// shown from it, for the transaction dialogs.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

#include "saisietransaction.h"

namespace zo::proto {

struct ControlesTransaction {
  QLineEdit *TitMenu = nullptr;
  QLineEdit *IntMenu = nullptr;
  QComboBox *table = nullptr;
  QGroupBox *Cadre2 = nullptr;  // "Type de transaction"
  std::array<QRadioButton *, 4> Option{};  // Option1 to Option4
  QGroupBox *Cadre3 = nullptr;  // "Options"
  QCheckBox *TroisD = nullptr;
  QCheckBox *multi = nullptr;
  QComboBox *listcles = nullptr;
  QCheckBox *esclave = nullptr;
  QGroupBox *Cadre4 = nullptr;  // "Enchainements"
  QCheckBox *maitre = nullptr;
  QLabel *Etiquette2 = nullptr;  // "Programme appelé:"
  QComboBox *sousprog = nullptr;

  // The frames and their controls inside `parent`, from `haut` twips down;
  // the boxes are made by the dialog.
  void creeCadres(QWidget *parent, int haut, int gauche);
  void lit(SaisieTransaction &s) const;
  void montre(const SaisieTransaction &s);
  QWidget *controle(Saisie s) const;
};

}  // namespace zo::proto
