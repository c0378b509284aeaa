#pragma once
// The cardinality dialog `cards` ("Cardinalités") of one link: five options
// and "&OK". A click on an option sets the link's label at once; OK marks the
// model modified. The rules are EtatCards'.
//
// Use from the canvas double-click on a label (pointer tool):
//   cards::montre(modele, i, this, [this] { rafraichit(); });

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

#include "etatcards.h"
#include "modeleconceptuel.h"

namespace zo::mcd {

class cards : public QDialog {
  Q_OBJECT
 public:
  cards(ModeleConceptuel &modele, int lien, QWidget *parent = nullptr);
  // Shows the dialog modal on link i; `apresOption` runs after each option
  // click so the canvas shows the new label before OK.
  static void montre(ModeleConceptuel &modele, int i, QWidget *parent = nullptr,
                     const std::function<void()> &apresOption = {});

  EtatCards etat;
  std::function<void()> apresOption;

  // Option1..Option5 at 0..4.
  std::array<QRadioButton *, 5> Option{};
  QPushButton *Commande1 = nullptr;

 public Q_SLOTS:
  void Option_Click(int k);
  void Commande1_Click();

 protected:
  void reject() override;  // no control box: OK is the only way out
  void closeEvent(QCloseEvent *evenement) override;

 private:
  void montreEtat();
};

}  // namespace zo::mcd
