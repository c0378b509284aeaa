/*
 * Keeps the log's lines and selected index in step, updating both before signale() so that the
 * hook reads finished state.
 */
#include "journalgeneration.h"

namespace zo::proto {

void JournalGeneration::vide() {
  lignes_.clear();
  selection_ = -1;
  signale();
}

void JournalGeneration::ajoute(const QString &ligne) {
  lignes_ << ligne;
  selection_ = int(lignes_.size()) - 1;
  signale();
}

void JournalGeneration::selectionne(int index) {
  selection_ = index >= 0 && index < lignes_.size() ? index : -1;
  signale();
}

}  // namespace zo::proto
