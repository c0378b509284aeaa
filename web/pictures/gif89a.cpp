#include "gif89a.h"

#include <algorithm>
#include <stdexcept>

namespace zo::web::gif {

namespace {

constexpr int kCodesMax = 4096;  // 12-bit codes

// Codes go out least significant bit first, packed across byte boundaries.
class Bits {
 public:
  void ecrit(int code, int largeur) {
    accumule_ |= static_cast<std::uint32_t>(code) << compte_;
    compte_ += largeur;
    while (compte_ >= 8) {
      octets_.push_back(static_cast<std::uint8_t>(accumule_ & 0xFF));
      accumule_ >>= 8;
      compte_ -= 8;
    }
  }
  std::vector<std::uint8_t> termine() {
    if (compte_ > 0) octets_.push_back(static_cast<std::uint8_t>(accumule_ & 0xFF));
    accumule_ = 0;
    compte_ = 0;
    return std::move(octets_);
  }

 private:
  std::vector<std::uint8_t> octets_;
  std::uint32_t accumule_ = 0;
  int compte_ = 0;
};

void ajoute16(std::vector<std::uint8_t> &f, int valeur) {
  f.push_back(static_cast<std::uint8_t>(valeur & 0xFF));
  f.push_back(static_cast<std::uint8_t>((valeur >> 8) & 0xFF));
}

}  // namespace

std::vector<std::uint8_t> codeLZW(const std::vector<std::uint8_t> &pixels, int tailleMin) {
  const int effacement = 1 << tailleMin;
  const int fin = effacement + 1;
  int largeur = tailleMin + 1;
  int suivant = fin + 1;
  // dictionnaire[prefixe * 256 + octet]: the code of that string, or 0.
  std::vector<std::uint16_t> dictionnaire(static_cast<size_t>(kCodesMax) * 256, 0);
  Bits bits;
  // The width grows once the next free code no longer fits, checked after
  // every code written, as a decoder that adds one entry per code read sees it.
  const auto emet = [&](int code) {
    bits.ecrit(code, largeur);
    if (suivant >= (1 << largeur) && largeur < 12) ++largeur;
  };
  for (const std::uint8_t p : pixels)
    if (p >= effacement) throw std::invalid_argument("index de pixel hors de la table");
  emet(effacement);
  if (!pixels.empty()) {
    int prefixe = pixels[0];
    for (size_t i = 1; i < pixels.size(); ++i) {
      const int octet = pixels[i];
      std::uint16_t &entree = dictionnaire[static_cast<size_t>(prefixe) * 256 + static_cast<size_t>(octet)];
      if (entree != 0) {
        prefixe = entree;
        continue;
      }
      emet(prefixe);
      if (suivant < kCodesMax) entree = static_cast<std::uint16_t>(suivant++);
      prefixe = octet;
    }
    emet(prefixe);
  }
  emet(fin);
  return bits.termine();
}

std::vector<std::uint8_t> encode(const ImageIndexee &image) {
  const int entrees = static_cast<int>(image.table.size());
  if (entrees != 16 && entrees != 256) throw std::invalid_argument("table de 16 ou 256 couleurs attendue");
  if (image.pixels.size() != static_cast<size_t>(image.largeur) * static_cast<size_t>(image.hauteur))
    throw std::invalid_argument("nombre de pixels différent de la taille");
  const int tailleMin = entrees == 16 ? 4 : 8;

  std::vector<std::uint8_t> f = {'G', 'I', 'F', '8', '9', 'a'};
  ajoute16(f, image.largeur);
  ajoute16(f, image.hauteur);
  f.push_back(entrees == 16 ? 0xB3 : 0xF7);
  f.push_back(0);  // background colour index
  f.push_back(0);  // pixel aspect ratio
  for (const Couleur &c : image.table) f.insert(f.end(), c.begin(), c.end());
  // Graphic control extension: transparency on, no disposal, no delay.
  f.insert(f.end(), {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, static_cast<std::uint8_t>(image.transparent), 0x00});
  f.push_back(0x2C);
  ajoute16(f, 0);
  ajoute16(f, 0);
  ajoute16(f, image.largeur);
  ajoute16(f, image.hauteur);
  f.push_back(0);  // no local table, not interlaced
  f.push_back(static_cast<std::uint8_t>(tailleMin));
  const std::vector<std::uint8_t> donnees = codeLZW(image.pixels, tailleMin);
  for (size_t debut = 0; debut < donnees.size(); debut += kOctetsParBloc) {
    const size_t n = std::min<size_t>(kOctetsParBloc, donnees.size() - debut);
    f.push_back(static_cast<std::uint8_t>(n));
    f.insert(f.end(), donnees.begin() + static_cast<std::ptrdiff_t>(debut),
             donnees.begin() + static_cast<std::ptrdiff_t>(debut + n));
  }
  f.push_back(0x00);
  f.push_back(0x3B);
  return f;
}

}  // namespace zo::web::gif
