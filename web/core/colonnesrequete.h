#pragma once
// The columns of one table as the query site's search and result pages use
// them, and the criteria the search page posts for them.

#include <QList>
#include <QString>

#include "listesmodele.h"

namespace zo::web {

// The first line of the search and result pages: the connection include of
// `nomBase` and the code page.
QString ligneEnTeteRequete(const QString &nomBase);

struct ColonneRequete {
  QChar classe;   // A identifier, B foreign key, C other marked, D plain
  QString nom;    // trimmed
  QString type;   // "Date", "Num ", "Bool", ...
  QString taille; // as written in the line
  QString reference;  // class B: the table whose identifier it names, or empty
  QString caption() const;  // the name, first letter upper-cased, the rest lower-cased
};

// How a criterion on a column of this type code is checked and compared
// (zocase_controle_criteres and zocase_condition in the connection file):
// the types whose text the database reads as a number, a date or a yes/no
// ("Num ", "Int ", "Long", "Real", "Dbl ", "Date", "Bool"); empty: a text,
// compared as typed.
QString controleCritere(const QString &type);

// The longest criterion a column of this type code and length can be
// compared with, in characters: what the column's values are written with.
// A text its length; a Num its sign, digits, point and two decimals; an
// Int or a Long its sign and digits; a Real or a Dbl its extreme values
// written out in full, with the digits that tell them apart; a date
// jj/mm/aaaa; a yes/no one letter. A longer one is refused before it is
// shown or carried in a link.
int longueurCritere(const QString &type, const QString &taille);

// One criterion of the search page: the posted field, the column it
// narrows, the posted operator field ("sel" + column, empty: equality),
// how the value is checked and compared (controleCritere), the caption
// that names it when it is refused and its longest value (longueurCritere).
struct Critere {
  QString champ;
  QString colonne;
  QString selecteur;
  QString controle;
  QString libelle;
  int longueur = 0;
};

// The table's lines of Liste, in list order, but the users' password
// column; a foreign key's referenced table is the first table of Liste
// whose identifier has its name, and one naming no table is a class C
// column, searched with its operator.
QList<ColonneRequete> colonnesTable(const IndexListes &index, const QString &table);

// The criteria of the search page of a table: every class A, B and C
// column, in list order, each posted under its column field (the key's
// chooser too). A foreign key's chooser and a yes/no column are compared by
// equality; the others with their posted operator. `avecSimples` adds the
// class D columns by equality.
QList<Critere> criteresTable(const QList<ColonneRequete> &colonnes, bool avecSimples);

}  // namespace zo::web
