#pragma once
// The stacking order of an editor's boxes and labels, bottom to top. A
// control is a (type, index) place; the controls never brought to the front
// come after the others, type by type in the order of the counts given, and
// places past their type's count (a new model) drop out.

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
  void auPremierPlan(Place place, Nombres nombres);
  void oublie() {
    pile_.clear();
    nombres_.clear();
  }

 private:
  QList<Place> pile_;
  std::vector<std::pair<int, int>> nombres_;  // the counts pile_ was last ordered for
};

}  // namespace zo
