/*
 * Turns the bytes of a logical model file into a list of records, writes such a list back, and
 * checks it against the loading limits. A file read as a model is first summed up, then passed
 * record by record through a filter that keeps what refers to tables already met, so file order
 * decides the result. The filter notes what it rejects in that same summary, which must therefore
 * be filled before it and judged after it. Plain decoding bypasses the filter.
 */
#include "fichemld.h"

#include <QHash>
#include <QSet>

#include "fichiers.h"
#include "champsbinaires.h"
#include "texte.h"
#include "trouvefichier.h"

namespace zo {

using namespace champs;

namespace {

// The fields of each kind of record, in file order.
constexpr auto champsMLD = [](auto &f, const auto &v) {
  // One description of offsets and widths serves both reading and writing, so the two cannot drift
  // apart; `type` must be set before it is applied, since it picks the layout.
  switch (f.type) {
    case FicheRecord:
      v(2, 16, f.nomRecord);
      v(34, f.haut);
      v(36, f.gauche);
      v(42, 50, f.description);
      v.presentation(112, f);
      break;
    case FicheSet:
      v(2, 16, f.proprietaire);
      v(18, 16, f.membre);
      v(34, f.x1);
      v(36, f.y1);
      v(38, f.x2);
      v(40, f.y2);
      v(42, f.x3);
      v(44, f.y3);
      v(46, 16, f.nomSet);
      v(62, 50, f.description);
      v.presentation(112, f);
      break;
    case FicheAttribut:
      v(2, 16, f.nomRecord);
      v(18, 16, f.nomAttribut);
      v(34, 4, f.format);
      v(38, f.taille);
      v(40, 1, f.cle);
      v(41, 1, f.primaire);
      v(42, 50, f.description);
      break;
    case FicheIndex:
      v(2, 16, f.nomRecord);
      v(18, 16, f.nomIndex);
      // Seven names of 16 bytes run from offset 34 to 145, so the flag follows at 146.
      for (int i = 0; i < 7; ++i) v(34 + 16 * i, 16, f.colonnes[i]);
      v(146, f.unique);
      break;
    default:
      break;
  }
};

}  // namespace

FicheMLD FicheMLD::depuisOctets(const QByteArray &octets) {
  return litFiche<FicheMLD>(octets, kLongueurFicheMLD, champsMLD);
}

QByteArray FicheMLD::versOctets() const { return ecritFiche(*this, kLongueurFicheMLD, champsMLD); }

QString formatCanonique(const QString &format) {
  static const QStringList formats = {QStringLiteral("Char"), QStringLiteral("Num "), QStringLiteral("Bool"),
                                      QStringLiteral("Int "), QStringLiteral("Long"), QStringLiteral("Real"),
                                      QStringLiteral("Dbl "), QStringLiteral("Date")};
  // Padding comes before comparing: "int" becomes "int " and so matches "Int ".
  const QString f = aLargeur(format, 4);
  for (const QString &connu : formats)
    if (egalSansCasse(f, connu)) return connu;
  return f;
}

QList<FicheMLD> decodeFichesMLD(const QByteArray &octets) {
  QList<FicheMLD> fiches;
  fiches.reserve(octets.size() / kLongueurFicheMLD);
  parcourtFichesMLD(octets, [&fiches](FicheMLD &&f) { fiches << std::move(f); });
  return fiches;
}

bool TriFichesMLD::nommeTable(const QString &nom, qsizetype numero) {
  if (lues_.contains(nom)) return true;
  lecture_.laisseHorsPlace(numero);
  return false;
}

bool TriFichesMLD::prend(const FicheMLD &f) {
  // Counted for left-out records too, so the number stays the position in the file, from 0.
  const qsizetype numero = ++numero_;
  switch (f.type) {
    case FicheRecord:
      lues_.insert(Trim(f.nomRecord));
      return true;
    case FicheSet: {
      // A set needs both its ends: a blank name is never one.
      const QString proprietaire = Trim(f.proprietaire), membre = Trim(f.membre);
      // Both ends are looked up before the test: a direct && would stop at the first missing one
      // and leave the second unnoted. A record with a blank name puts "" among the tables read,
      // hence the separate emptiness tests.
      const bool proprietaireLu = nommeTable(proprietaire, numero);
      const bool membreLu = nommeTable(membre, numero);
      return proprietaireLu && membreLu && !proprietaire.isEmpty() && !membre.isEmpty();
    }
    default:
      return nommeTable(Trim(f.nomRecord), numero);
  }
}

ModeleMLDLu litModeleMLD(const QString &chemin) {
  ModeleMLDLu m;
  m.chemin = trouveFichier(chemin);
  QByteArray contenu;
  m.lu = litFichier(m.chemin, contenu);
  if (!m.lu) return m;
  m.lecture = lectureFichesMLD(contenu);
  m.fiches.reserve(m.lecture.lisibles);
  TriFichesMLD tri(m.lecture);
  parcourtFichesMLD(contenu, [&](FicheMLD &&f) {
    if (tri.prend(f)) m.fiches << std::move(f);
  });
  return m;
}

QList<FicheMLD> litFichesMLD(const QString &chemin, bool *ok) {
  ModeleMLDLu m = litModeleMLD(chemin);
  const bool lu = m.lu && m.lecture.estModele();
  if (ok) *ok = lu;
  return lu ? std::move(m.fiches) : QList<FicheMLD>();
}

QByteArray encodeFichesMLD(const QList<FicheMLD> &fiches) {
  QByteArray b;
  b.reserve(fiches.size() * kLongueurFicheMLD);
  for (const FicheMLD &f : fiches) b += f.versOctets();
  return b;
}

QString recordHorsLimitesMLD(const QList<FicheMLD> &fiches, bool *tropDObjets) {
  struct Attributs {
    int lignes = 0;
    int derniere = 0;  // length of the last line without its ending blanks
  };
  QHash<QString, Attributs> parRecord;
  QStringList ordre;
  int records = 0, sets = 0;
  for (const FicheMLD &f : fiches) {
    if (f.type == FicheRecord) ++records;
    if (f.type == FicheSet) ++sets;
    if (f.type != FicheAttribut) continue;
    const QString nom = Trim(f.nomRecord);
    auto it = parRecord.find(nom);
    if (it == parRecord.end()) {
      it = parRecord.insert(nom, {});
      ordre << nom;
    }
    ++it->lignes;
    // The editor's line ends with the description (columns 40 to 89); the
    // fields before it end by column 37.
    const qsizetype description = RTrim(Left(f.description, 50)).size();
    // Overwritten at each line, so the last one stays: 10 characters of description give 49, a
    // full 50 give 89, a blank one 37.
    it->derniere = description > 0 ? 39 + int(description) : 37;
  }
  if (tropDObjets) *tropDObjets = records > kMaxObjetsMLD || sets > kMaxObjetsMLD;
  for (const QString &nom : std::as_const(ordre)) {
    const Attributs &a = parRecord[nom];
    // Lines before the last count at full width. With 100 lines they take 8910 of the 8997
    // characters, so the last may reach 87: a description of 48 characters fits, one of 49 does
    // not.
    if (qint64(a.lignes - 1) * kLargeurLigneAttributMLD + a.derniere > kPlaceAttributsMLD) return nom;
  }
  return {};
}

}  // namespace zo
