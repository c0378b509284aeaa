#pragma once
// Our own GIF89a writer for the shop pictures: one still image with a global
// colour table of 16 or 256 entries and a transparent colour, in the one
// layout every shop picture shares. Plain C++: the build-time generator and
// the tests use it without Qt.

#include <array>
#include <cstdint>
#include <vector>

namespace zo::web::gif {

using Couleur = std::array<std::uint8_t, 3>;  // red, green, blue

struct ImageIndexee {
  int largeur = 0;
  int hauteur = 0;
  std::vector<Couleur> table;           // 16 or 256 entries
  int transparent = 0;                  // index of the transparent colour
  std::vector<std::uint8_t> pixels;     // row by row from the top
};

// The data sub-blocks hold this many bytes each, but the last.
constexpr int kOctetsParBloc = 254;

// The LZW code stream of `pixels` at minimum code size `tailleMin`: one
// clear code first and no other (a full code table stops growing), the
// end code last, its leftover bits 0, no byte after.
std::vector<std::uint8_t> codeLZW(const std::vector<std::uint8_t> &pixels, int tailleMin);

// The whole file: header, screen descriptor, table, graphic control
// extension, image descriptor, minimum code size (8, or 4 for a 16-entry
// table), data in sub-blocks, terminator and trailer.
std::vector<std::uint8_t> encode(const ImageIndexee &image);

}  // namespace zo::web::gif
