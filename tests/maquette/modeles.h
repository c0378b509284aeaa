#pragma once
// Small hand-built logical models for the mock-up tests.

#include <QString>

#include "environnement.h"
#include "fichemld.h"
#include "fichesmld.h"

namespace zo::maq::essai {

inline FicheMLD ficheTable(const QString &nom) { return test::ficheRecord(nom); }

// CLIENT (NUMCLI CHAR 6 identifier, NOM CHAR 20, ACTIF BOOL, CREATION DATE),
// COMMANDE (NUMCDE NUM 5 identifier, NUMCLI CHAR 6 migrated, MONTANT REAL,
// NOTE CHAR 300 memo), client in lower case with its own identifier, a set
// and an index, then a record of an unknown kind and an attribute of CLIENT
// after it that no reader may see.
inline QList<FicheMLD> modeleClients() {
  using test::ficheAttribut;
  FicheMLD set;
  set.type = FicheSet;
  set.proprietaire = QStringLiteral("CLIENT");
  set.membre = QStringLiteral("COMMANDE");
  FicheMLD inconnue;
  inconnue.type = 9;
  return {
      ficheTable(QStringLiteral("CLIENT")),
      ficheAttribut(QStringLiteral("CLIENT"), QStringLiteral("NUMCLI"), QStringLiteral("Char"), 6, QStringLiteral("**"), QStringLiteral("Numéro du client")),
      ficheAttribut(QStringLiteral("CLIENT"), QStringLiteral("NOM"), QStringLiteral("Char"), 20),
      ficheTable(QStringLiteral("COMMANDE")),
      set,
      ficheAttribut(QStringLiteral("CLIENT"), QStringLiteral("ACTIF"), QStringLiteral("Bool"), 1),
      ficheAttribut(QStringLiteral("CLIENT"), QStringLiteral("CREATION"), QStringLiteral("Date"), 0),
      ficheAttribut(QStringLiteral("COMMANDE"), QStringLiteral("NUMCDE"), QStringLiteral("Num "), 5, QStringLiteral("**")),
      ficheAttribut(QStringLiteral("COMMANDE"), QStringLiteral("NUMCLI"), QStringLiteral("Char"), 6, QStringLiteral("* ")),
      ficheAttribut(QStringLiteral("COMMANDE"), QStringLiteral("MONTANT"), QStringLiteral("Real"), 8),
      ficheAttribut(QStringLiteral("COMMANDE"), QStringLiteral("NOTE"), QStringLiteral("Char"), 300),
      ficheAttribut(QStringLiteral("COMMANDE"), QStringLiteral("CODE"), QStringLiteral("Char"), 1000),
      test::ficheIndex(QStringLiteral("CLIENT"), QStringLiteral("IXNOM"), {QStringLiteral("NOM")}, 0),
      ficheTable(QStringLiteral("client")),
      ficheAttribut(QStringLiteral("client"), QStringLiteral("CODE"), QStringLiteral("Char"), 4, QStringLiteral("**")),
      inconnue,
      ficheAttribut(QStringLiteral("CLIENT"), QStringLiteral("PERDU"), QStringLiteral("Char"), 3),
  };
}

// A table T of `n` columns C1..Cn of CHAR `taille`; the columns listed in
// `memos` are CHAR 300.
inline QList<FicheMLD> modeleColonnes(int n, int taille = 10, const QList<int> &memos = {}) {
  QList<FicheMLD> fiches{ficheTable(QStringLiteral("T"))};
  for (int i = 1; i <= n; ++i)
    fiches << test::ficheAttribut(QStringLiteral("T"), QStringLiteral("C%1").arg(i), QStringLiteral("Char"),
                                  static_cast<qint16>(memos.contains(i) ? 300 : taille));
  return fiches;
}

inline QString ecritModele(const EnvironnementTest &env, const QString &nom, const QList<FicheMLD> &fiches) {
  const QString chemin = env.chemin(nom);
  EnvironnementTest::ecritOctets(chemin, encodeFichesMLD(fiches));
  return chemin;
}

}  // namespace zo::maq::essai
