#pragma once
// The small logical model the dialog tests share, as .mld records: an owner
// (CLIENT), a member with its own identifier (COMMANDE), an association
// table without one (LIGNE), a second owner (PRODUIT), an isolated record
// (NOTE) and a member-only record with its own identifier (FACTURE).

#include "environnement.h"
#include "modelemld.h"
#include "outilsmld.h"

namespace zo::test {

inline QList<FicheMLD> modeleVentes() {
  const auto s = [](const char *t) { return QString::fromUtf8(t); };
  return {
      ficheRecord(s("CLIENT"), 120, 240, s("Les clients")),
      ficheRecord(s("COMMANDE"), 1200, 240),
      ficheRecord(s("LIGNE"), 1200, 3000, s("Lignes de commande")),
      ficheRecord(s("PRODUIT"), 125, 3000),
      ficheRecord(s("NOTE"), 2400, 6000, s("Notes libres")),
      ficheRecord(s("FACTURE"), 2400, 240),
      ficheSet(s("CLIENT"), s("COMMANDE"), s("PASSE"), 700, 600, 0x00C0C0C0, s("Un client passe des commandes")),
      ficheSet(s("COMMANDE"), s("LIGNE"), s("CDE_LIG"), 1500, 1500),
      ficheSet(s("PRODUIT"), s("LIGNE"), s("PRO_LIG"), 3500, 700),
      ficheSet(s("CLIENT"), s("FACTURE"), s("RECOIT"), 300, 1800),
      ficheAttribut(s("CLIENT"), s("NUMCLI"), s("Int "), 0, s("**"), s("Numéro du client")),
      ficheAttribut(s("CLIENT"), s("NOMCLI"), s("Char"), 30, s("  "), s("Nom")),
      ficheAttribut(s("CLIENT"), s("NAISSANCE"), s("Date"), 0),
      ficheAttribut(s("CLIENT"), s("ACTIF"), s("Bool"), 0),
      ficheAttribut(s("COMMANDE"), s("NUMCDE"), s("Long"), 0, s("**")),
      ficheAttribut(s("COMMANDE"), s("NUMCLI"), s("Int "), 0, s("* ")),
      ficheAttribut(s("COMMANDE"), s("MONTANT"), s("Real"), 0),
      ficheAttribut(s("COMMANDE"), s("CODE"), s("Xyz "), 5),
      ficheAttribut(s("LIGNE"), s("NUMCDE"), s("Long"), 0, s("* ")),
      ficheAttribut(s("LIGNE"), s("NUMPRO"), s("Char"), 8, s("* ")),
      ficheAttribut(s("LIGNE"), s("QTE"), s("Num "), 5, s("  "), s("Quantité")),
      ficheAttribut(s("PRODUIT"), s("NUMPRO"), s("Char"), 8, s("**")),
      ficheAttribut(s("PRODUIT"), s("PRIX"), s("Dbl "), 0),
      ficheAttribut(s("NOTE"), s("NUMNOTE"), s("Num "), 4, s("**")),
      ficheAttribut(s("NOTE"), s("REF"), s("Char"), 12, s("* ")),
      ficheAttribut(s("NOTE"), s("TEXTE"), s("Char"), 50),
      ficheAttribut(s("FACTURE"), s("NUMFAC"), s("Long"), 0, s("**")),
      ficheAttribut(s("FACTURE"), s("NUMCLI"), s("Int "), 0, s("* ")),
      ficheIndex(s("COMMANDE"), s("IX_MONTANT"), {s("MONTANT")}, 0),
  };
}

// A fresh test environment and the model loaded from those records.
struct ModeleCharge {
  EnvironnementTest env;
  logique::ModeleMLD m;
  explicit ModeleCharge(const QList<FicheMLD> &fiches = modeleVentes()) {
    EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("ventes.mld")), encodeFichesMLD(fiches));
    m.CheminModele = env.chemin(QStringLiteral("ventes.mld"));
    m.ChargeMLD();
  }
};

}  // namespace zo::test
