#pragma once
// The stacking order of an editor's boxes and labels, bottom to top. A
// control is a (type, index) place; the controls never brought to the front
// come after the others, type by type in the order of the counts given, and
// places past their type's count (a new model) drop out.

#include <QHash>
#include <QList>
#include <initializer_list>
#include <utility>
#include <vector>

namespace zo {

class PileControles {
 public:
  struct Place {
    int type;
    int index;
    bool operator==(const Place &) const = default;
  };
  // (type, number of controls of that type).
  using Nombres = std::initializer_list<std::pair<int, int>>;

  const QList<Place> &ordre(Nombres nombres);
  // Takes the place out of the pile and puts it on top, in constant time:
  // the place it left stays as a hole until the pile is next read.
  void auPremierPlan(Place place, Nombres nombres);
  void oublie() {
    pile_.clear();
    nombres_.clear();
    positions_.clear();
    trous_ = 0;
  }

 private:
  static qint64 cle(Place p) { return qint64(p.type) << 32 | quint32(p.index); }
  // Orders the pile for new counts (nothing when they are the last ones).
  void recompte(Nombres nombres);
  // Removes the holes and numbers the places again.
  void compacte();
  // Fills positions_ from pile_.
  void numerote();

  QList<Place> pile_;  // bottom to top; a hole has index 0
  std::vector<std::pair<int, int>> nombres_;  // the counts pile_ was last ordered for
  QHash<qint64, qsizetype> positions_;        // place -> its position in pile_
  qsizetype trous_ = 0;
};

}  // namespace zo
