#pragma once
// What the shop's search, list and order page writers share: the product
// table as the model lists it, the names of the three pages, and the quoting
// of generator-time texts in them.

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

#include "optionsboutique.h"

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
  QString table;   // the table in SQL
  QString cle;     // its identifier column: the default sort
  QList<ColonneProduit> colonnes;  // in Liste order, but the users' password column
};

// The product table of the run, found by its folded name.
Produit litProduit(const RunBoutique &run);

// The FLOAT columns of the product table, which its pages read whole.
QStringList colonnesReelles(const Produit &produit);
// A fetched row of the product table, `ligne` (a PHP variable), with its
// FLOAT columns written as their shortest text: a PHP expression.
QString ligneLue(const Produit &produit, const QString &ligne);

// The product table's column that an option box names (its text as typed,
// "PRIX" for the column prix): matched by nomReplie, so without regard to
// case; the text trimmed when no column matches.
QString colonneProduit(const Produit &produit, const QString &texte);
// The columns that name a product line in the basket and the order: the
// reference column, and with a key of several columns every key column (in
// the key's order, after the reference when the key does not hold it), so
// that two lines differing by one key column never read alike.
QStringList colonnesReference(const Produit &produit, const QString &reference);
// The PHP expression of those columns' values in a row, joined by "/" by
// the connection file's zocase_reference, which quotes a part holding a
// quote or, among several, a "/" (("a/b", "c") and ("a", "b/c")), a part
// ending with the "_" that pads the text copy's columns (("A", "1_") and
// ("A", "1")) and one beginning or ending with a blank, which the page does
// not show ((" A", "1") and ("A", "1")): two products never read alike.
// `valeur` gives the expression of one column's value.
QString referenceLue(const QStringList &colonnes, const std::function<QString(const QString &)> &valeur);

// Whether `colonne` begins with `prefixe` (the description prefix of
// MultiLibel), compared the same way.
bool commencePar(const QString &colonne, const QString &prefixe);

QString pageListe(const QString &nomBase);      // "Btq_«nombase».php3"
QString pageCommande(const QString &nomBase);   // "cmd_«nombase».php3"

// A text in HTML inside a double-quoted PHP string.
QString echoHtml(const QString &texte);
// "  echo \"T\";"
QString echoLigne(const QString &texte);
// A column's label: first letter upper-cased, the rest lower-cased.
QString libelle(const QString &nom);

// The head of a page, to its last META: its first line includes the
// connection of `nomBase` and sends the charset (with `requete`, the
// request's values are read into $zo).
void enteteBoutique(QStringList &l, const QString &nomBase, bool requete, bool quotesSimples);

}  // namespace zo::web::boutique
