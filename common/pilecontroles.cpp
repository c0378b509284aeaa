#include "pilecontroles.h"

#include <QSet>
#include <algorithm>

namespace zo {

const QList<PileControles::Place> &PileControles::ordre(Nombres nombres) {
  // Counts as at the last call: the pile already holds each place once.
  if (std::equal(nombres.begin(), nombres.end(), nombres_.begin(), nombres_.end())) return pile_;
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
  nombres_.assign(nombres.begin(), nombres.end());
  return pile_;
}

void PileControles::auPremierPlan(Place place, Nombres nombres) {
  ordre(nombres);
  pile_.removeAll(place);
  // A place past its type's count is not stacked.
  for (const auto &[type, n] : nombres)
    if (type == place.type && place.index >= 1 && place.index <= n) pile_ << place;
}

}  // namespace zo
