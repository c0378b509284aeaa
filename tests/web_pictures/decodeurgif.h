#pragma once
// A reader of our shop pictures written for the tests, independent of the
// writer: it walks the file against the one layout the pictures share and
// decodes the LZW stream, and says at which byte the file departs from it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace essai {

struct GifLu {
  QString erreur;  // empty when the file follows the layout
  int largeur = 0;
  int hauteur = 0;
  std::vector<std::array<int, 3>> table;
  int transparent = -1;
  int tailleMin = 0;
  QList<int> blocs;                  // the data sub-block lengths
  int codes = 0;                     // codes in the stream, clear and end included
  std::vector<std::uint8_t> pixels;  // the decoded indexes
};

GifLu litGif(const QByteArray &fichier);

}  // namespace essai
