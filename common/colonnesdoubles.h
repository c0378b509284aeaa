#pragma once
// The check every schema script and site run makes before writing: a table
// whose columns would meet under one name in the database (a column the
// model gives twice, two names that the generator writes alike, or a model
// column named like one the generator adds) is refused, since the server
// would stop at that table. Names are compared as the servers compare
// column names: letter case ignored (majuscules), accents kept.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "fichemld.h"

namespace zo {

// One table's clash: the model's spellings of the column (trimmed, in
// model order), how many columns meet under it, and whether it meets a
// column the generator adds.
struct ColonneEnDouble {
  QString table;
  QStringList noms;
  int nombre = 0;
  bool ajoutee = false;
};

// How a generator writes the names of the model: `forme` gives a table's
// or a column's name as written (an empty function keeps the name
// trimmed); a column's name is then cut to `longueurColonne` characters
// when the target keeps no more (0: whole); `ajoutees` are the columns the
// generator adds to every table.
struct ReglesNomsColonnes {
  std::function<QString(const QString &)> forme;
  int longueurColonne = 0;
  QStringList ajoutees;
};

// The clashes of the model's column records (kind 3, up to the first record
// of another kind), tables in model order, each table's clashes in model
// order. Empty when every table can be created.
QList<ColonneEnDouble> colonnesEnDouble(const QList<FicheMLD> &fiches, const ReglesNomsColonnes &regles = {});

// The one message naming each table and column; empty when there is none.
QString messageColonnesEnDouble(const QList<ColonneEnDouble> &doubles);
// The two together: the message for the model, empty when it can be written.
QString verifieColonnesUniques(const QList<FicheMLD> &fiches, const ReglesNomsColonnes &regles = {});

}  // namespace zo
