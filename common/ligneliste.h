#pragma once
// A line of the dictionary lists of the editors (individus and relations,
// records and sets): the object's name blank-padded in columns 1-51, then
// the number of its element from column 52, so that the lines sort by name.

#include <QString>

namespace zo {

struct LigneListe {
  QString nom;  // read: columns 1-50, blank-padded
  int numero = 0;

  static LigneListe depuisTexte(const QString &ligne);
  QString texte() const;
};

}  // namespace zo
