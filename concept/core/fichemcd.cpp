#include "fichemcd.h"

#include <cstring>

#include "texte.h"

namespace zo::mcd {

namespace {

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

void litPresentation(FicheMCD &f, const QByteArray &b) {
  f.couleurFond = lit32(b, 99);
  f.couleurTexte = lit32(b, 103);
  f.police = litTexte(b, 107, 30);
  f.gras = lit16(b, 137);
  f.italique = lit16(b, 139);
  f.taillePolice = litFloat(b, 141);
}
void ecritPresentation(const FicheMCD &f, QByteArray &b) {
  ecrit32(b, 99, f.couleurFond);
  ecrit32(b, 103, f.couleurTexte);
  ecritTexte(b, 107, 30, f.police);
  ecrit16(b, 137, f.gras);
  ecrit16(b, 139, f.italique);
  ecritFloat(b, 141, f.taillePolice);
}

}  // namespace

FicheMCD FicheMCD::depuisOctets(const QByteArray &octets) {
  QByteArray b = octets.left(kLongueurFicheMCD);
  if (b.size() < kLongueurFicheMCD) b.append(QByteArray(kLongueurFicheMCD - b.size(), '\0'));
  FicheMCD f;
  f.brut = b;
  f.type = lit16(b, 0);
  switch (f.type) {
    case FicheIndividu:
    case FicheRelation:
      f.nom = litTexte(b, 2, 16);
      f.version = litTexte(b, 18, 16);
      f.haut = lit16(b, 34);
      f.gauche = lit16(b, 36);
      f.description = litTexte(b, 42, 50);
      litPresentation(f, b);
      break;
    case FicheLien:
      f.nomRelation = litTexte(b, 2, 16);
      f.nomIndividu = litTexte(b, 18, 16);
      f.x1 = lit16(b, 34);
      f.y1 = lit16(b, 36);
      f.x2 = lit16(b, 38);
      f.y2 = lit16(b, 40);
      f.x3 = lit16(b, 42);
      f.y3 = lit16(b, 44);
      f.cardinalite = litTexte(b, 46, 3);
      litPresentation(f, b);
      break;
    case FicheProprieteIndividu:
    case FicheProprieteRelation:
      f.proprietaire = litTexte(b, 2, 16);
      f.nomPropriete = litTexte(b, 18, 16);
      f.format = litTexte(b, 34, 4);
      f.longueur = lit16(b, 38);
      f.identifiant = litTexte(b, 40, 1);
      f.description = litTexte(b, 41, 50);
      break;
    default:
      break;
  }
  return f;
}

QByteArray FicheMCD::versOctets() const {
  QByteArray b = brut.size() == kLongueurFicheMCD ? brut : QByteArray(kLongueurFicheMCD, '\0');
  ecrit16(b, 0, type);
  switch (type) {
    case FicheIndividu:
    case FicheRelation:
      ecritTexte(b, 2, 16, nom);
      ecritTexte(b, 18, 16, version);
      ecrit16(b, 34, haut);
      ecrit16(b, 36, gauche);
      ecritTexte(b, 42, 50, description);
      ecritPresentation(*this, b);
      break;
    case FicheLien:
      ecritTexte(b, 2, 16, nomRelation);
      ecritTexte(b, 18, 16, nomIndividu);
      ecrit16(b, 34, x1);
      ecrit16(b, 36, y1);
      ecrit16(b, 38, x2);
      ecrit16(b, 40, y2);
      ecrit16(b, 42, x3);
      ecrit16(b, 44, y3);
      ecritTexte(b, 46, 3, cardinalite);
      ecritPresentation(*this, b);
      break;
    case FicheProprieteIndividu:
    case FicheProprieteRelation:
      ecritTexte(b, 2, 16, proprietaire);
      ecritTexte(b, 18, 16, nomPropriete);
      ecritTexte(b, 34, 4, format);
      ecrit16(b, 38, longueur);
      ecritTexte(b, 40, 1, identifiant);
      ecritTexte(b, 41, 50, description);
      break;
    default:
      break;
  }
  return b;
}

QList<FicheMCD> decoupeFichesMCD(const QByteArray &octets) {
  QList<FicheMCD> fiches;
  for (qsizetype o = 0; o + kLongueurFicheMCD <= octets.size(); o += kLongueurFicheMCD)
    fiches << FicheMCD::depuisOctets(octets.mid(o, kLongueurFicheMCD));
  return fiches;
}

QByteArray encodeFichesMCD(const QList<FicheMCD> &fiches) {
  QByteArray b;
  for (const FicheMCD &f : fiches) b += f.versOctets();
  return b;
}

}  // namespace zo::mcd
