#pragma once
// The column list and the key list every schema writer works from: one
// LigneColonne per column record and one LigneIndex per index record of the
// model, both kept sorted, and the small name cleaners they share.
//
// LigneColonne (columns from 1):
//   1-16 table | 17 class A key, B foreign key, C compound key, D other |
//   18-21 number | 22-37 column | 38-41 format | 42-91 description |
//   92-93 key marks | 94- length
// LigneIndex:
//   1-16 table | 17-32 index | 33-144 seven columns of 16 | 145- unique 1/0

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "fichemld.h"
#include "listetriee.h"
#include "texte.h"

namespace zo::physiq {

// "_" becomes "-", at most ten.
QString SoulignesEnTirets(const QString &texte);
// In place, at most ten: "-" to a blank, and "_" to a blank.
void TiretsEnEspaces(QString &nomTravail);
void SoulignesEnEspaces(QString &nomTravail);

// The targets whose names also lose their underscores.
bool cibleSansSoulignes(const QString &cible);

// The line of one column record, its names cleaned for the target.
QString ligneColonne(const FicheMLD &fiche, int numero, const QString &cible);
// The line of one index record, cleaned as a whole for the target.
QString ligneIndex(const FicheMLD &fiche, const QString &cible);

// Rebuilds the lists from the model's records (kinds 1 to 4, up to the
// first record of another kind). `progression` turns the busy picture: once
// per key column.
void litColonnes(const QList<FicheMLD> &fiches, const QString &cible, ListeTriee &liste,
                 const std::function<void()> &progression = {});
void litIndex(const QList<FicheMLD> &fiches, const QString &cible, ListeTriee &cles);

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
  static ColonneSchema depuisLigne(const QString &ligne);
};

// A LigneIndex read back: names trimmed, the first column always present
// (even blank), the others only when not blank.
struct IndexSchema {
  QString table;
  QString nom;
  QStringList colonnes;
  bool unique = false;
  static IndexSchema depuisLigne(const QString &ligne);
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
QList<IndexCle> indexDesCles(const ListeTriee &liste);

}  // namespace zo::physiq
