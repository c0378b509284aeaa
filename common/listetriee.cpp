#include "listetriee.h"

#include <algorithm>

#include "texte.h"

namespace zo {

int ListeTriee::ajoute(const QString &ligne) {
  const auto it = std::upper_bound(lignes_.begin(), lignes_.end(), ligne,
                                   [](const QString &a, const QString &b) { return compareTexte(a, b) < 0; });
  const auto index = static_cast<int>(it - lignes_.begin());
  lignes_.insert(index, ligne);
  return index;
}

int ListeTriee::remplace(int index, const QString &ligne) {
  lignes_.removeAt(index);
  return ajoute(ligne);
}

int ListeTriee::cherche(const QString &ligne) const {
  const auto it = std::lower_bound(lignes_.begin(), lignes_.end(), ligne,
                                   [](const QString &a, const QString &b) { return compareTexte(a, b) < 0; });
  if (it != lignes_.end() && compareTexte(*it, ligne) == 0) return static_cast<int>(it - lignes_.begin());
  return -1;
}

}  // namespace zo
