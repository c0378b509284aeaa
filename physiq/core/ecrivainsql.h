#pragma once
// What the SQL-shaped writers share: the type map from the model's format
// to the target's column type, and the walk of the table section (per
// table an optional drop, then "create table", one line a column and the
// closing lines). Each writer keeps its own texts.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

#include "contexteschema.h"
#include "lignesschema.h"

namespace zo::physiq {

// Format (exact, four characters) -> column type; "{L}" stands for the
// column's length. A format not in the table gives no type.
using TableTypes = QList<QPair<QString, QString>>;
QString typeColonne(const ColonneSchema &colonne, const TableTypes &types);
// "     NAME     TYPE  not null": a column's line, its name upper-cased as
// the target takes it (`noms`), its type when the table has one, "not
// null" on a key.
QString colonneTypee(const ColonneSchema &colonne, const TableTypes &types, const NomsCible &noms = {});

// The columns of an index for its statement: each name as `forme` gives it,
// followed by `suffixe` (" asc" or nothing), joined by ", ".
QString listeColonnes(const QStringList &colonnes, const QString &suffixe,
                      const std::function<QString(const QString &)> &forme);

// "A asc, B asc": the columns of an index, upper-cased.
QString colonnesAsc(const QStringList &colonnes);

struct SectionTables {
  QString separateur;  // written before each table; none when empty
  // The drop of a table, from its trimmed upper-cased name.
  std::function<QString(const QString &table)> suppression;
  // The lines that open a table, from the table's 16-character name.
  std::function<QStringList(const QString &table16)> ouverture;
  // The line of one column, without the "," between columns.
  std::function<QString(const ColonneSchema &colonne)> colonne;
  // The lines after the last column.
  QStringList fermeture;
};

// The plain table section: `separateur` before each table, "drop table
// T;", "create table T", "(", the typed columns (colonneTypee), ");" and a
// blank line; names as the target takes them.
SectionTables sectionTablesTypees(const QString &separateur, const TableTypes &types, const NomsCible &noms);

// Walks the column list (already read): the separator, the drop when
// `suppressions`, the creation when `creations`.
void ecritSectionTables(ContexteSchema &contexte, const SectionTables &section, bool suppressions, bool creations);

// The index section of the writers that drop and create indexes alike: the
// key and foreign-key indexes, a title line, the model's additional
// indexes, a closing separator. Each writer gives its own texts.
struct SectionIndex {
  QString separateur;  // before each key index, and after the section
  QString titre;       // the line before the additional indexes
  QString prefixe;     // before each index and table name ("BASE." or nothing)
  QString ouvrante;    // between the table and its columns: " (" or "("
  // The columns of an index, as the statement lists them.
  std::function<QString(const QStringList &colonnes)> colonnes;
};

// The whole section when `index` or `suppressions`; `additionnels` writes
// the model's own indexes (each writer's GenereIndex routine). Table, index
// and column names are written as the target takes them.
void ecritSectionIndex(ContexteSchema &contexte, const SectionIndex &section, bool index, bool suppressions,
                       const std::function<void(ContexteSchema &)> &additionnels);
// The model's additional indexes (read here): per index its drop when
// `suppressions`, its creation and a blank line when `index`.
void ecritIndexAdditionnels(ContexteSchema &contexte, const SectionIndex &section, bool index, bool suppressions);

}  // namespace zo::physiq
