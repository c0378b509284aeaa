#include "listetriee.h"

#include <algorithm>

#include "texte.h"

namespace zo {

namespace {

bool avantDansListeTriee(const QString &a, const QString &b) { return compareTexte(a, b) < 0; }

}  // namespace

void ListeTriee::ajoute(const QString &ligne) {
  if (desordre_) {
    insere(ligne);
    return;
  }
  // A line that goes after every line keeps the list in order as it is.
  if (triees_ == lignes_.size() && (lignes_.isEmpty() || !avantDansListeTriee(ligne, lignes_.constLast()))) ++triees_;
  lignes_.append(ligne);
}

int ListeTriee::insere(const QString &ligne) {
  range();
  const auto index = static_cast<int>(std::upper_bound(lignes_.cbegin(), lignes_.cend(), ligne, avantDansListeTriee) -
                                      lignes_.cbegin());
  lignes_.insert(index, ligne);
  ++triees_;
  return index;
}

void ListeTriee::fusionne() const {
  // Stable on both sides: equal lines stay in the order they were added,
  // those already in place first, as inserting each after its equals does.
  const auto milieu = lignes_.begin() + triees_;
  std::stable_sort(milieu, lignes_.end(), avantDansListeTriee);
  std::inplace_merge(lignes_.begin(), milieu, lignes_.end(), avantDansListeTriee);
  triees_ = lignes_.size();
}

void ListeTriee::modifie(int index, const QString &ligne) {
  range();
  lignes_[index] = ligne;
  if ((index > 0 && avantDansListeTriee(ligne, lignes_.at(index - 1))) ||
      (index + 1 < lignes_.size() && avantDansListeTriee(lignes_.at(index + 1), ligne)))
    desordre_ = true;
}

int ListeTriee::remplace(int index, const QString &ligne) {
  retire(index);
  return insere(ligne);
}

int ListeTriee::cherche(const QString &ligne) const {
  range();
  const auto it = std::lower_bound(lignes_.cbegin(), lignes_.cend(), ligne, avantDansListeTriee);
  if (it != lignes_.cend() && compareTexte(*it, ligne) == 0) return static_cast<int>(it - lignes_.cbegin());
  return -1;
}

}  // namespace zo
