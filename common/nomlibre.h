#pragma once
// A name made distinct in its scope by a number: the name itself when it is
// free, else name_2, name_3... each cut so that name and suffix hold in the
// scope's width.

#include <QHash>
#include <QString>
#include <functional>

namespace zo {

// The names of one scope, whose taken names only grow and which takes every
// name it is given. It remembers, for each name, the number it last gave
// and starts the next search for that name after it, so that K requests for
// one name cost K tries, not K². A scope that forgets names it took starts
// a new one.
class NomsLibres {
 public:
  // The first of `nom`, `nom`_2, `nom`_3... that `pris` does not hold;
  // `largeur` is the longest name the scope keeps (the name is cut before
  // its suffix).
  QString nomLibre(const QString &nom, int largeur, const std::function<bool(const QString &)> &pris);

 private:
  // By the part of the name that its numbered forms keep: names that share
  // it share their numbered forms.
  QHash<QString, int> suivant_;
};

}  // namespace zo
