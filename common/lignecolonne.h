#pragma once
// The LigneColonne and LigneIndex lines of the schema scripts read back into
// their fields, the tables of a sorted column list, and the walk that gives
// each table its key index and its foreign-key indexes.
//
// LigneColonne (columns from 1):
//   1-16 table | 17 class | 18-21 number | 22-37 column | 38-41 format |
//   42-91 description | 92-93 key marks | 94- length
// LigneIndex:
//   1-16 table | 17-32 index | 33-144 seven columns of 16 | 145- unique 1/0
//   (in the logical model: 145 unique 1/0, 146 blank)

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <functional>

#include "listetriee.h"

namespace zo {


// A LigneColonne read back into its fields; names and format keep their
// full width, the length is the text from column 94 (three characters,
// trimmed).
struct ColonneSchema {
  QString table;  // 16 characters
  QChar classe;
  QString numero;
  QString nom;     // 16 characters
  QString format;  // 4 characters
  QString description;
  QString marques;  // 2 characters
  QString longueur;
  bool estCle() const { return marques.startsWith(QLatin1Char('*')); }
  // The table name of `precedente` is shared when it is the same text.
  static ColonneSchema depuisTexte(const QString &ligne, const ColonneSchema *precedente = nullptr);
};

// A LigneIndex: table 1-16, index 17-32, seven columns of 16 from 33, then
// the unique flag from column 145. Read back, every field keeps its width,
// blank-padded. How the line ends after column 144 is its `fin`.
struct LigneIndex {
  static constexpr int kColonnes = 7;
  static constexpr int kColonneUnique = 145;
  static constexpr int kLongueurFanionEtBlanc = 146;
  // Where column k (0..6) of the index starts.
  static constexpr int colonne(int k) { return 33 + 16 * k; }

  enum class Fin {
    Chiffres,       // the key list of the schema scripts: the stored unique value's digits, nothing after
    FanionEtBlanc,  // the logical model's index list: one character ("1" unique, "0" not), then a blank
  };

  QString table;                            // 16
  QString nom;                              // 16
  std::array<QString, kColonnes> colonnes;  // 16 each
  QString unique;                           // "1" unique, "0" not
  Fin fin = Fin::Chiffres;

  static LigneIndex depuisTexte(const QString &ligne, Fin fin = Fin::Chiffres);
  QString texte() const;
  bool estUnique() const { return unique.startsWith(QLatin1Char('1')); }
};

// A LigneIndex read back: names trimmed, the first column always present
// (even blank), the others only when not blank.
struct IndexSchema {
  QString table;
  QString nom;
  QStringList colonnes;
  bool unique = false;
  static IndexSchema depuisTexte(const QString &ligne);
};

// The column list cut into tables: the consecutive lines of one table name.
struct TableSchema {
  QString nom;  // 16 characters, as in the lines
  QList<ColonneSchema> colonnes;
};
QList<TableSchema> tablesSchema(const ListeTriee &liste);

// The index of a key column (class "A") or of a foreign-key column (class
// "B"), in list order, with the foreign-key number counted again from 1 in
// each table. The key columns of one table make one index whose columns
// are in list order: a table key of two columns gives one unique index
// over both, where one index a column would give two of one name.
struct IndexCle {
  QString table;  // trimmed
  QChar classe;
  int numero = 0;  // foreign-key number, 0 for the key
  QStringList colonnes;  // trimmed
};
// `etrangere` says which non-key columns get an index (by default class
// "B").
QList<IndexCle> indexDesCles(const ListeTriee &liste,
                             const std::function<bool(const ColonneSchema &)> &etrangere = {});
// The same walk over the list already cut into tables.
QList<IndexCle> indexDesCles(const QList<TableSchema> &tables,
                             const std::function<bool(const ColonneSchema &)> &etrangere = {});
// The name the SQL scripts give such an index, in the table's case:
// "CLIENT_PK" for the key, "COMMANDE_FK1" for the first foreign key.
QString nomIndexCle(const IndexCle &index);
// What a refusal calls it: "la clé de la table CLIENT", "la clé étrangère
// NUMCLI de la table COMMANDE".
QString descriptionIndexCle(const IndexCle &index);
// What a refusal calls an index of the model: "l'index IX_NOM de la table
// CLIENT" (names trimmed).
QString descriptionIndexModele(const QString &nom, const QString &table);

// An index's name as every SQL script writes it, letter case aside (the
// servers ignore it): its line folded as the scripts fold it (SansAccents
// over the table's 16 characters, then the index's), trimmed, upper-cased.
// IDX_ÉTAT and idx_etat are both IDX_ETAT.
QString nomIndexEcritSql(const QString &table, const QString &nom);

}  // namespace zo
