#include "fichemcd.h"

#include "champsbinaires.h"
#include "texte.h"

namespace zo::mcd {

using namespace champs;

namespace {

// The fields of each kind of record, in file order.
constexpr auto champsMCD = [](auto &f, const auto &v) {
  switch (f.type) {
    case FicheIndividu:
    case FicheRelation:
      v(2, 16, f.nom);
      v(18, 16, f.version);
      v(34, f.haut);
      v(36, f.gauche);
      v(42, 50, f.description);
      v.presentation(99, f);
      break;
    case FicheLien:
      v(2, 16, f.nomRelation);
      v(18, 16, f.nomIndividu);
      v(34, f.x1);
      v(36, f.y1);
      v(38, f.x2);
      v(40, f.y2);
      v(42, f.x3);
      v(44, f.y3);
      v(46, 3, f.cardinalite);
      v.presentation(99, f);
      break;
    case FicheProprieteIndividu:
    case FicheProprieteRelation:
      v(2, 16, f.proprietaire);
      v(18, 16, f.nomPropriete);
      v(34, 4, f.format);
      v(38, f.longueur);
      v(40, 1, f.identifiant);
      v(41, 50, f.description);
      break;
    default:
      break;
  }
};

}  // namespace

FicheMCD FicheMCD::depuisOctets(const QByteArray &octets) {
  return litFiche<FicheMCD>(octets, kLongueurFicheMCD, champsMCD);
}

QByteArray FicheMCD::versOctets() const { return ecritFiche(*this, kLongueurFicheMCD, champsMCD); }

QString nomPolice(const QString &champ) {
  const auto bourrage = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0); };
  qsizetype debut = 0, fin = champ.size();
  while (debut < fin && bourrage(champ[debut])) ++debut;
  while (fin > debut && bourrage(champ[fin - 1])) --fin;
  return champ.mid(debut, fin - debut);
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
