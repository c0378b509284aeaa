#include "catalogue.h"

#include <array>

#include "grille.h"

namespace zo::web::gif {

const std::vector<Recette> &recettes() {
  // Mouse-over pictures swap the lettering, its shadow and the transparent
  // ground to the entries their own table gives those colours.
  static const std::vector<std::pair<int, int>> survolVertical = {{174, 255}, {0, 148}, {28, 69}};
  static const std::vector<std::pair<int, int>> survolHorizontal = {{174, 144}, {0, 185}, {28, 255}};
  static const std::vector<Recette> r = {
      {"caddy", "boutiq.gif", "caddy.txt", tableCaddy, 0, {}},
      {"panier", "boutiq.gif", "panier.txt", tablePanier, 255, {}},
      {"paquet", "boutiq.gif", "paquet.txt", tablePaquet, 255, {}},
      {"devise", "devise.gif", "devise.txt", tableDevise, 1, {}},
      {"photo", "photo.gif", "photo.txt", tablePhoto, 1, {}},
      {"nophoto", "nophoto.gif", "nophoto.txt", tableCube, 0, {}},
      {"commande", "commande.gif", "commande.txt", tableCube, 28, {}},
      {"commanden", "commanden.gif", "commande.txt", tableSurvolHorizontale, 255, survolHorizontal},
      {"select-v", "select.gif", "select-v.txt", tableCube, 28, {}},
      {"selectn-v", "selectn.gif", "select-v.txt", tableSurvolVerticale, 69, survolVertical},
      {"select-h", "select.gif", "select-h.txt", tableCube, 28, {}},
      {"selectn-h", "selectn.gif", "select-h.txt", tableSurvolHorizontale, 255, survolHorizontal},
  };
  return r;
}

ImageIndexee construis(const Recette &recette, const std::string &texteSource) {
  const Grille g = lisGrille(texteSource);
  std::array<std::uint8_t, 256> vers{};
  for (int i = 0; i < 256; ++i) vers[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i);
  std::array<bool, 256> cible{};
  for (const auto &[de, a] : recette.remplace) {
    vers[static_cast<size_t>(de)] = static_cast<std::uint8_t>(a);
    cible[static_cast<size_t>(a)] = true;
  }
  ImageIndexee image;
  image.largeur = g.largeur;
  image.hauteur = g.hauteur;
  image.table = recette.table();
  image.transparent = recette.transparent;
  image.pixels.reserve(g.pixels.size());
  for (const std::uint8_t p : g.pixels) {
    if (p >= image.table.size()) throw ErreurGrille(std::string(recette.source) + " : index hors de la table");
    // A rest picture that already used a remapping target would make the
    // mouse-over picture ambiguous.
    if (cible[p] && vers[p] == p) throw ErreurGrille(std::string(recette.source) + " : index réservé au survol");
    image.pixels.push_back(vers[p]);
  }
  return image;
}

}  // namespace zo::web::gif
