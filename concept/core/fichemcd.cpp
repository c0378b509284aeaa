#include "fichemcd.h"


#include "champsbinaires.h"
#include "texte.h"

namespace zo::mcd {

using namespace champs;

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
      litPresentation(f, b, 99);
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
      litPresentation(f, b, 99);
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
      ecritPresentation(*this, b, 99);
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
      ecritPresentation(*this, b, 99);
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
  fiches.reserve(octets.size() / kLongueurFicheMCD);
  for (qsizetype o = 0; o + kLongueurFicheMCD <= octets.size(); o += kLongueurFicheMCD)
    fiches << FicheMCD::depuisOctets(octets.mid(o, kLongueurFicheMCD));
  return fiches;
}

QByteArray encodeFichesMCD(const QList<FicheMCD> &fiches) {
  QByteArray b;
  b.reserve(fiches.size() * kLongueurFicheMCD);
  for (const FicheMCD &f : fiches) b += f.versOctets();
  return b;
}

}  // namespace zo::mcd
