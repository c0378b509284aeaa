/*
 * Sends each operation to one of two stores, the plain list or the sorted one, by the flag set at
 * construction, so the other store stays empty. Positions follow the current order and shift after
 * an insertion or a removal.
 */
#include "listelignes.h"

namespace zo::proto {

void ListeLignes::ajoute(const QString &ligne) {
  if (triee_)
    triees_.ajoute(ligne);
  else
    ordre_ << ligne;
}

int ListeLignes::insere(const QString &ligne) {
  if (triee_) return triees_.insere(ligne);
  ordre_ << ligne;
  return int(ordre_.size()) - 1;
}

void ListeLignes::retire(int position) {
  if (position < 0 || position >= nombre()) return;
  if (triee_)
    triees_.retire(position);
  else
    ordre_.removeAt(position);
}

// Out of range changes nothing and gives -1; a sorted list may move the line, so use the returned
// position.
int ListeLignes::remplace(int position, const QString &ligne) {
  if (position < 0 || position >= nombre()) return -1;
  if (triee_) return triees_.remplace(position, ligne);
  ordre_[position] = ligne;
  return position;
}

// No range check here: the caller keeps the position below nombre().
const QString &ListeLignes::at(int position) const { return triee_ ? triees_.at(position) : ordre_.at(position); }

int ListeLignes::nombre() const { return triee_ ? triees_.nombre() : int(ordre_.size()); }

void ListeLignes::vide() {
  ordre_.clear();
  triees_.vide();
}

const QStringList &ListeLignes::lignes() const { return triee_ ? triees_.lignes() : ordre_; }

void ListeLignes::remplit(const QStringList &lignes) {
  vide();
  for (const QString &l : lignes) ajoute(l);
}

}  // namespace zo::proto
