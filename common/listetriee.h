#pragma once
// A sorted list of text lines, as a sorted list box keeps them: every line
// goes in at its place by compareTexte(), after the lines equal to it.
// Every sorted list of the suite uses it, so all programs order alike.

#include <QString>
#include <QStringList>

namespace zo {

class ListeTriee {
 public:
  // Inserts the line at its place and returns its index (from 0).
  int ajoute(const QString &ligne);
  void retire(int index) { lignes_.removeAt(index); }
  void vide() { lignes_.clear(); }
  int nombre() const { return static_cast<int>(lignes_.size()); }
  const QString &at(int index) const { return lignes_.at(index); }
  // Replaces a line and moves it to its new place; returns the new index.
  int remplace(int index, const QString &ligne);
  // Replaces a line where it stands, as setting an item of a sorted list
  // box does: the line keeps its place whatever its new text.
  void modifie(int index, const QString &ligne) { lignes_[index] = ligne; }
  const QStringList &lignes() const { return lignes_; }
  // Index of the first line equal to `ligne` (compareTexte), or -1.
  int cherche(const QString &ligne) const;

 private:
  QStringList lignes_;
};

}  // namespace zo
