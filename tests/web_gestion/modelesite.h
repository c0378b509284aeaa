#pragma once
// The small models of the table-management site tests: a client table with
// every kind of field, an order table whose client number is a foreign key,
// and an order-line table whose key has two columns; and a model whose texts
// need escaping in pages.

#include <QList>
#include <QString>

#include "fichemld.h"
#include "fichesmld.h"

namespace zo::test {

inline QList<FicheMLD> modeleSite() {
  const QString client = QStringLiteral("client"), commande = QStringLiteral("commande"), ligne = QStringLiteral("ligne");
  return {ficheRecord(client, QStringLiteral("Les clients")),
          ficheRecord(commande),
          ficheRecord(ligne, QStringLiteral("Lignes de commande")),
          ficheAttribut(client, QStringLiteral("num_cli"), QStringLiteral("Long"), 4, QStringLiteral("**")),
          ficheAttribut(client, QStringLiteral("nom"), QStringLiteral("Char"), 30),
          ficheAttribut(client, QStringLiteral("ville"), QStringLiteral("Char"), 20),
          ficheAttribut(client, QStringLiteral("ne_le"), QStringLiteral("Date"), 0),
          ficheAttribut(client, QStringLiteral("actif"), QStringLiteral("Bool"), 1),
          ficheAttribut(commande, QStringLiteral("num_cde"), QStringLiteral("Long"), 4, QStringLiteral("**")),
          ficheAttribut(commande, QStringLiteral("num_cli"), QStringLiteral("Long"), 4, QStringLiteral("* ")),
          ficheAttribut(commande, QStringLiteral("date_cde"), QStringLiteral("Date"), 0),
          ficheAttribut(commande, QStringLiteral("montant"), QStringLiteral("Num "), 8),
          ficheAttribut(ligne, QStringLiteral("num_cde"), QStringLiteral("Long"), 4, QStringLiteral("**")),
          ficheAttribut(ligne, QStringLiteral("num_lig"), QStringLiteral("Int "), 4, QStringLiteral("**")),
          ficheAttribut(ligne, QStringLiteral("qte"), QStringLiteral("Int "), 4)};
}

// The table description kDescriptionScript, a table name with quotes and
// markup, another with a blank whose key is an Int typed without length.
inline constexpr char kDescriptionScript[] = "<script>alert('desc')</script>";
inline QList<FicheMLD> modeleTextes() {
  const QString mal = QStringLiteral("ev'il\"<t>"), blanc = QStringLiteral("ma table");
  return {ficheRecord(mal, QString::fromUtf8(kDescriptionScript)),
          ficheRecord(blanc),
          ficheAttribut(mal, QStringLiteral("code"), QStringLiteral("Long"), 4, QStringLiteral("**")),
          ficheAttribut(mal, QStringLiteral("nom"), QStringLiteral("Char"), 20),
          ficheAttribut(blanc, QStringLiteral("num"), QStringLiteral("Int "), 0, QStringLiteral("**")),
          ficheAttribut(blanc, QStringLiteral("libelle"), QStringLiteral("Char"), 20)};
}

}  // namespace zo::test
