#pragma once
// The mock-up's shared state: the open model, the chosen table and work
// mode, the test data file in use, and the three lists the main bar holds
// (the tables of the model, the columns of the chosen table as LigneInfo
// lines, the identifier columns of the other tables), and the folder of the
// test data files.

#include <QString>
#include <QStringList>

#include "tablesreferencees.h"

namespace zo::maq {

// LigneInfo, the 80-character column line:
//   1-16 column name, 17-20 format, 21-23 declared size, 24-25 key mark,
//   26-75 description, 76-80 blanks.
// Read back, every field keeps its full width, blank-padded. The key mark is
// the stored one, but a reference ("* ") that names no other table's
// identifier reads two blanks: it is entered as an ordinary column.
struct LigneInfo {
  QString nom;          // 16
  QString format;       // 4
  QString taille;       // 3: the size's decimal text (1000 keeps "100")
  QString marque;       // 2
  QString description;  // 50

  static LigneInfo depuisTexte(const QString &ligne);
  QString texte() const;
};

// A line of `cles`: the table (16) and the column (16) of an identifier of
// another table.
struct LigneCle {
  QString table;
  QString colonne;

  static LigneCle depuisTexte(const QString &ligne);
  QString texte() const;
};

// The tables the reference columns name: those of `cles`, the first line
// bearing a column name keeping it, the 16 characters compared as stored.
TablesReferencees tablesReferencees(const QStringList &cles);

QString construitLigneInfo(const QString &nom, const QString &format, int taille, const QString &marque,
                          const QString &description = QString());
QString nomColonne(const QString &ligneInfo);         // as stored
QString formatColonne(const QString &ligneInfo);      // trimmed and upper-cased
QString marqueCle(const QString &ligneInfo);          // as stored
bool estReference(const QString &ligneInfo);          // key mark "* "
bool estIdentifiant(const QString &ligneInfo);        // key mark "**"

// The display length of a column: the declared size for CHAR and NUM (and
// for a format the mock-up does not know, shown as text), 0 for BOOL, 5 INT,
// 10 LONG, 12 REAL, 18 DBL, 10 DATE. 256 or more marks a memo, 0 a check box.
int LongueurAffichage(const QString &ligneInfo);
constexpr int kLongueurMemo = 256;

class EtatMaquette {
 public:
  QString CheminModele;    // the whole path of the open model, blank when none
  // The folder the test data dialog moved to; empty: the model's folder.
  // Opening a model empties it.
  QString RepertoireJeux;
  QString NomTable;        // 16 characters, blank-padded; blank when none
  QChar ModeTravail = QLatin1Char('C');
  QString FichierJeu;      // the test data file in use
  int ResultatTables = 0;
  int IndexFiche = 0;
  QString ValeurAvant;
  bool SaisieInvalide = false;
  bool TexteModifie = false;

  QStringList Liste;  // table names of the model, 16 characters, file order
  QStringList infos;  // LigneInfo of each column of NomTable, file order
  QStringList cles;   // a LigneCle for each identifier of another table

  // The path a command line or the open dialog names: trailing blanks are no
  // part of it; an existing file is found whatever its letter case (the
  // user told which one when twins answer and none is spelt so).
  static QString cheminDepuisArgument(const QString &argument);
  // The model named on the command line or chosen in the open dialog
  // becomes CheminModele, made absolute against the program's folder; its
  // test data files are beside it.
  void ouvreModele(const QString &chemin);

  // The folder of the test data files: where the transactions create, read
  // and rewrite them and where the test data and open dialogs start.
  // RepertoireJeux, else the model's folder, else the folder the program
  // was started in.
  QString dossierJeux() const;
  // The file `nom` of dossierJeux(), whatever the case of its name.
  QString cheminJeu(const QString &nom) const;
  // The test data dialog moves to `dossier`; false, and nothing changes,
  // when it is no folder that can be entered.
  bool choisitDossierJeux(const QString &dossier);

  // Reads the table names of CheminModele into Liste; a model that exists
  // under no letter case is created empty. A file that is no model is
  // named to the user and refused (false, Liste kept); a damaged one is
  // named and read as far as it goes.
  bool ChargeTablesMLD();
  // ouvreModele then ChargeTablesMLD; when the file is refused, the model
  // open before stays (false).
  bool chargeModele(const QString &chemin);
  // The main bar's caption once a model is open.
  QString captionModele() const;

  // Reads the columns of `nomTab` (trimmed) into infos and cles; does
  // nothing and returns false when it is blank. A reference column that
  // names no table of cles gets the key mark of an ordinary column.
  bool ChargeColonnesTable(const QString &nomTab);
};

}  // namespace zo::maq
