#pragma once
// The columns of one table as the query site's search and result pages use
// them, and the criteria the search page posts for them.

#include <QList>
#include <QString>

#include "listesmodele.h"

namespace zo::web {

// The first line of the search and result pages: the connection include
// and the code page.
QString ligneEnTeteRequete();

struct ColonneRequete {
  QChar classe;   // A identifier, B foreign key, C other marked, D plain
  QString nom;    // trimmed
  QString type;   // "Date", "Num ", "Bool", ...
  QString taille; // as written in the line
  QString reference;  // class B: the table whose identifier it names, or empty
  QString caption() const;  // the name, first letter upper-cased, the rest lower-cased
};

// How a criterion on a column is checked before the query, as the
// management site checks a typed value (zocase_controle_criteres in the
// connection file): the type the check takes ("Num ", "Int ", "Long",
// "Real", "Dbl ", "Date", "Bool"; empty: a text, not checked) and the
// column's size (the digits before the point of a "Num ").
struct ControleCritere {
  QString type;
  int taille = 0;
};
// The check of a criterion on a column of this type code and size: the
// types whose text the database reads as a number, a date or a yes/no.
ControleCritere controleCritere(const QString &type, const QString &taille);

// One criterion of the search page: the posted field, the column it
// narrows, the posted operator field ("sel" + column, empty: equality),
// and how the value is checked before the query, as the management site
// checks a typed value: the type ("Num ", "Int ", "Long", "Real", "Dbl ",
// "Date", "Bool"; empty: a text, not checked), the column's size and its
// caption.
struct Critere {
  QString champ;
  QString colonne;
  QString selecteur;
  QString controle;
  int taille = 0;
  QString libelle;
  // The value is a dd/mm/yyyy date to convert.
  bool date() const { return controle == QLatin1String("Date"); }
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
