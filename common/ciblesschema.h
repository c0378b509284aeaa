#pragma once
// The target systems of the schema generator, in one table: per target its
// name as the programs compare it, the writer that serves it, the prefix and
// extension of its scripts, its options by meaning and its sub-targets.
// Adding a target is a row here and a writer in the physical model program.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace zo {

// The writer a target runs (the physical model program keeps one per value).
enum class EcrivainCible { Image, Oracle, HpSql, Paradox, DBase4, SuperNova, PowerHouse, Informix, MySql };

// What an option of a target asks the writer for.
enum class OptionSchema {
  CreationBase,   // "Création de la base"
  Tables,         // "Générer les tables"
  Index,          // "Générer les index"
  Suppressions,   // "Générer les suppressions"
  Environnement,  // "Générer l'environnement"
  Dbefile,        // "Générer le DBEFILE"
  Soulignes,      // "Transformer les '_'"
};
inline constexpr int kNombreOptionsSchema = 7;

// How a target takes a table's, a column's or an index's name: as written
// when it is a bare name (letters, digits and the characters of `nus`,
// beginning with a letter when `lettreEnTete`, and none of its reserved
// words), else between two `delimiteur` (one inside doubled), else not at
// all. A name holding a character of `interdits` is never taken. `nus` "*"
// makes every character but those of `interdits` bare. Letters are those
// of Windows-1252.
struct NomsCible {
  QString nus;
  bool lettreEnTete = true;
  QChar delimiteur;  // none: a name that is not bare is refused
  QString interdits;
  QSet<QString> reserves;  // in capitals
};

// The widths a target's text columns ("Char") take: from `min` to `max`
// characters (0: no bound the scripts check), and what the target calls
// such a column, for the message that refuses another width.
struct LargeursTexte {
  int min = 0;
  int max = 0;
  QString champ;  // "un champ alphanumérique Paradox"
};

// Where a target keeps the names of the indexes its scripts create: none
// it names (IMAGE and PowerHouse declare keys as sets, checked apart;
// Paradox and SuperNOVA write an index as a field of its table), per
// table (MySQL), or per database (Oracle, Informix, HpSql, dBase IV); and
// how many characters of a name it keeps (0: all); and the names its
// server keeps for indexes of its own, which it refuses for any other
// whatever the quoting and the letter case (in capitals).
enum class PorteeIndex { Aucune, Table, Base };
struct IndexCible {
  PorteeIndex portee = PorteeIndex::Aucune;
  int longueur = 0;
  QSet<QString> reserves;
};

// An option offered for a target: its meaning, its caption and the value it
// takes when the target is picked.
struct OptionCible {
  OptionSchema sens = OptionSchema::Tables;
  QString libelle;
  bool initiale = false;
};

struct DescriptionCible {
  QString nom;
  EcrivainCible ecrivain = EcrivainCible::Image;
  QString prefixe;
  QString extension;             // without the dot
  QList<OptionCible> options;    // in the order the dialog shows them
  bool varianteParadox = false;  // the DOS / Windows choice; "Transformer les '_'" for DOS only
  QStringList sousCibles;        // empty when the target has none
  QString sousCibleInitiale;
  NomsCible noms;
  LargeursTexte texte;
  // Whether its scripts name the database (after the model's file name):
  // that name then follows `noms` as table and column names do.
  bool baseNommee = false;
  IndexCible index;
};

// Every target, in the order the lists show them before sorting.
const QList<DescriptionCible> &ciblesSchema();

// Their names, in the same order.
const QStringList &ciblesSGBD();

// The default target as read from the settings: trimmed, cut to 16
// characters, and brought to the case of the name it matches, upper-cased
// ("Informix" has no such entry and is kept as read).
QString normaliseCible(const QString &lu);

// The description of a target named exactly, or nullptr for an unknown one.
const DescriptionCible *descriptionCible(const QString &nom);

// Why the target cannot take the name (a short French phrase: "son nom
// contient « ' »"), or empty when it can, bare or delimited.
QString nomRefuse(const QString &nom, const NomsCible &regle);
// Why the target refuses the name for an index whatever the quoting (a
// name its server keeps for an index of its own, in any letter case: "son
// nom est réservé par le serveur"), or empty.
QString nomIndexReserve(const QString &nom, const IndexCible &regle);
// The name as the target writes it: unchanged when bare, else between its
// delimiters. Only for a name nomRefuse takes.
QString nomPourCible(const QString &nom, const NomsCible &regle);
// The same in a field of `largeur` characters: a bare name keeps its
// padding; a delimited one is padded to the width, or its length when
// longer.
QString champPourCible(const QString &nomPadde, int largeur, const NomsCible &regle);

}  // namespace zo
