#include "fichemld.h"

#include <QHash>
#include <QSet>

#include "fichiers.h"
#include "champsbinaires.h"
#include "texte.h"

namespace zo {

using namespace champs;

FicheMLD FicheMLD::depuisOctets(const QByteArray &octets) {
  QByteArray b = octets.size() == kLongueurFicheMLD ? octets : octets.left(kLongueurFicheMLD);
  if (b.size() < kLongueurFicheMLD) b.append(QByteArray(kLongueurFicheMLD - b.size(), '\0'));
  FicheMLD f;
  f.brut = b;
  f.type = lit16(b, 0);
  switch (f.type) {
    case FicheRecord:
      f.nomRecord = litTexte(b, 2, 16);
      f.haut = lit16(b, 34);
      f.gauche = lit16(b, 36);
      f.description = litTexte(b, 42, 50);
      litPresentation(f, b, 112);
      break;
    case FicheSet:
      f.proprietaire = litTexte(b, 2, 16);
      f.membre = litTexte(b, 18, 16);
      f.x1 = lit16(b, 34);
      f.y1 = lit16(b, 36);
      f.x2 = lit16(b, 38);
      f.y2 = lit16(b, 40);
      f.x3 = lit16(b, 42);
      f.y3 = lit16(b, 44);
      f.nomSet = litTexte(b, 46, 16);
      f.description = litTexte(b, 62, 50);
      litPresentation(f, b, 112);
      break;
    case FicheAttribut:
      f.nomRecord = litTexte(b, 2, 16);
      f.nomAttribut = litTexte(b, 18, 16);
      f.format = litTexte(b, 34, 4);
      f.taille = lit16(b, 38);
      f.cle = litTexte(b, 40, 1);
      f.primaire = litTexte(b, 41, 1);
      f.description = litTexte(b, 42, 50);
      break;
    case FicheIndex:
      f.nomRecord = litTexte(b, 2, 16);
      f.nomIndex = litTexte(b, 18, 16);
      for (int i = 0; i < 7; ++i) f.colonnes[i] = litTexte(b, 34 + 16 * i, 16);
      f.unique = lit16(b, 146);
      break;
    default:
      break;
  }
  return f;
}

QByteArray FicheMLD::versOctets() const {
  QByteArray b = brut.size() == kLongueurFicheMLD ? brut : QByteArray(kLongueurFicheMLD, '\0');
  ecrit16(b, 0, type);
  switch (type) {
    case FicheRecord:
      ecritTexte(b, 2, 16, nomRecord);
      ecrit16(b, 34, haut);
      ecrit16(b, 36, gauche);
      ecritTexte(b, 42, 50, description);
      ecritPresentation(*this, b, 112);
      break;
    case FicheSet:
      ecritTexte(b, 2, 16, proprietaire);
      ecritTexte(b, 18, 16, membre);
      ecrit16(b, 34, x1);
      ecrit16(b, 36, y1);
      ecrit16(b, 38, x2);
      ecrit16(b, 40, y2);
      ecrit16(b, 42, x3);
      ecrit16(b, 44, y3);
      ecritTexte(b, 46, 16, nomSet);
      ecritTexte(b, 62, 50, description);
      ecritPresentation(*this, b, 112);
      break;
    case FicheAttribut:
      ecritTexte(b, 2, 16, nomRecord);
      ecritTexte(b, 18, 16, nomAttribut);
      ecritTexte(b, 34, 4, format);
      ecrit16(b, 38, taille);
      ecritTexte(b, 40, 1, cle);
      ecritTexte(b, 41, 1, primaire);
      ecritTexte(b, 42, 50, description);
      break;
    case FicheIndex:
      ecritTexte(b, 2, 16, nomRecord);
      ecritTexte(b, 18, 16, nomIndex);
      for (int i = 0; i < 7; ++i) ecritTexte(b, 34 + 16 * i, 16, colonnes[i]);
      ecrit16(b, 146, unique);
      break;
    default:
      break;
  }
  return b;
}

bool estFichierMLD(const QByteArray &octets) {
  // Reading may stop early at an invalid kind in a file of whole records (the
  // rest is ignored); a file whose size is not whole records is a model
  // only when reading reaches its last fragment, as a truncated model does.
  if (octets.size() % kLongueurFicheMLD == 0) return true;
  for (qsizetype o = 0; o + kLongueurFicheMLD <= octets.size(); o += kLongueurFicheMLD) {
    const qint16 type = typeFicheMLD(octets, o);
    if (type < FicheRecord || type > FicheIndex) return false;
  }
  return true;
}

QString formatCanonique(const QString &format) {
  static const QStringList formats = {QStringLiteral("Char"), QStringLiteral("Num "), QStringLiteral("Bool"),
                                      QStringLiteral("Int "), QStringLiteral("Long"), QStringLiteral("Real"),
                                      QStringLiteral("Dbl "), QStringLiteral("Date")};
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

QList<FicheMLD> litFichesMLD(const QString &chemin, bool *ok) {
  QByteArray contenu;
  const bool lu = litFichier(chemin, contenu);
  if (ok) *ok = lu;
  return lu ? decodeFichesMLD(contenu) : QList<FicheMLD>();
}

QList<FicheMLD> filtreReferencesMLD(const QList<FicheMLD> &fiches) {
  QList<FicheMLD> gardees;
  QSet<QString> lus;
  for (const FicheMLD &f : fiches) {
    switch (f.type) {
      case FicheRecord:
        lus.insert(Trim(f.nomRecord));
        gardees << f;
        break;
      case FicheSet: {
        // A set needs both its ends: a blank name is never one.
        const QString proprietaire = Trim(f.proprietaire), membre = Trim(f.membre);
        if (!proprietaire.isEmpty() && !membre.isEmpty() && lus.contains(proprietaire) && lus.contains(membre)) gardees << f;
        break;
      }
      default:
        if (lus.contains(Trim(f.nomRecord))) gardees << f;
        break;
    }
  }
  return gardees;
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
    it->derniere = description > 0 ? 39 + int(description) : 37;
  }
  if (tropDObjets) *tropDObjets = records > kMaxObjetsMLD || sets > kMaxObjetsMLD;
  for (const QString &nom : std::as_const(ordre)) {
    const Attributs &a = parRecord[nom];
    if (qint64(a.lignes - 1) * kLargeurLigneAttributMLD + a.derniere > kPlaceAttributsMLD) return nom;
  }
  return {};
}

}  // namespace zo
