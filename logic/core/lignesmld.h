#pragma once
// The fixed-column lines of the logical model: the attribute line
// (EntreeAttribut, 90 characters), the set line (LigneSet, 90 characters,
// read into a Set) and the index line (LigneIndex, 146 characters).
// Columns are 1-based, as the model's other lines.

#include <QString>
#include <array>

namespace zo::logique {

constexpr int kLongueurNom = 16;
constexpr int kLongueurDescription = 50;
constexpr int kLongueurEntree = 90;      // EntreeAttribut
constexpr int kLongueurLigneSet = 90;    // LigneSet
constexpr int kLongueurLigneIndex = 146; // LigneIndex
constexpr int kColonnesIndex = 7;

// One attribute (a column in relational wording):
//   1-16 name, 21-24 format, 29-31 size, 36 Clé/Index flag, 37 Primaire flag,
//   40-89 description; every other column blank.
// The j-th attribute line (from 1) of a record's Tag, shorter when the Tag
// ends inside it.
inline QString entreeDuTag(const QString &tag, qsizetype j) {
  return tag.mid((j - 1) * kLongueurEntree, kLongueurEntree);
}

struct EntreeAttribut {
  static constexpr int kColonneCle = 36;  // the Clé/Index flag, the Primaire flag next

  QString nom;          // up to 16
  QString format;       // 4, as entered ("Char", "Num ", "INT "...)
  QString taille;       // 3, as held ("30", blank, "0")
  QString cle = QStringLiteral(" ");       // "*" or " "
  QString primaire = QStringLiteral(" ");  // "*" or " "
  QString description;  // up to 50

  // The line is read blank-padded to its 90 columns: every field keeps its
  // full width.
  static EntreeAttribut depuisTexte(const QString &ligne);
  QString texte() const;

  bool estCle() const { return cle == QLatin1String("*"); }
  bool estPrimaire() const { return primaire == QLatin1String("*"); }
};

// One set as its LigneSet holds it: owner, member, name and its three points
// (the owner end, the member end, the label). Coordinates are whole twips.
struct Set {
  QString proprietaire;  // 16 characters as held (blank-padded)
  QString membre;
  QString nom;
  qint32 x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;

  // The LigneSet that holds it, and back (see EncodeSet and DecodeSet).
  static Set depuisTexte(const QString &ligne);
  QString texte() const;
  // Owner and member as held, side by side: what tells two sets apart.
  QString paire() const { return proprietaire + membre; }
};

// LigneSet: 1-16 owner, 17-32 member, six 6-column numbers from 33
// (x1 y1 x2 y2 x3 y3), 69-84 set name trimmed, 85-90 blank.
QString EncodeSet(const Set &set);
Set DecodeSet(const QString &ligne);
// A number as a LigneSet column holds it: decimal text without a leading
// blank, left-aligned, cut to its first 6 characters.
QString nombreSixColonnes(qint32 valeur);

// One index: 1-16 record, 17-32 index name, seven 16-character columns from
// 33, 145 unique flag ("1" unique, "0" not), 146 blank.
struct LigneIndex {
  QString record;
  QString nom;
  std::array<QString, kColonnesIndex> colonnes;
  QString unique = QStringLiteral("0");  // the character of column 145

  static LigneIndex depuisTexte(const QString &ligne);
  QString texte() const;
};
// Column where index column k (0..6) starts in a LigneIndex.
constexpr int colonneIndex(int k) { return 33 + 16 * k; }
// The number that starts at the unique flag's column of a LigneIndex, as
// the .mld file stores it.
qint16 nombreUnique(const QString &ligne);
// The flag a stored number gives: "1" when its decimal text begins with 1
// (10 as 1), else "0" (-1 as 0), as every reader of the file takes it. The
// text import and the .mld load read a flag through it alike.
QString drapeauUnique(qint16 valeur);

// The lines of the logical text exchange file. Columns count from 1, the
// three-letter tag included; a field reads what the line holds (a short
// line gives a short or empty field) unless it says it is blank-padded.
//
// REC: 4-19 record name, 20-69 description, 70-75 top, 76-81 left.
struct LigneREC {
  QString nom;
  QString suite;  // the whole text from column 20
  QString description;
  QString haut, gauche;

  static LigneREC depuisTexte(const QString &ligne);
  QString texte() const;
};

// SET: 4-19 owner, 20-35 member, 36-51 set name, 52-101 description.
struct LigneSET {
  QString proprietaire, membre;  // blank-padded to 16
  QString nom;
  QString description;

  static LigneSET depuisTexte(const QString &ligne);
  QString texte() const;
};

// ATT: 4-19 record name, 20-35 attribute name, 36-85 description, 86-89
// format, 90-92 size, 93 Clé/Index flag, 94 Primaire flag.
struct LigneATT {
  QString record;
  QString suite;  // the whole text from column 20
  QString nom;          // blank-padded to 16
  QString description;  // as read, up to 50
  QString format;       // blank-padded to 4
  QString taille;       // blank-padded to 3
  QString cle = QStringLiteral(" "), primaire = QStringLiteral(" ");  // blank past the line's end

  static LigneATT depuisTexte(const QString &ligne);
  QString texte() const;
};

// A position as the text exchange files write it: the shown position x
// echelle (the zoom level's factor back to level 1) in single precision, in
// its shortest form, cut or blank-padded to 6 characters.
QString textePosition(double position, float echelle);

// The record name of a box caption: the text up to the first carriage
// return (the whole caption when there is none), trimmed.
QString nomDeCaption(const QString &caption);

// The colour a set's two lines take from its label's background: black for
// the canvas grey and the button-face system colour, else the same colour.
qint32 couleurTrait(qint32 fondLabel);

}  // namespace zo::logique
