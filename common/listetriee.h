#pragma once
// A sorted list of text lines, as a sorted list box keeps them: every line
// goes in at its place by compareTexte(), after the lines equal to it.
// Every sorted list of the suite uses it, so all programs order alike.

#include <QString>
#include <QStringList>

namespace zo {

class ListeTriee {
 public:
  // Adds the line. Lines added one after another take their places together
  // when the list is next read (one sort, not one insertion each), in the
  // same order as inserting each in turn would give.
  void ajoute(const QString &ligne);
  // Inserts the line at its place now and returns its index (from 0).
  int insere(const QString &ligne);
  void retire(int index) {
    range();
    lignes_.removeAt(index);
    --triees_;
  }
  void vide() {
    lignes_.clear();
    triees_ = 0;
    desordre_ = false;
  }
  int nombre() const { return static_cast<int>(lignes_.size()); }
  const QString &at(int index) const {
    range();
    return lignes_.at(index);
  }
  // Replaces a line and moves it to its new place; returns the new index.
  int remplace(int index, const QString &ligne);
  // Replaces a line where it stands, as setting an item of a sorted list
  // box does: the line keeps its place whatever its new text.
  void modifie(int index, const QString &ligne);
  const QStringList &lignes() const {
    range();
    return lignes_;
  }
  // Index of the first line equal to `ligne` (compareTexte), or -1.
  int cherche(const QString &ligne) const;

 private:
  // Puts the lines added since the last reading in their places.
  void range() const {
    if (triees_ < lignes_.size()) fusionne();
  }
  void fusionne() const;
  mutable QStringList lignes_;
  mutable qsizetype triees_ = 0;  // lignes_ is in order up to there; the rest as added
  // A line modified out of order: each line added is then inserted at once,
  // where the list box's search puts it in a list out of order.
  bool desordre_ = false;
};

}  // namespace zo
