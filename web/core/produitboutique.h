#pragma once
// What the shop's page writers share: the product table as the model lists
// it, and the quoting of generator-time texts in the written pages.

#include <QList>
#include <QString>
#include <QStringList>

#include "pagesproduits.h"

namespace zo::web::boutique {

struct ColonneProduit {
  QString nom;        // trimmed, as Liste holds it
  QChar classe;       // A identifier, B foreign key, C marked, D other
  QString type;       // the 4-character type code
  QString taille;     // its length, digits
  QString reference;  // for a foreign key: the table whose identifier it is
};

struct Produit {
  QString nom;     // the product table as typed, trimmed
  int position = -1;  // its line in `tables`, -1 when the model has none
  QString table;   // the table in SQL
  QString cle;     // its identifier column: the default sort
  QList<ColonneProduit> colonnes;  // in Liste order
};

// The product table of the dialog, looked up by its folded name.
Produit litProduit(const DonneesPagesBoutique &d);

// A text in HTML, quotes included.
QString html(const QString &texte);
// The same inside a double-quoted PHP string.
QString echoHtml(const QString &texte);
// A text for a URL's query part.
QString url(const QString &texte);
// "  echo \"T\";"
QString echoLigne(const QString &texte);
// A column's label: first letter upper-cased, the rest lower-cased.
QString libelle(const QString &nom);

// The PHP line before the banner: the include, the charset and, with
// `requete`, the request's values in $zo.
QString lignePhpBoutique(bool requete);
// Banner, HTML, head, the no-cache and name METAs (double-quoted, or
// single-quoted for the order form) and REVISIT-AFTER.
void enteteBoutique(QStringList &l, bool quotesSimples);

}  // namespace zo::web::boutique
