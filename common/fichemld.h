#pragma once
// The 158-byte record of a .mld logical model file and the reading rules
// every reader of the suite shares.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <array>

#include "champsbinaires.h"
#include "lecturefiches.h"

namespace zo {

constexpr int kLongueurFicheMLD = 158;

enum TypeFicheMLD : qint16 { FicheRecord = 1, FicheSet = 2, FicheAttribut = 3, FicheIndex = 4 };

// One file record. Which fields mean something depends on `type`; text
// fields hold their full fixed width as read (readers trim them). Bytes of
// the reserved areas are kept in `brut` so that a record read and written
// again is unchanged byte for byte.
struct FicheMLD {
  qint16 type = 0;

  // kind 1 record, kinds 3 and 4: the record's name
  QString nomRecord;
  // kind 1: box position
  qint16 haut = 0, gauche = 0;
  // kind 2 set
  QString proprietaire, membre, nomSet;
  qint16 x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  // kinds 1, 2, 3
  QString description;
  // kinds 1 and 2: presentation
  qint32 couleurFond = 0, couleurTexte = 0;
  QString police;
  qint16 gras = 0, italique = 0;
  float taillePolice = 0.0f;
  // kind 3 attribute
  QString nomAttribut, format;
  qint16 taille = 0;
  QString cle, primaire;  // one character each: "*" or " "
  // kind 4 index
  QString nomIndex;
  std::array<QString, 7> colonnes;
  qint16 unique = 0;

  QByteArray brut;  // the bytes read, reserved areas included

  static FicheMLD depuisOctets(const QByteArray &octets);
  QByteArray versOctets() const;
};

}  // namespace zo

// Its members all move by a plain copy of their bytes: a list of records
// grows without copying each one.
Q_DECLARE_TYPEINFO(zo::FicheMLD, Q_RELOCATABLE_TYPE);

namespace zo {

// An attribute's format in the spelling the writers know ("Char", "Num ",
// "Bool", "Int ", "Long", "Real", "Dbl ", "Date"): the file may hold it in
// any letter case, and readers compare it without regard to case. Another
// text comes back as it is, cut or padded to four characters.
QString formatCanonique(const QString &format);

// The kind of the record at offset `o` of a .mld file's bytes.
inline qint16 typeFicheMLD(const QByteArray &octets, qsizetype o) { return champs::lit16(octets, o); }
// How a .mld file reads: the records taken and whether it is damaged.
inline LectureFiches lectureFichesMLD(const QByteArray &octets) {
  return lectureFiches(octets, kLongueurFicheMLD, FicheIndex);
}
// Calls f(FicheMLD) for each file record in order from the first, up to the
// first whose kind is not 1 to 4, or the end; a trailing fragment shorter
// than one record is ignored. Each record is decoded when its turn comes.
template <typename Fonction>
void parcourtFichesMLD(const QByteArray &octets, Fonction &&f) {
  const qsizetype lisibles = lectureFichesMLD(octets).lisibles;
  for (qsizetype r = 0; r < lisibles; ++r)
    f(FicheMLD::depuisOctets(octets.mid(r * kLongueurFicheMLD, kLongueurFicheMLD)));
}
// The same records decoded into a list, as the file holds them.
QList<FicheMLD> decodeFichesMLD(const QByteArray &octets);

// The rule by which every program takes the records of a .mld, one after
// the other in file order: a set, attribute or index naming a table
// (trimmed, exact case) whose record has not come before it is left out,
// and so is a set with a blank end. What names no table read is noted in
// the reading (LectureFiches::laisseHorsPlace), which makes the model
// damaged. Tables whose names differ only by letter case are two tables,
// as the editor shows them: the generators refuse what they would write
// alike (verifieNomsUniques).
class TriFichesMLD {
 public:
  explicit TriFichesMLD(LectureFiches &lecture) : lecture_(lecture) {}
  // Whether the file's next record, `f`, is taken.
  bool prend(const FicheMLD &f);

 private:
  // Whether a record naming the table `nom` is taken.
  bool nommeTable(const QString &nom, qsizetype numero);
  LectureFiches &lecture_;
  qsizetype numero_ = -1;
  QSet<QString> lues_;  // tables read, trimmed
};

// A .mld file as the programs that only read it take it (found
// case-insensitively): the file found, whether it could be read, how its
// records read (whether it is a model, and damaged) and the records
// TriFichesMLD takes.
struct ModeleMLDLu {
  QString chemin;  // the file the path names, whatever its case
  bool lu = false;
  LectureFiches lecture;
  QList<FicheMLD> fiches;
};
ModeleMLDLu litModeleMLD(const QString &chemin);
// The records taken, alone; ok=false when the file is unreadable or no
// model (LectureFiches::estModele), and then no record.
QList<FicheMLD> litFichesMLD(const QString &chemin, bool *ok = nullptr);
QByteArray encodeFichesMLD(const QList<FicheMLD> &fiches);

// What ZoLogic takes whole when it loads a logical model: at most 32,767
// records and as many sets, and for each record the attribute lines that
// fit its swap record ("ATT", then 90-character lines in 9000 characters,
// the blanks that end the last line left out).
constexpr int kMaxObjetsMLD = 32767;
constexpr int kPlaceAttributsMLD = 9000 - 3;
constexpr int kLargeurLigneAttributMLD = 90;
// No record holds more attribute lines than this.
constexpr int kMaxLignesAttributsMLD = (kPlaceAttributsMLD - 1) / kLargeurLigneAttributMLD + 1;
// The first record (its trimmed name) whose attributes pass that limit, in
// the order the records' attributes first come; empty when none does.
// `tropDObjets` tells whether the records or the sets pass theirs.
QString recordHorsLimitesMLD(const QList<FicheMLD> &fiches, bool *tropDObjets = nullptr);

}  // namespace zo
