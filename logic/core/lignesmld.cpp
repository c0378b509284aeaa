#include "lignesmld.h"

#include <algorithm>

#include "champstexte.h"
#include "couleurs.h"
#include "texte.h"

namespace zo::logique {

QString nombreSixColonnes(qint32 valeur) { return Left(entier(valeur), 6); }

namespace {

// A LigneSet as text: owner, member, the six numbers, the set name.
struct TexteSet {
  QString proprietaire, membre;
  QString x1, y1, x2, y2, x3, y3;
  QString nom;
};

template <class Ligne, class Visiteur>
void champsLigneSet(Ligne &l, Visiteur &v) {
  v(16, l.proprietaire);
  v(16, l.membre);
  v(6, l.x1);
  v(6, l.y1);
  v(6, l.x2);
  v(6, l.y2);
  v(6, l.x3);
  v(6, l.y3);
  v(16, l.nom);
  v.blanc(6);
}
const auto kLigneSet = [](auto &l, auto &v) { champsLigneSet(l, v); };

}  // namespace

QString Set::texte() const {
  const auto n = nombreSixColonnes;
  return ecritLigne(TexteSet{proprietaire, membre, n(x1), n(y1), n(x2), n(y2), n(x3), n(y3), Trim(nom)}, kLigneSet);
}

Set Set::depuisTexte(const QString &ligne) {
  const TexteSet t = litLigne<TexteSet>(ligne, kLigneSet);
  const auto n = [](const QString &texte) { return static_cast<qint32>(arrondi(Val(texte))); };
  return {t.proprietaire, t.membre, t.nom, n(t.x1), n(t.y1), n(t.x2), n(t.y2), n(t.x3), n(t.y3)};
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
