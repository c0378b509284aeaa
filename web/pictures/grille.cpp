#include "grille.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace zo::web::gif {

namespace {

std::string sansFinDeLigne(std::string ligne) {
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  return ligne;
}

[[noreturn]] void refuse(int numero, const std::string &quoi) {
  throw ErreurGrille("ligne " + std::to_string(numero) + " : " + quoi);
}

int entier(const std::string &texte, int numero) {
  try {
    size_t lu = 0;
    const int v = std::stoi(texte, &lu);
    if (lu == texte.size()) return v;
  } catch (const std::exception &) {
  }
  refuse(numero, "nombre attendu : " + texte);
}

}  // namespace

Grille lisGrille(const std::string &texte) {
  Grille g;
  std::array<int, 256> legende;
  legende.fill(-1);
  enum { Entete, Legende, Lignes } partie = Entete;
  std::istringstream flux(texte);
  std::string ligne;
  int numero = 0;
  while (std::getline(flux, ligne)) {
    ++numero;
    ligne = sansFinDeLigne(ligne);
    if (partie == Lignes) {
      if (static_cast<int>(ligne.size()) != g.largeur)
        refuse(numero, std::to_string(ligne.size()) + " symboles au lieu de " + std::to_string(g.largeur));
      if (static_cast<int>(g.pixels.size()) >= g.largeur * g.hauteur) refuse(numero, "ligne de trop");
      for (const char c : ligne) {
        const int index = legende[static_cast<std::uint8_t>(c)];
        if (index < 0) refuse(numero, std::string("symbole absent de la légende : ") + c);
        g.pixels.push_back(static_cast<std::uint8_t>(index));
      }
      continue;
    }
    if (ligne.empty() || (ligne[0] == '#' && partie == Entete)) continue;
    if (ligne == "legende") {
      partie = Legende;
    } else if (ligne == "grille") {
      if (g.largeur <= 0 || g.hauteur <= 0) refuse(numero, "taille absente avant la grille");
      partie = Lignes;
    } else if (partie == Legende) {
      // A symbol, one blank, an index; the symbol may be '#'.
      if (ligne.size() < 3 || ligne[1] != ' ') refuse(numero, "légende attendue : symbole, espace, index");
      const int index = entier(ligne.substr(2), numero);
      if (index < 0 || index > 255) refuse(numero, "index hors de 0 à 255");
      legende[static_cast<std::uint8_t>(ligne[0])] = index;
    } else if (ligne.rfind("largeur ", 0) == 0) {
      g.largeur = entier(ligne.substr(8), numero);
    } else if (ligne.rfind("hauteur ", 0) == 0) {
      g.hauteur = entier(ligne.substr(8), numero);
    } else {
      refuse(numero, "ligne inattendue : " + ligne);
    }
  }
  if (partie != Lignes || static_cast<int>(g.pixels.size()) != g.largeur * g.hauteur)
    throw ErreurGrille("grille incomplète : " + std::to_string(g.pixels.size() / std::max(g.largeur, 1)) + " lignes sur " +
                       std::to_string(g.hauteur));
  return g;
}

}  // namespace zo::web::gif
