#pragma once
// The small model of the MySQL script tests: a key of one column, a key of
// two, a migrated key, Bool, Date, Num, an accented name and an added
// unique index of two columns; and the settings the script reads.

#include <QList>
#include <QString>

#include "fichemld.h"
#include "fichesmld.h"
#include "profil.h"

namespace zo::web::essai {

inline QList<FicheMLD> modeleClients() {
  using zo::test::ficheAttribut;
  using zo::test::ficheIndex;
  using zo::test::ficheRecord;
  const auto s = [](const char *t) { return QString::fromUtf8(t); };
  return {
      ficheRecord(s("Client"), s("Les clients")),
      ficheAttribut(s("Client"), s("num_cli"), s("Long"), 0, s("**"), s("Numéro du client")),
      ficheAttribut(s("Client"), s("Nom"), s("Char"), 30, s("  "), s("Nom du client")),
      ficheAttribut(s("Client"), s("Prénom"), s("Char"), 20),
      ficheAttribut(s("Client"), s("actif"), s("Bool"), 0),
      ficheRecord(s("Commande")),
      ficheAttribut(s("Commande"), s("num_cde"), s("Long"), 0, s("**")),
      ficheAttribut(s("Commande"), s("date_cde"), s("Date"), 0),
      ficheAttribut(s("Commande"), s("montant"), s("Num "), 8, s("  "), s("Montant TTC")),
      ficheAttribut(s("Commande"), s("num_cli"), s("Long"), 0, s("* ")),
      ficheRecord(s("Ligne")),
      ficheAttribut(s("Ligne"), s("num_cde"), s("Long"), 0, s("**")),
      ficheAttribut(s("Ligne"), s("num_lig"), s("Int "), 0, s("**")),
      ficheAttribut(s("Ligne"), s("qte"), s("Int "), 0),
      ficheIndex(s("Commande"), s("cde_cli_date"), {s("num_cli"), s("date_cde")}, 1),
  };
}

// [Web] Utilisateurs and Compteurs in the test's settings.
inline void reglePreferences(const QString &utilisateurs, const QString &compteurs) {
  EcritProfil(cheminPreferences(), QStringLiteral("Web"), QStringLiteral("Utilisateurs"), utilisateurs);
  EcritProfil(cheminPreferences(), QStringLiteral("Web"), QStringLiteral("Compteurs"), compteurs);
}

}  // namespace zo::web::essai
