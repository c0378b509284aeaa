#pragma once
// How each shop picture is made: its source grid, its colour table, its
// transparent index and, for a mouse-over picture, the index remapping that
// turns its rest picture into it.

#include <string>
#include <utility>
#include <vector>

#include "gif89a.h"
#include "palettes.h"

namespace zo::web::gif {

struct Recette {
  const char *nom;      // the name the driver and the tests use: "select-v"
  const char *fichier;  // the file it is written under: "select.gif"
  const char *source;   // its grid in web/pictures/src
  Table (*table)();
  int transparent;
  std::vector<std::pair<int, int>> remplace;  // index at rest -> index here
};

// The twelve pictures, in the order of the driver's names.
const std::vector<Recette> &recettes();

// The picture of `recette` from the text of its source grid.
ImageIndexee construis(const Recette &recette, const std::string &texteSource);

}  // namespace zo::web::gif
