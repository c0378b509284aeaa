#pragma once
// The source of a shop picture: a text grid, one symbol per pixel, with the
// legend that gives each symbol its colour-table index.
//
//   # comment
//   largeur 98
//   hauteur 45
//   legende
//   . 28
//   # 4
//   grille
//   ....##....
//
// Every grid line holds exactly `largeur` symbols; there are `hauteur` of them.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zo::web::gif {

struct Grille {
  int largeur = 0;
  int hauteur = 0;
  std::vector<std::uint8_t> pixels;  // the indexes, row by row from the top
};

// Thrown on a malformed source, with the line that is wrong.
struct ErreurGrille : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Grille lisGrille(const std::string &texte);

}  // namespace zo::web::gif
