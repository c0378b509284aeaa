#pragma once
// The small model of the shop tests: a product table keyed by two columns
// (code and variante) whose category is a foreign key to a category table, with a marked date, price and yes/no
// column (each a search criterion), two description columns, shipping and a
// photo column; three more criteria named with blanks, a quote, and like
// the list page's sort parameter.

#include <QList>
#include <QString>

#include "fichemld.h"
#include "fichesmld.h"

namespace zo::test {

inline QList<FicheMLD> modeleBoutique() {
  const QString produit = QStringLiteral("produit"), categorie = QStringLiteral("categorie");
  const QString cle = QStringLiteral("**"), marque = QStringLiteral("* ");
  return {ficheRecord(categorie, QStringLiteral("Les rayons")),
          ficheRecord(produit, QStringLiteral("Les produits")),
          ficheAttribut(categorie, QStringLiteral("code_cat"), QStringLiteral("Char"), 4, cle),
          ficheAttribut(categorie, QStringLiteral("rayon"), QStringLiteral("Char"), 20),
          ficheAttribut(produit, QStringLiteral("code"), QStringLiteral("Char"), 8, cle),
          ficheAttribut(produit, QStringLiteral("variante"), QStringLiteral("Char"), 2, cle),
          ficheAttribut(produit, QStringLiteral("code_cat"), QStringLiteral("Char"), 4, marque),
          ficheAttribut(produit, QStringLiteral("parution"), QStringLiteral("Date"), 0, marque),
          ficheAttribut(produit, QStringLiteral("prix"), QStringLiteral("Num "), 8, marque),
          ficheAttribut(produit, QStringLiteral("solde"), QStringLiteral("Bool"), 1, marque),
          ficheAttribut(produit, QStringLiteral("code promo"), QStringLiteral("Char"), 6, marque),
          ficheAttribut(produit, QString::fromUtf8("l'état"), QStringLiteral("Char"), 10, marque),
          ficheAttribut(produit, QStringLiteral("tri"), QStringLiteral("Char"), 4, marque),
          ficheAttribut(produit, QStringLiteral("nom"), QStringLiteral("Char"), 40),
          ficheAttribut(produit, QStringLiteral("nom_suite"), QStringLiteral("Char"), 40),
          ficheAttribut(produit, QStringLiteral("port"), QStringLiteral("Num "), 6),
          ficheAttribut(produit, QStringLiteral("photo"), QStringLiteral("Char"), 30)};
}

}  // namespace zo::test
