#pragma once
// The index dialog "Optimisation des index" on one record. The rules are
// EtatOptimise's; the form mirrors it. Its close box acts as Quitter.
//
// Use (the record dialog's index button, after storing its lines):
//   zo::logique::Optimise::montre(modele, i, this);

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "etatoptimise.h"
#include "modelemld.h"

namespace zo::logique {

class Optimise : public QDialog {
  Q_OBJECT
 public:
  Optimise(ModeleMLD &modele, int i, QWidget *parent = nullptr);
  static void montre(ModeleMLD &modele, int i, QWidget *parent = nullptr);

  EtatOptimise etat;
  QListWidget *listind = nullptr, *collist = nullptr, *indlist = nullptr;
  QLineEdit *NomInd = nullptr;
  QCheckBox *uniq = nullptr;
  QPushButton *Cde_Ajout = nullptr, *Cde_Enleve = nullptr, *Cde_Val = nullptr, *Cde_Quit = nullptr;

 protected:
  void closeEvent(QCloseEvent *evenement) override;
  void reject() override;

 private:
  void agit(const std::function<void()> &handler);
  void montreEtat();
};

}  // namespace zo::logique
