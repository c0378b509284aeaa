#pragma once
// The MySQL script of a logical model, headless: the database, one table a
// table of the model with the column zocase_cpt every generated page uses,
// the users table zocase_users and the counters table zocase_cpts, the key
// and additional indexes, and the seed rows; the same statements compacted
// for the clipboard.
//
// Liste (sorted), one LigneColonne per column:
//   1-16 table (NormaliseNom) | 17 class A key, B foreign key, C migrated
//   key not yet classed, D other | 18-21 number | 22-37 column
//   (NormaliseNom) | 38-41 format | 42-91 description | 92-93 key marks |
//   94- length
// cles (sorted), one LigneIndex per index record, folded whole:
//   1-16 table | 17-32 index | 33-144 seven columns | 145- unique 1/0

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "fichemld.h"
#include "listesmodele.h"
#include "listetriee.h"
#include "preferencesweb.h"

namespace zo::web {

// Coche1 "Création de la base", Coche2 "Générer les tables", Coche3
// "Générer les index", Coche4 "Générer les suppressions", at [1]..[4].
struct OptionsMySql {
  std::array<bool, 5> coches{};
  bool coche(int numero) const { return numero >= 1 && numero <= 4 && coches[static_cast<size_t>(numero)]; }
  // As the dialog opens: 1 to 3 ticked, 4 not.
  static OptionsMySql initiales();
};

// What the script takes from the Web preferences.
struct ReglagesMySql {
  QString Utilisateurs;  // "NON" (any case): no users table; "OUI": its initial row
  bool Compteurs = false;
  QString UtilisateurInitial = QStringLiteral("zo");
  QString MotPasseInitial = QStringLiteral("lumo");
  // Hashes the initial password; hacheMotDePasse when not set.
  std::function<QString(const QString &)> hache;
};

ReglagesMySql reglagesMySql(const PreferencesWeb &preferences);

// The dialog's work lists after a run.
struct ListesMySql {
  ListesModele colonnes;  // Liste and tables (Libels unused)
  ListeTriee cles;
};

// Trims and reduces every run of blanks to one.
QString CompacteEspaces(QString &texte);

// Refills Liste from the model's column records, then adds the product
// tables' lines as the settings say. `progression`: once per key column.
// Returns the message refusing a table of more columns than a line can
// number (Liste is then empty), else an empty text.
QString LitColonnesMLD(const QList<FicheMLD> &fiches, const ReglagesMySql &reglages, ListeTriee &Liste,
                       const std::function<void()> &progression = {});
// Refills cles from the model's index records.
void LitIndexMLD(const QList<FicheMLD> &fiches, ListeTriee &cles);

struct ScriptMySql {
  QStringList lignes;    // the script's lines
  QString pressePapiers;  // the statements, compacted, "\n" between
  QString refus;          // the model refused: why (no lines then)
  QByteArray octets() const;  // Windows-1252, CR LF
};

// Why neither the script nor a site can be made from the model: two tables
// would get one name, or a table two columns of one name, folded as the
// script writes them, or a column named like the zocase_cpt every table
// gets; empty when it can.
QString colonnesEnDoubleWeb(const QList<FicheMLD> &fiches);

// The script of a model for the database `nomBase`. With tables and users,
// a model's own zocase_users is refused when its zocase_pwd cannot hold a
// password hash, and, when the initial user's row is written (Utilisateurs
// "Oui"), when its zocase_user cannot hold that user or another of its
// columns must be filled; its initial row names the two columns it fills.
ScriptMySql GenereScriptMySql(const QList<FicheMLD> &fiches, const QString &nomBase, const OptionsMySql &options,
                              const ReglagesMySql &reglages, ListesMySql &listes,
                              const std::function<void()> &progression = {});

}  // namespace zo::web
