#pragma once
// The individu dialog GestInd ("Gestion Individu") and the relation dialog
// GestRel ("Gestion Relation"): near twins sharing one form class. The
// rules are EtatGestObjet's; the form copies its controls into that state,
// runs the handler and shows the state again.
//
// Use from the canvas double-click (pointer tool):
//   GestInd::montre(modele, canevas, i, this);  // GestRel::montre likewise

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <functional>
#include <memory>

#include "canevasmcd.h"
#include "etatgestobjet.h"
#include "modeleconceptuel.h"

namespace zo::mcd {

class GestObjet : public QDialog {
  Q_OBJECT
 public:
  EtatGestObjet etat;

  // Controls. GestInd and GestRel also name the two boxes of the object as
  // the form does (`individu`/`indlib`, `relation`/`rellib`).
  QLabel *Etiquette1 = nullptr;
  QLineEdit *NomObjet = nullptr;
  QLabel *Etiquette5 = nullptr;
  QLineEdit *DescriptionObjet = nullptr;
  QGroupBox *Cadre1 = nullptr;
  QListWidget *Listpr = nullptr;
  std::array<QToolButton *, 2> mvt{};
  QLabel *Etiquette2 = nullptr;
  QLineEdit *Propriete = nullptr;
  QLabel *Etiquette3 = nullptr;
  QComboBox *proF = nullptr;
  QLabel *Etiquette4 = nullptr;
  QLineEdit *proT = nullptr;
  QCheckBox *Coche1 = nullptr;  // GestInd only
  QLineEdit *prolib = nullptr;
  QPushButton *Commande1 = nullptr;  // "A&jouter"
  QPushButton *Commande2 = nullptr;  // "&Modifier"
  QPushButton *Commande3 = nullptr;  // "&Supprimer"
  QPushButton *Commande6 = nullptr;  // "&Nouveau"
  QPushButton *Commande4 = nullptr;  // "&OK"
  QPushButton *Commande5 = nullptr;  // "&Quitter"

 public Q_SLOTS:
  void Listpr_Click();
  void Commande1_Click();
  void Commande2_Click();
  void Commande3_Click();
  void Commande6_Click();
  void mvt_Click(int k);
  void Commande4_Click();
  void Commande5_Click();
  void Propriete_Change();
  void proT_Change();
  void DescriptionObjet_Change();
  void prolib_Change();
  void NomObjet_Change();

 protected:
  // The dialog of object i; `individu` chooses GestInd or GestRel.
  GestObjet(ModeleConceptuel &modele, CanevasMCD &canevas, bool individu, int i, QWidget *parent);
  // Shows the dialog modal on object i and refreshes the canvas after it.
  static void montre(ModeleConceptuel &modele, CanevasMCD &canevas, bool individu, int i, QWidget *parent);

  bool eventFilter(QObject *objet, QEvent *evenement) override;
  void reject() override;  // no control box: only OK and Quit close it
  void closeEvent(QCloseEvent *evenement) override;

 private:
  void creeControles(bool individu);
  // Runs a handler on the controls' values and shows the result.
  void agit(const std::function<void()> &handler);
  void lit();
  void montreEtat();
  QWidget *champ(ChampGest c) const;
  void focusEntre(QObject *objet);
  void focusSort(QObject *objet);

  bool occupe_ = false;
};

class GestInd : public GestObjet {
  Q_OBJECT
 public:
  GestInd(ModeleConceptuel &modele, CanevasMCD &canevas, int i, QWidget *parent = nullptr);
  static void montre(ModeleConceptuel &modele, CanevasMCD &canevas, int i, QWidget *parent = nullptr);

  QLineEdit *individu = nullptr;
  QLineEdit *indlib = nullptr;
};

class GestRel : public GestObjet {
  Q_OBJECT
 public:
  GestRel(ModeleConceptuel &modele, CanevasMCD &canevas, int i, QWidget *parent = nullptr);
  static void montre(ModeleConceptuel &modele, CanevasMCD &canevas, int i, QWidget *parent = nullptr);

  QLineEdit *relation = nullptr;
  QLineEdit *rellib = nullptr;
};

}  // namespace zo::mcd
