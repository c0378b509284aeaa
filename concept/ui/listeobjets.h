#pragma once
// The dictionary lists ListInd ("Individus") and ListRel ("Relations"): the
// visible objects by name, a name box and "&Valider" to rename the object
// last clicked. The rules are EtatListeObjets'; the forms mirror it.
//
// Use from the Dictionnaire menu:
//   ListInd::montre(modele, canevas, this, [this] { rafraichit(); });

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "canevasmcd.h"
#include "etatlisteobjets.h"
#include "modeleconceptuel.h"

namespace zo::mcd {

class ListeObjets : public QDialog {
  Q_OBJECT
 public:
  EtatListeObjets etat;
  // Called after each handler, so the canvas shows a rename at once.
  std::function<void()> apresAction;

  QListWidget *Liste = nullptr;
  QLabel *Etiquette1 = nullptr;
  QLineEdit *NomObjet = nullptr;  // `ind` / `rel`
  QPushButton *Commande1 = nullptr;  // "&Valider"
  QPushButton *Commande2 = nullptr;  // "&Quitter"

 public Q_SLOTS:
  void Liste_Click();
  void NomObjet_Change();
  void Commande1_Click();
  void Commande2_Click();

 protected:
  ListeObjets(ModeleConceptuel &modele, CanevasMCD &canevas, bool individus, QWidget *parent);
  bool eventFilter(QObject *objet, QEvent *evenement) override;

 private:
  void agit(const std::function<void()> &handler);
  void montreEtat();
  bool occupe_ = false;
};

class ListInd : public ListeObjets {
  Q_OBJECT
 public:
  explicit ListInd(ModeleConceptuel &modele, CanevasMCD &canevas, QWidget *parent = nullptr);
  static void montre(ModeleConceptuel &modele, CanevasMCD &canevas, QWidget *parent = nullptr,
                     const std::function<void()> &apresAction = {});
  QLineEdit *ind = nullptr;
};

class ListRel : public ListeObjets {
  Q_OBJECT
 public:
  explicit ListRel(ModeleConceptuel &modele, CanevasMCD &canevas, QWidget *parent = nullptr);
  static void montre(ModeleConceptuel &modele, CanevasMCD &canevas, QWidget *parent = nullptr,
                     const std::function<void()> &apresAction = {});
  QLineEdit *rel = nullptr;
};

}  // namespace zo::mcd
