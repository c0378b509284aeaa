#pragma once
// The record dialog "Gestion Record" / "Gestion Table" on one record. The
// rules are EtatGestRec's; the form copies its controls into that state,
// runs the handler and shows the state again. It has no close box: it
// closes through OK or Quitter.
//
// Use from the canvas double-click (pointer tool), apresAction redrawing:
//   zo::logique::GestRec::montre(modele, i, this, [this] { redessine(); });

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "etatgestrec.h"
#include "modelemld.h"

namespace zo::logique {

class GestRec : public QDialog {
  Q_OBJECT
 public:
  GestRec(ModeleMLD &modele, int i, QWidget *parent = nullptr);
  static void montre(ModeleMLD &modele, int i, QWidget *parent = nullptr, const std::function<void()> &apresAction = {});

  EtatGestRec etat;
  QLineEdit *record = nullptr, *indlib = nullptr, *Propriete = nullptr, *proT = nullptr, *prolib = nullptr;
  QComboBox *proF = nullptr;
  QListWidget *Listpr = nullptr;
  QCheckBox *Coche1 = nullptr, *Coche2 = nullptr;
  QPushButton *Commande1 = nullptr, *Commande2 = nullptr, *Commande3 = nullptr, *Commande4 = nullptr,
              *Commande5 = nullptr, *Commande6 = nullptr, *Commande7 = nullptr, *mvt0 = nullptr, *mvt1 = nullptr;

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;
  void reject() override {}  // Escape does not close it

 private:
  void agit(const std::function<void()> &handler);
  void montreEtat();
  ModeleMLD &m;
  int i_;
  bool occupe_ = false;
};

}  // namespace zo::logique
