#pragma once
// Which table a reference column names. A column marked "* " holds a key
// migrated from another table: it names the first table, in model order,
// one of whose identifier columns bears its name. A marked column that names
// no table (the own number of a table identified within another one, a key
// copied on through such a table, a reflexive key given a name of its own)
// has no table to look its values up in: the programs that look the
// referenced table up treat it as an ordinary column.

#include <QHash>
#include <QString>

namespace zo {

class TablesReferencees {
 public:
  // How names are compared: as stored, the 16-character fields alike
  // (trailing blanks aside), or trimmed and without regard to case.
  enum class Comparaison { Exacte, SansCasse };
  explicit TablesReferencees(Comparaison comparaison) : comparaison_(comparaison) {}

  // An identifier column `colonne` of `table`, given in model order (or in
  // the order the caller prefers): the first table that gives a name keeps it.
  void ajoute(const QString &table, const QString &colonne);

  // Forgets `colonne`: it names no table from now on.
  void retire(const QString &colonne) { tables_.remove(cle(colonne)); }

  // Whether the reference column `colonne` names a table, and which one,
  // as it was given.
  bool nommeUneTable(const QString &colonne) const { return tables_.contains(cle(colonne)); }
  QString table(const QString &colonne) const { return tables_.value(cle(colonne)); }

 private:
  QString cle(const QString &colonne) const;
  Comparaison comparaison_;
  QHash<QString, QString> tables_;  // compared name -> table
};

}  // namespace zo
