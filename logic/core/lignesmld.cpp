#include "lignesmld.h"

#include <algorithm>

#include "couleurs.h"
#include "texte.h"

namespace zo::logique {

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

qint16 nombreUnique(const QString &ligne) { return borne16(arrondi(Val(Mid(ligne, LigneIndex::kColonneUnique)))); }

QString drapeauUnique(qint16 valeur) {
  return entier(valeur).startsWith(QLatin1Char('1')) ? QStringLiteral("1") : QStringLiteral("0");
}

QString nomDeCaption(const QString &caption) {
  const qsizetype cr = caption.indexOf(QLatin1Char('\r'));
  return Trim(cr < 0 ? caption : caption.left(cr));
}

qint32 couleurTrait(qint32 fondLabel) {
  return (fondLabel == kGrisClair || fondLabel == kFaceBouton) ? 0 : fondLabel;
}

}  // namespace zo::logique
