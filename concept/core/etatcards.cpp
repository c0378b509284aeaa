// The cardinality dialog of a link.

#include "etatcards.h"

namespace zo::mcd {

const std::array<QString, 5> kCardinalites = {QStringLiteral("0,1"), QStringLiteral("0,N"), QStringLiteral("1,1"),
                                              QStringLiteral("1,N"), QStringLiteral("(1)")};
const std::array<QString, 5> kLibellesCardinalites = {QStringLiteral("0,1"), QStringLiteral("0,N"),
                                                      QStringLiteral("1,1"), QStringLiteral("1,N"),
                                                      QStringLiteral("Lien identifiant")};

EtatCards::EtatCards(ModeleConceptuel &modele) : m(modele) {}

bool EtatCards::charge(int i) {
  if (i < 1 || i > m.NbLiens) return false;
  LienCourant = i;
  Option = -1;
  for (int k = 0; k < static_cast<int>(kCardinalites.size()); ++k)
    if (m.Cardins[i].Caption == kCardinalites[k]) Option = k;
  return true;
}

void EtatCards::Option_Click(int k) {
  if (k < 0 || k >= static_cast<int>(kCardinalites.size())) return;
  if (LienCourant < 1 || LienCourant > m.NbLiens) return;
  Option = k;
  Controle &c = m.Cardins[LienCourant];
  c.Caption = kCardinalites[k];
  m.ajusteTaille(c);
}

void EtatCards::Commande1_Click() {
  m.ModeleModifie = true;
  ferme = true;
}

}  // namespace zo::mcd
