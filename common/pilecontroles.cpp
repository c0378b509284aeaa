#include "pilecontroles.h"

#include <QSet>

namespace zo {

const QList<PileControles::Place> &PileControles::ordre(Nombres nombres) {
  const auto nombre = [&](int type) {
    for (const auto &[t, n] : nombres)
      if (t == type) return n;
    return 0;
  };
  QSet<qint64> presents;
  QList<Place> gardes;
  for (const Place &p : std::as_const(pile_)) {
    if (p.index < 1 || p.index > nombre(p.type)) continue;
    gardes << p;
    presents.insert(qint64(p.type) << 32 | p.index);
  }
  for (const auto &[type, n] : nombres)
    for (int i = 1; i <= n; ++i)
      if (!presents.contains(qint64(type) << 32 | i)) gardes << Place{type, i};
  pile_ = gardes;
  return pile_;
}

void PileControles::auPremierPlan(Place place, Nombres nombres) {
  ordre(nombres);
  pile_.removeAll(place);
  pile_ << place;
}

}  // namespace zo
