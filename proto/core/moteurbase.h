#pragma once
// The database engine the Access database build talks to: create a
// database, append table definitions (their fields and indexes as plain
// data), write what was appended, close, and the last error as a number and
// a text. The engine of the suite writes SQLite (moteursqlite.h); tests may
// give their own.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace zo::proto {

// Field types, in the numbering the built database's designers knew.
enum TypeChampBase : int {
  ChampSansType = 0,
  ChampBooleen = 1,
  ChampEntier = 3,
  ChampLong = 4,
  ChampMonetaire = 5,
  ChampReelSimple = 6,
  ChampReelDouble = 7,
  ChampDate = 8,
  ChampTexte = 10,
  ChampMemo = 12,
};

// Field attributes: fixed or variable size.
enum : int { AttributFixe = 1, AttributVariable = 2 };

struct ChampDefini {
  QString nom;
  int type = ChampSansType;  // ChampSansType: no type set
  int taille = 0;
  int attributs = AttributFixe;
};

struct IndexDefini {
  QString nom;
  // One column name, or "+" before each name and ";" between names.
  QString colonnes;
  bool primaire = false;
  bool unique = false;

  // The column names of `colonnes`, without their "+".
  QStringList listeColonnes() const;
};

struct TableDefinie {
  QString nom;
  QList<ChampDefini> champs;
  QList<IndexDefini> index;
};

struct ErreurMoteur {
  int numero = 0;
  QString texte;
  // The system's reason, when the engine failed on its file (a full disk,
  // a folder it may not write in), in the words of the other writers.
  QString raison;
};

class MoteurBase {
 public:
  virtual ~MoteurBase() = default;
  // Creates a new database at `chemin`; `langue` is the locale text and
  // `options` the format (1 or 2). A file already there is refused.
  virtual bool creeBase(const QString &chemin, const QString &langue, int options) = 0;
  // Appends a table with its fields and indexes, whole or not at all.
  virtual bool ajouteTable(const TableDefinie &table) = 0;
  // Writes the tables appended so far into the file, all in one go (those
  // appended before a refused one too); false when the file cannot take
  // them. Before it nothing appended is in the file.
  virtual bool valide() = 0;
  // Closes the database, dropping what was appended since valide();
  // closing twice or before creating does nothing.
  virtual void ferme() = 0;
  // The error of the last operation that failed.
  virtual ErreurMoteur erreur() const = 0;
};

// The engine of the suite: an SQLite database through Qt's QSQLITE driver.
std::unique_ptr<MoteurBase> moteurSQLite();

}  // namespace zo::proto
