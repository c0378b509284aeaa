#pragma once
// One list of the processing model: text lines kept in insertion order, or
// sorted as a sorted list box keeps them (zo::ListeTriee). Positions are
// 0-based; all selection by column is the caller's.

#include <QString>
#include <QStringList>

#include "listetriee.h"

namespace zo::proto {

class ListeLignes {
 public:
  explicit ListeLignes(bool triee) : triee_(triee) {}

  // Adds a line (a sorted list places it, by the time it is next read).
  void ajoute(const QString &ligne);
  // Adds a line now and returns its position.
  int insere(const QString &ligne);
  void retire(int position);
  // Replaces the line at a position (a sorted list moves it to its place)
  // and returns its new position.
  int remplace(int position, const QString &ligne);
  const QString &at(int position) const;
  int nombre() const;
  void vide();
  bool estTriee() const { return triee_; }
  const QStringList &lignes() const;
  // Replaces the whole list by `lignes`, each added in turn.
  void remplit(const QStringList &lignes);

 private:
  bool triee_;
  QStringList ordre_;
  ListeTriee triees_;
};

}  // namespace zo::proto
