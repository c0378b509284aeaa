#pragma once
// A name made distinct in its scope by a number: the name itself when it is
// free, else name_2, name_3... each cut so that name and suffix hold in the
// scope's width.

#include <QString>
#include <functional>

namespace zo {

// The first of `nom`, `nom`_2, `nom`_3... that `pris` does not hold; `largeur`
// is the longest name the scope keeps (the name is cut before its suffix).
QString nomLibre(const QString &nom, int largeur, const std::function<bool(const QString &)> &pris);

}  // namespace zo
