#pragma once
// The small model of the query site tests: a table without columns, a
// client table with a date, a yes/no and a photo column, an order table
// whose client number and date are foreign keys and whose amount and
// weight (a Real) are marked numbers (criteria), a day table keyed by a
// date, and an association table whose key is a foreign key with no
// referenced table.

#include <QList>
#include <QString>

#include "fichemld.h"
#include "fichesmld.h"

namespace zo::test {

inline QList<FicheMLD> modeleRequetes() {
  const QString client = QStringLiteral("client"), commande = QStringLiteral("commande"), jour = QStringLiteral("jour"),
                lien = QStringLiteral("lien");
  const QString cle = QStringLiteral("**"), marque = QStringLiteral("* ");
  return {ficheRecord(QStringLiteral("aucune"), QStringLiteral("Sans colonnes")),
          ficheRecord(client, QStringLiteral("Les clients")),
          ficheRecord(commande),
          ficheRecord(jour, QStringLiteral("Les jours")),
          ficheRecord(lien, QStringLiteral("Les liens")),
          ficheAttribut(client, QStringLiteral("num_cli"), QStringLiteral("Long"), 4, cle),
          ficheAttribut(client, QStringLiteral("ne_le"), QStringLiteral("Date"), 0, marque),
          ficheAttribut(client, QStringLiteral("actif"), QStringLiteral("Bool"), 1, marque),
          ficheAttribut(client, QStringLiteral("nom"), QStringLiteral("Char"), 30),
          ficheAttribut(client, QStringLiteral("ville"), QStringLiteral("Char"), 20),
          ficheAttribut(client, QStringLiteral("solde"), QStringLiteral("Num "), 8),
          ficheAttribut(client, QStringLiteral("photo"), QStringLiteral("Char"), 40),
          ficheAttribut(commande, QStringLiteral("num_cde"), QStringLiteral("Long"), 4, cle),
          ficheAttribut(commande, QStringLiteral("num_cli"), QStringLiteral("Long"), 4, marque),
          ficheAttribut(commande, QStringLiteral("date_j"), QStringLiteral("Date"), 0, marque),
          ficheAttribut(commande, QStringLiteral("montant"), QStringLiteral("Num "), 8, marque),
          ficheAttribut(commande, QStringLiteral("poids"), QStringLiteral("Real"), 0, marque),
          ficheAttribut(jour, QStringLiteral("date_j"), QStringLiteral("Date"), 0, cle),
          ficheAttribut(jour, QStringLiteral("libelle"), QStringLiteral("Char"), 20),
          ficheAttribut(lien, QStringLiteral("code_x"), QStringLiteral("Long"), 4, marque),
          ficheAttribut(lien, QStringLiteral("num_cli"), QStringLiteral("Long"), 4, marque),
          ficheAttribut(lien, QStringLiteral("note"), QStringLiteral("Char"), 10)};
}

}  // namespace zo::test
