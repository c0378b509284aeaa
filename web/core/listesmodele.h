#pragma once
// The work lists of the PHP generators, read from a .mld model:
//
// Liste (sorted), one LigneColonneWeb per column and one key line per table:
//   1-16 table (NormaliseNom) | 17 class A identifier, B foreign key,
//   C migrated key not yet matched, D other | 18-21 rank in its table | 22-37 column
//   (NormaliseNom) | 38-41 format | 42-43 key flags | 44- size
// Libels (sorted), one LigneLibelleTable per table record:
//   1-16 table name, lower case | 17-66 description
// tables, one LigneIdentifiant per table of Liste, in the order of Liste:
//   1-16 table | 17-32 its key column, lower case

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "fichemld.h"
#include "lignesweb.h"
#include "listetriee.h"
#include "rangscolonnes.h"
#include "tablesreferencees.h"

namespace zo::web {

struct ListesModele {
  ListeTriee Liste;
  ListeTriee Libels;
  QStringList tables;
  // Set by a reading that refused the model (a table of more columns than
  // a line can number): the message; the lists are then empty.
  QString refus;
};

// "é" and "è", and their capitals, folded to "e" (SansAccents), then lower
// case: "Élève" and "ÉLÈVE" are both "eleve".
QString NormaliseNom(const QString &nom);
// A name as the look-ups compare it, folded whole: trimmed, lower case,
// then "é" and "è" folded. Libels keeps "élève" where Liste has "eleve",
// and a name typed "PRIX" meets the column prix.
QString nomReplie(const QString &nom);

// The Liste line of a column record: its class from the key flags, its rank
// the next of its table's (an empty numero when the table has none left),
// names folded by NormaliseNom, its format as stored.
LigneColonneWeb ligneColonneDeFiche(const FicheMLD &f, RangsColonnes &rangs);

// Refills Liste and Libels from the model's records, up to the first record
// of a kind other than 1 to 4. `progression` turns the busy picture, once
// per identifier column.
void LitModeleMLD(const QList<FicheMLD> &fiches, ListesModele &listes, const std::function<void()> &progression = {});
// The same from the model file; false when it cannot be read (the lists
// are then empty).
bool LitModeleMLD(const QString &chemin, ListesModele &listes, const std::function<void()> &progression = {});

// The reading of the query site: the same lists without the zocase_cpt
// lines.
void LitModeleRequetes(const QList<FicheMLD> &fiches, ListesModele &listes, const std::function<void()> &progression = {});
bool LitModeleRequetes(const QString &chemin, ListesModele &listes, const std::function<void()> &progression = {});

// The look-ups the page writers of one run make over the lists, each read
// from one pass over them instead of one pass a page: the lines of each
// table, the table of each identifier column, the description of each
// table. Built once the keys are classed; the lists must not change while
// it is in use.
class IndexListes {
 public:
  explicit IndexListes(const ListesModele &listes);
  const ListesModele &listes() const { return listes_; }
  // The numbers of the lines of Liste whose table (1-16, blanks trimmed) is
  // `table`, in the order of Liste.
  const QList<int> &lignesTable(const QString &table) const;
  // The table (1-16, trimmed) of the first identifier line (class "A") of
  // Liste whose column (22-37, trimmed) is `colonne`; empty when none: a
  // marked column that names no table's identifier is a plain column.
  QString tableIdentifiee(const QString &colonne) const { return identifiants_.table(colonne); }
  // The description of a table, as libelleTable() gives it.
  QString libelle(const QString &nomTable) const;

 private:
  const ListesModele &listes_;
  QHash<QString, QList<int>> lignes_;
  TablesReferencees identifiants_{TablesReferencees::Comparaison::Exacte};  // identifier lines, in Liste order
  QHash<QString, QString> libelles_;      // folded name -> description of its first table record
};

// items: the lines of Liste whose table (1-16) is that of tables line
// `IndexTable`, in the order of Liste.
ListeTriee SelectColonnesTable(const IndexListes &index, int IndexTable);

// Refills tables from Liste and turns every class "C" line into "B" (its
// column is some table's key column) or "D".
void ClasseCles(ListesModele &listes);

// The description of a table of `tables`, paired by folded name (not by
// position, which a table without a table record or a name with "è" would
// shift); blanks when the table has no table record.
QString libelleTable(const ListesModele &listes, const QString &nomTable);

// Adds the display width of line `IndexLigne` of Liste to LargeurLigne: its
// size, plus 2 for a "Num " column and 10 for a "Date" one.
void CumuleLargeur(const ListeTriee &Liste, int IndexLigne, double &LargeurLigne);

}  // namespace zo::web
