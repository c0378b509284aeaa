#pragma once
// The test data file of a table: one record per line, the columns side by
// side at fixed widths (a text, memo or reference column its display
// length, a BOOL column one character "1" or "0"), CR LF after each line.
// Every reading and writing of a .MAQ file goes through here.

#include <QList>
#include <QString>
#include <QStringList>

namespace zo::maq {

// What one column of a record screen holds, in and out of a record line.
struct ValeurColonne {
  QString texte;        // text, memo or reference
  bool coche = false;   // BOOL
};

// "CLIENT.MAQ" for table CLIENT: the table name's first eight characters,
// trimmed, then `extension`. The name is one file name of the folder of the
// test data files: "/", "\" and NUL become "_".
QString nomFichierJeu(const QString &nomTable, const QString &extension = QStringLiteral(".MAQ"));
// The file `nom` of `dossier`: the existing one whatever the case of its
// name, else `nom` there.
QString fichierJeu(const QString &dossier, const QString &nom);

// The record line of the columns `infos` (no line end). A memo's line breaks
// become blanks; every field is cut or padded to its width.
QString ligneFiche(const QStringList &infos, const QList<ValeurColonne> &valeurs);
// The fields of a record line by running position, each with its full width
// (trailing blanks kept); a BOOL is ticked by "1" only.
QList<ValeurColonne> champsFiche(const QStringList &infos, const QString &ligne);

// The existing file `chemin` names, whatever its letter case; created empty
// when there is none. Returns the path to use.
QString assureFichier(const QString &chemin);
// The records of a test data file, in file order; empty lines are no record.
QStringList litFiches(const QString &chemin);
// The entries of a reference combo read from the referenced table's file:
// each delimited item's first `longueur` characters, sorted.
QStringList entreesReference(const QString &chemin, int longueur);
// The items of a text read as delimited input: blanks before an item are
// skipped, a quoted item runs to the next quote, another ends at a comma or
// the line end.
QStringList itemsDelimites(const QString &texte);

// The combo entries of reference column `ligneInfo`: the referenced table is
// the first of `cles` whose column is this column's name; empty when none.
// The referenced table's file, in `dossier`, is created empty when missing.
QStringList RemplitReferences(const QString &ligneInfo, const QStringList &cles, const QString &dossier);

// The writings. Each replaces the file through a temporary one, so a failure
// leaves the old file whole; on failure the message to show is in `erreur`.
bool ajouteFiche(const QString &chemin, const QString &ligne, QString *erreur = nullptr);
bool ReecritJeuEssai(const QString &chemin, const QStringList &lignes, QString *erreur = nullptr);
bool EnregistreJeuEssai(const QString &chemin, const QString &texte, QString *erreur = nullptr);

// "Impossible d'enregistrer le jeu d'essai" and the path.
QString messageEcritureImpossible(const QString &chemin);

}  // namespace zo::maq
