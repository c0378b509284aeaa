#pragma once
// The work lines of the PHP generators read back into their fields and
// written from them: the one place that knows their columns (from 1).
//
// LigneColonneWeb, one a column in Liste:
//   1-16 table | 17 class | 18-21 rank in its table | 22-37 column |
//   38-41 format | 42-43 key flags | 44- size
// LigneLibelleTable, one a table record in Libels:
//   1-16 table name | 17-66 description
// LigneIdentifiant, one a table in tables:
//   1-16 table | 17-32 its key column

#include <QChar>
#include <QString>

namespace zo::web {

// Read back, every field keeps its width (blank-padded), the size is the
// text from column 44 as written; texte() gives the line again.
struct LigneColonneWeb {
  QString table;     // 16
  QChar classe = QLatin1Char(' ');  // A identifier, B foreign key, C migrated key, D other
  QString numero;    // 4 digits
  QString colonne;   // 16
  QString format;    // 4
  QString drapeaux;  // 2: "**", "* " or other
  QString taille;    // to the end of the line

  static LigneColonneWeb depuisTexte(const QString &ligne);
  QString texte() const;
};

struct LigneLibelleTable {
  QString table;        // 16
  QString description;  // 50

  static LigneLibelleTable depuisTexte(const QString &ligne);
  QString texte() const;
};

struct LigneIdentifiant {
  QString table;  // 16
  QString cle;    // 16

  static LigneIdentifiant depuisTexte(const QString &ligne);
  QString texte() const;
};

}  // namespace zo::web
