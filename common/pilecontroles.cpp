/*
 * Keeps the pile as a list, with a hash from each place to its position so that raising one needs
 * no search. Both public calls first fit the pile to the counts given; auPremierPlan then leaves a
 * hole and appends, and ordre removes the holes before handing out the list.
 */
#include "pilecontroles.h"

#include <QSet>
#include <algorithm>

namespace zo {

void PileControles::recompte(Nombres nombres) {
  // Counts as at the last call: the pile already holds each place once.
  if (std::equal(nombres.begin(), nombres.end(), nombres_.begin(), nombres_.end())) return;
  // Also resets trous_, which would otherwise count holes the rebuilt pile no longer has.
  compacte();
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
    presents.insert(cle(p));
  }
  // On an empty pile, counts (1, 2) and (2, 1) give places (1, 1), (1, 2), (2, 1).
  for (const auto &[type, n] : nombres)
    for (int i = 1; i <= n; ++i)
      if (!presents.contains(cle({type, i}))) gardes << Place{type, i};
  pile_ = gardes;
  nombres_.assign(nombres.begin(), nombres.end());
  numerote();
}

void PileControles::compacte() {
  if (!trous_) return;
  pile_.removeIf([](const Place &p) { return p.index == 0; });
  trous_ = 0;
  numerote();
}

void PileControles::numerote() {
  positions_.clear();
  positions_.reserve(pile_.size());
  for (qsizetype i = 0; i < pile_.size(); ++i) positions_.insert(cle(pile_[i]), i);
}

const QList<PileControles::Place> &PileControles::ordre(Nombres nombres) {
  recompte(nombres);
  // Still needed after recompte, which returns early on unchanged counts and leaves the holes.
  compacte();
  return pile_;
}

void PileControles::auPremierPlan(Place place, Nombres nombres) {
  recompte(nombres);
  if (const auto p = positions_.constFind(cle(place)); p != positions_.cend()) {
    // Marking instead of removing keeps the positions stored for the other places valid.
    pile_[*p].index = 0;
    positions_.erase(p);
    ++trous_;
  }
  // A place past its type's count is not stacked.
  for (const auto &[type, n] : nombres)
    if (type == place.type && place.index >= 1 && place.index <= n) {
      // The size before the append is the index the place is about to take.
      positions_.insert(cle(place), pile_.size());
      pile_ << place;
    }
  // Holes never outnumber the places for long.
  if (trous_ > pile_.size() / 2) compacte();
}

}  // namespace zo
