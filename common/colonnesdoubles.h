#pragma once
// The check every schema script and site run makes before writing: two
// tables of the model that the generator writes under one name (Séjour and
// Sejour once accents are folded) would be merged into one, and a table
// whose columns would meet under one name in the database (a column the
// model gives twice, two names that the generator writes alike, or a model
// column named like one the generator adds) would stop the server at that
// table; both are refused. Names are compared as the servers compare them:
// letter case ignored (majuscules), accents kept. A name holding a control
// character (NUL, CR, LF) is refused first.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "fichemld.h"
#include "lignecolonne.h"

namespace zo {

// One table's clash: the model's spellings of the column (trimmed, in
// model order), how many columns meet under it, and whether it meets a
// column the generator adds.
struct ColonneEnDouble {
  QString table;
  QStringList noms;
  int nombre = 0;
  bool ajoutee = false;
  // When the names meet only once cut to the target's length: that length
  // and the name they are then written under; 0 and empty otherwise.
  int longueurCoupe = 0;
  QString coupe;
};

// How a generator writes the names of the model: `forme` gives a table's
// or a column's name as written (an empty function keeps the name
// trimmed), and `colonne`, when given, turns a column's so written into
// what the script holds (Paradox DOS's blanks for "_"); a column's name is
// then cut to `longueurColonne` characters, and a table's to
// `longueurTable`, when the target keeps no more (0: whole); `ajoutees`
// are the columns the generator adds to every table.
struct ReglesNomsColonnes {
  std::function<QString(const QString &)> forme;
  int longueurColonne = 0;
  QStringList ajoutees;
  int longueurTable = 0;
  std::function<QString(const QString &)> colonne;
};

// Tables of the model that the generator writes alike: the model's names
// (trimmed, model order) and, when they meet only once cut to the
// target's length, that length and the name they are then written under.
struct TablesEnDouble {
  QStringList noms;
  int longueurCoupe = 0;
  QString coupe;
};

// The clashes of the model's column records (kind 3, up to the first record
// of another kind), tables in model order, each table's clashes in model
// order. Empty when every table can be created.
QList<ColonneEnDouble> colonnesEnDouble(const QList<FicheMLD> &fiches, const ReglesNomsColonnes &regles = {});

// The tables of the model (records of kind 1 and 3, up to the first record
// of another kind) that the generator writes alike: each group gives the
// model's names (trimmed, model order) that meet under one written name;
// names differing by letter case alone ("SALLE" and "Salle") are two
// tables, as the editor shows them. Groups in model order.
QList<TablesEnDouble> tablesEnDouble(const QList<FicheMLD> &fiches, const ReglesNomsColonnes &regles = {});

// The check of the generators: the one message naming the tables whose
// names hold a control character; else the one naming the tables written
// alike, then the columns that would meet in the other tables; empty when
// the model can be written.
QString verifieNomsUniques(const QList<FicheMLD> &fiches, const ReglesNomsColonnes &regles = {});

// The line that ends every refusal of the model's names (a line end first).
const QString &finRefusNoms();

// An index as a script writes it: where its name must be unique (its
// table's name for a target that keeps index names per table, empty for
// one that keeps them for the whole database), its name as written, and
// what the model calls it ("la clé de la table CLIENT").
struct IndexNomme {
  QString portee;
  QString nom;
  QString quoi;
};
// Indexes written under one name in one scope: the scope and that name
// (as the first gave them) and what the model calls each, in the order
// given.
struct IndexEnDouble {
  QString portee;
  QString nom;
  QStringList quoi;
};
// The names written twice in one scope, compared as the servers compare
// them (letter case ignored, majuscules), in the order of their first
// index; empty when every index can be created.
QList<IndexEnDouble> indexEnDouble(const QList<IndexNomme> &index);

// The model's own spelling of the tables and columns a generator writes,
// so that a refusal names what the user wrote: each found from its name as
// written (`forme`, as ReglesNomsColonnes has it), letter case ignored; a
// name the model does not hold (a table the generator adds) is kept.
class NomsDuModele {
 public:
  NomsDuModele(const QList<FicheMLD> &fiches, std::function<QString(const QString &)> forme);
  // What a refusal calls a key's index (descriptionIndexCle), its table
  // and columns named as the model names them.
  QString descriptionCle(const IndexCle &index) const;

 private:
  QString cle(const QString &nom) const;
  std::function<QString(const QString &)> forme_;
  QHash<QString, QString> tables_;
  QHash<QString, QString> colonnes_;  // by table and column keys
};

// What a refusal calls each index of `lignes`, the sorted lines that
// `ligne` makes of the model's index records (descriptionIndexModele, with
// the index and table names of the record that made the line; records
// making one same line taken in model order).
QStringList descriptionsIndexModele(const QList<FicheMLD> &fiches, const QStringList &lignes,
                                    const std::function<QString(const FicheMLD &)> &ligne);

}  // namespace zo
