#pragma once
// The tool help form "Aide Outils": eight fixed texts, the pictures of the
// five tools, and its button.

#include "aideoutils.h"

namespace zo::mcd {

class Aide : public AideOutils {
  Q_OBJECT
 public:
  explicit Aide(QWidget *parent = nullptr);

  // Etiquette1..Etiquette8 and Image1 pointer, Image2 individu, Image3
  // relation, Image4 link, Image5 lasso (AideOutils), and the button.
  QPushButton *A1 = nullptr;

  // Shows the form modal.
  static void montre(QWidget *parent = nullptr);

 public Q_SLOTS:
  void A1_Click();
};

}  // namespace zo::mcd
