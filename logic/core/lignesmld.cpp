#include "lignesmld.h"

#include <algorithm>

#include "couleurs.h"
#include "texte.h"

namespace zo::logique {

EntreeAttribut EntreeAttribut::depuisTexte(const QString &ligne) {
  const QString l = aLargeur(ligne, kLongueurEntree);
  EntreeAttribut e;
  e.nom = Mid(l, 1, 16);
  e.format = Mid(l, 21, 4);
  e.taille = Mid(l, 29, 3);
  e.cle = Mid(l, kColonneCle, 1);
  e.primaire = Mid(l, kColonneCle + 1, 1);
  e.description = Mid(l, 40, 50);
  return e;
}

QString EntreeAttribut::texte() const {
  QString l(kLongueurEntree, QLatin1Char(' '));
  placeColonnes(l, 1, 16, nom);
  placeColonnes(l, 21, 4, format);
  placeColonnes(l, 29, 3, taille);
  placeColonnes(l, kColonneCle, 1, cle);
  placeColonnes(l, kColonneCle + 1, 1, primaire);
  placeColonnes(l, 40, 50, description);
  return l;
}

QString nombreSixColonnes(qint32 valeur) { return Left(entier(valeur), 6); }

QString Set::texte() const {
  QString l(kLongueurLigneSet, QLatin1Char(' '));
  placeColonnes(l, 1, 16, proprietaire);
  placeColonnes(l, 17, 16, membre);
  const qint32 nombres[6] = {x1, y1, x2, y2, x3, y3};
  for (int k = 0; k < 6; ++k) placeColonnes(l, 33 + 6 * k, 6, nombreSixColonnes(nombres[k]));
  placeColonnes(l, 69, 16, Trim(nom));
  return l;
}

Set Set::depuisTexte(const QString &ligne) {
  const QString l = aLargeur(ligne, kLongueurLigneSet);
  Set set;
  set.proprietaire = Mid(l, 1, 16);
  set.membre = Mid(l, 17, 16);
  qint32 *nombres[6] = {&set.x1, &set.y1, &set.x2, &set.y2, &set.x3, &set.y3};
  for (int k = 0; k < 6; ++k) *nombres[k] = static_cast<qint32>(arrondi(Val(Mid(l, 33 + 6 * k, 6))));
  set.nom = Mid(l, 69, 16);
  return set;
}

QString EncodeSet(const Set &set) { return set.texte(); }

Set DecodeSet(const QString &ligne) { return Set::depuisTexte(ligne); }

LigneIndex LigneIndex::depuisTexte(const QString &ligne) {
  const QString l = aLargeur(ligne, kLongueurLigneIndex);
  LigneIndex x;
  x.record = Mid(l, 1, 16);
  x.nom = Mid(l, 17, 16);
  for (int k = 0; k < kColonnesIndex; ++k) x.colonnes[k] = Mid(l, colonneIndex(k), 16);
  x.unique = Mid(l, 145, 1);
  return x;
}

QString LigneIndex::texte() const {
  QString l(kLongueurLigneIndex, QLatin1Char(' '));
  placeColonnes(l, 1, 16, record);
  placeColonnes(l, 17, 16, nom);
  for (int k = 0; k < kColonnesIndex; ++k) placeColonnes(l, colonneIndex(k), 16, colonnes[k]);
  placeColonnes(l, 145, 1, unique);
  return l;
}

qint16 nombreUnique(const QString &ligne) { return borne16(arrondi(Val(Mid(ligne, colonneIndex(kColonnesIndex))))); }

QString drapeauUnique(qint16 valeur) {
  return entier(valeur).startsWith(QLatin1Char('1')) ? QStringLiteral("1") : QStringLiteral("0");
}

LigneREC LigneREC::depuisTexte(const QString &ligne) {
  LigneREC r;
  r.nom = Mid(ligne, 4, 16);
  r.suite = Mid(ligne, 20);
  r.description = Mid(ligne, 20, 50);
  r.haut = Mid(ligne, 70, 6);
  r.gauche = Mid(ligne, 76, 6);
  return r;
}

QString LigneREC::texte() const {
  return QStringLiteral("REC") + aLargeur(nom, 16) + aLargeur(description, 50) + aLargeur(haut, 6) + aLargeur(gauche, 6);
}

LigneSET LigneSET::depuisTexte(const QString &ligne) {
  LigneSET s;
  s.proprietaire = Champ(ligne, 4, 16);
  s.membre = Champ(ligne, 20, 16);
  s.nom = Mid(ligne, 36, 16);
  s.description = Mid(ligne, 52, 50);
  return s;
}

QString LigneSET::texte() const {
  return QStringLiteral("SET") + aLargeur(proprietaire, 16) + aLargeur(membre, 16) + aLargeur(nom, 16) +
         aLargeur(description, 50);
}

LigneATT LigneATT::depuisTexte(const QString &ligne) {
  LigneATT a;
  a.record = Mid(ligne, 4, 16);
  a.suite = Mid(ligne, 20);
  a.nom = Champ(ligne, 20, 16);
  a.description = Mid(ligne, 36, 50);
  a.format = Champ(ligne, 86, 4);
  a.taille = Champ(ligne, 90, 3);
  a.cle = Champ(ligne, 93, 1);
  a.primaire = Champ(ligne, 94, 1);
  return a;
}

QString LigneATT::texte() const {
  return QStringLiteral("ATT") + aLargeur(record, 16) + aLargeur(nom, 16) + aLargeur(description, 50) +
         aLargeur(format, 4) + aLargeur(taille, 3) + aLargeur(cle, 1) + aLargeur(primaire, 1);
}

QString nomDeCaption(const QString &caption) {
  const qsizetype cr = caption.indexOf(QLatin1Char('\r'));
  return Trim(cr < 0 ? caption : caption.left(cr));
}

qint32 couleurTrait(qint32 fondLabel) {
  return (fondLabel == kGrisClair || fondLabel == kFaceBouton) ? 0 : fondLabel;
}

}  // namespace zo::logique
