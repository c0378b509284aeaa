#pragma once
// The fixed-column lines of the logical model: the set line (LigneSet, 90
// characters, read into a Set); the attribute entry (EntreeAttribut, 90
// characters), the index line (LigneIndex, 146 characters) and the lines of
// the text exchange file are shared with the other programs.
// Columns are 1-based, as the model's other lines.

#include <QString>
#include <array>

#include "lignecolonne.h"
#include "lignesechange.h"

namespace zo::logique {

// One attribute (a column in relational wording) as its 90-character entry
// holds it: name, format, size, Clé/Index and Primaire flags, description.
using EntreeAttribut = zo::EntreeDonnee;

constexpr int kLongueurNom = 16;
constexpr int kLongueurDescription = 50;
constexpr int kLongueurEntree = EntreeAttribut::kLongueur;
constexpr int kLongueurLigneSet = 90;    // LigneSet
constexpr int kLongueurLigneIndex = LigneIndex::kLongueurFanionEtBlanc;
constexpr int kColonnesIndex = LigneIndex::kColonnes;

// The j-th attribute line (from 1) of a record's Tag, shorter when the Tag
// ends inside it.
inline QString entreeDuTag(const QString &tag, qsizetype j) {
  return tag.mid((j - 1) * kLongueurEntree, kLongueurEntree);
}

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

// The model's index list (Images.listind) holds LigneIndex lines whose
// unique flag is one character followed by a blank: 146 columns.
using zo::LigneIndex;
constexpr LigneIndex::Fin kFinIndex = LigneIndex::Fin::FanionEtBlanc;
inline LigneIndex indexDuModele(const QString &ligne) { return LigneIndex::depuisTexte(ligne, kFinIndex); }
inline LigneIndex nouvelIndex() { return {{}, {}, {}, QStringLiteral("0"), kFinIndex}; }
// Column where index column k (0..6) starts in a LigneIndex.
constexpr int colonneIndex(int k) { return LigneIndex::colonne(k); }
// The number that starts at the unique flag's column of a LigneIndex, as
// the .mld file stores it.
qint16 nombreUnique(const QString &ligne);
// The flag a stored number gives: "1" when its decimal text begins with 1
// (10 as 1), else "0" (-1 as 0), as every reader of the file takes it. The
// text import and the .mld load read a flag through it alike.
QString drapeauUnique(qint16 valeur);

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
