#pragma once
// The cardinality dialog of a link (cards) as plain data: which option is
// selected, and the caption of the link's label set at once by a click.

#include <QString>
#include <array>

#include "modeleconceptuel.h"

namespace zo::mcd {

// The values of Option1..Option5; "(1)" is the identifying link.
extern const std::array<QString, 5> kCardinalites;
// The option captions: the values, and "Lien identifiant" for "(1)".
extern const std::array<QString, 5> kLibellesCardinalites;

class EtatCards {
 public:
  explicit EtatCards(ModeleConceptuel &modele);

  int LienCourant = 0;
  int Option = -1;  // 0..4 for Option1..Option5, -1 none
  bool ferme = false;

  // Load on link i: the option of its caption, or none. False when i is no
  // link of the model.
  bool charge(int i);
  // A click on Option(k + 1): the label reads its value and takes its size.
  void Option_Click(int k);
  void Commande1_Click();  // "&OK"

 private:
  ModeleConceptuel &m;
};

}  // namespace zo::mcd
