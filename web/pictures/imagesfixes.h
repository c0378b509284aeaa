#pragma once
// The bytes of the shop pictures, encoded at build time from web/pictures/src
// (imagesfixes.cpp is generated in the build folder).

namespace zo::web {

struct ImageFixe {
  const char *nom;      // "caddy", "select-v"...
  const char *fichier;  // "boutiq.gif", "select.gif"...
  const unsigned char *octets;
  long long taille;
};

extern const ImageFixe kImagesFixes[];
extern const int kNombreImagesFixes;

}  // namespace zo::web
