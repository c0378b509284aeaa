#include "fichemld.h"

#include <QSet>
#include <cstring>

#include "fichiers.h"
#include "texte.h"

namespace zo {

namespace {

// Little-endian fields at fixed offsets, independent of the host.
qint16 lit16(const QByteArray &b, int o) {
  return static_cast<qint16>(static_cast<quint8>(b[o]) | (static_cast<quint8>(b[o + 1]) << 8));
}
qint32 lit32(const QByteArray &b, int o) {
  quint32 v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<quint8>(b[o + i]);
  return static_cast<qint32>(v);
}
float litFloat(const QByteArray &b, int o) {
  const quint32 v = static_cast<quint32>(lit32(b, o));
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}
QString litTexte(const QByteArray &b, int o, int largeur) { return depuisAnsi(b.mid(o, largeur)); }

void ecrit16(QByteArray &b, int o, qint16 v) {
  const auto u = static_cast<quint16>(v);
  b[o] = static_cast<char>(u & 0xFF);
  b[o + 1] = static_cast<char>(u >> 8);
}
void ecrit32(QByteArray &b, int o, qint32 v) {
  auto u = static_cast<quint32>(v);
  for (int i = 0; i < 4; ++i, u >>= 8) b[o + i] = static_cast<char>(u & 0xFF);
}
void ecritFloat(QByteArray &b, int o, float f) {
  quint32 v;
  std::memcpy(&v, &f, 4);
  ecrit32(b, o, static_cast<qint32>(v));
}
void ecritTexte(QByteArray &b, int o, int largeur, const QString &s) {
  const QByteArray t = versAnsi(aLargeur(s, largeur));
  for (int i = 0; i < largeur; ++i) b[o + i] = t[i];
}

// Presentation fields shared by kinds 1 and 2 (offsets 112-157).
void litPresentation(FicheMLD &f, const QByteArray &b) {
  f.couleurFond = lit32(b, 112);
  f.couleurTexte = lit32(b, 116);
  f.police = litTexte(b, 120, 30);
  f.gras = lit16(b, 150);
  f.italique = lit16(b, 152);
  f.taillePolice = litFloat(b, 154);
}
void ecritPresentation(const FicheMLD &f, QByteArray &b) {
  ecrit32(b, 112, f.couleurFond);
  ecrit32(b, 116, f.couleurTexte);
  ecritTexte(b, 120, 30, f.police);
  ecrit16(b, 150, f.gras);
  ecrit16(b, 152, f.italique);
  ecritFloat(b, 154, f.taillePolice);
}

}  // namespace

FicheMLD FicheMLD::depuisOctets(const QByteArray &octets) {
  QByteArray b = octets.left(kLongueurFicheMLD);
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
      litPresentation(f, b);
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
      litPresentation(f, b);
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
      ecritPresentation(*this, b);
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
      ecritPresentation(*this, b);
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

QList<FicheMLD> decodeFichesMLD(const QByteArray &octets) {
  QList<FicheMLD> fiches;
  for (qsizetype o = 0; o + kLongueurFicheMLD <= octets.size(); o += kLongueurFicheMLD) {
    FicheMLD f = FicheMLD::depuisOctets(octets.mid(o, kLongueurFicheMLD));
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    fiches << f;
  }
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
      case FicheSet:
        if (lus.contains(Trim(f.proprietaire)) && lus.contains(Trim(f.membre))) gardees << f;
        break;
      default:
        if (lus.contains(Trim(f.nomRecord))) gardees << f;
        break;
    }
  }
  return gardees;
}

QByteArray encodeFichesMLD(const QList<FicheMLD> &fiches) {
  QByteArray b;
  for (const FicheMLD &f : fiches) b += f.versOctets();
  return b;
}

}  // namespace zo
