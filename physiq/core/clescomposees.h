#pragma once
// What the IMAGE, PowerHouse, Paradox and SuperNOVA writers share: the item
// line and the items pass over the model, the search-item table, and the
// compound keys (one per index of the model) with their byte length.
//
// LigneItem (columns from 1):
//   1-16 item | 17-20 format | 21-70 description | 71-72 key marks | 73- length

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "contexteschema.h"

namespace zo::physiq {

// A LigneItem. Read back, the text fields keep their width, blank-padded,
// and the length is its first three characters.
struct LigneItem {
  QString nom;          // 16
  QString format;       // 4
  QString description;  // 50
  QString cle;          // 1: "*" for a key
  QString primaire;     // 1: "*" for a primary key
  QString longueur;     // the decimal text, as long as it is

  static LigneItem depuisTexte(const QString &ligne);
  QString texte() const;
};

// The item line of an attribute record, its name cleaned (SansAccents, then
// "_" to "-").
QString ligneItem(const FicheMLD &fiche);

// The items pass: empties `Liste` and `ItemsCles`, then reads the model's
// records from the first, up to the first of a kind outside 1 to 4. Each
// attribute adds its item line unless an item of that name is listed (the
// first record of a name fixes the item), and a key attribute adds a path to
// its entry of `ItemsCles`. `surTable`, when given, gets each table record.
void passeItems(ContexteSchema &contexte, const std::function<void(const FicheMLD &)> &surTable = {});

// The search items of ItemsCles by name, without regard to case, read once:
// ajoute() gives one more path to the item of that name, or a new entry of
// one path. Nothing else may change ItemsCles while it is in use.
class CheminsItems {
 public:
  explicit CheminsItems(ContexteSchema &contexte);
  void ajoute(const QString &nom);

 private:
  ContexteSchema &ctx_;
  QHash<QString, qsizetype> index_;  // upper-cased name -> first entry
};

// The byte length of one part of a compound key: "Char" and "Num " their
// own length, "Bool" and "Int " 2, "Long" and "Real" 4, "Dbl " and "Date" 8,
// any other format 0; an odd length is raised by one.
int longueurPartie(const QString &format, const QString &longueur);

// The seven parts of a LigneIndex, trimmed (blank ones included).
QStringList partiesIndex(const QString &ligneIndex);

// The compound key's length: the parts from the first up to the first
// blank one, each looked up by `cherche` (format and length of a part, or
// nothing when not found: 0).
struct FormatPartie {
  QString format;
  QString longueur;
};
int LongueurCleComposee(const QStringList &parties,
                        const std::function<std::optional<FormatPartie>(const QString &partie)> &cherche);
// The first line in list order of each key a line gives, kept up to date
// as lines are added to the list: a part is then found without a walk
// through the whole list.
class PremieresLignes {
 public:
  using Cle = std::function<QString(const QString &ligne)>;
  PremieresLignes(const ListeTriee &liste, Cle cle);
  // A line just added to the list.
  void ajoutee(const QString &ligne);
  const QString *premiere(const QString &cle) const;

 private:
  Cle cle_;
  QHash<QString, QString> premieres_;
};
// The LigneColonne lines by table and column, and the LigneItem lines by
// item, both trimmed and compared without regard to case.
PremieresLignes colonnesParNom(const ListeTriee &liste);
PremieresLignes itemsParNom(const ListeTriee &liste);

// The lookup among the LigneColonne lines of one table.
std::optional<FormatPartie> partieDansTable(const PremieresLignes &colonnes, const QString &table, const QString &partie);
// The lookup among the LigneItem lines, any table.
std::optional<FormatPartie> partieDansItems(const PremieresLignes &items, const QString &partie);

// The first part and the further non-blank ones, joined by "/".
QString partiesJointes(const QStringList &parties);
// "TABLE: A/B/C", the table trimmed and the parts joined, kept to 50
// characters.
QString descriptionCleComposee(const QString &table, const QStringList &parties);

// One compound key as AjouteClesComposees adds it: its table and index
// names as the key list holds them (16 characters) and its whole length,
// which the line keeps to three digits.
struct CleComposee {
  QString table;
  QString nom;
  int longueur = 0;
};

// Refills `cles` and adds to `Liste` (which holds the columns) one class
// "C" line per index line: the index as one more key column of type "Char"
// whose length is the compound key's length. Returns the keys added, in
// key-list order.
QList<CleComposee> AjouteClesComposees(ContexteSchema &contexte);

}  // namespace zo::physiq
