#include "imagesdessin.h"

#include <array>

#include "imagesoutils.h"

namespace zo::mcd {

namespace {

const std::array<MotifOutil, kOutils> kOutilsPalette = {MotifOutil::Pointeur, MotifOutil::Lasso, MotifOutil::Individu,
                                                         MotifOutil::Relation, MotifOutil::Lien};

}  // namespace

// The buttons st(0..14) in the order of the pictures.
QPixmap posi(int k) { return imageBouton(static_cast<MotifBouton>(k), true); }
QPixmap nega(int k) { return imageBouton(static_cast<MotifBouton>(k), false); }

QPixmap imageOutil(int outil, int cote) { return zo::imageOutil(kOutilsPalette.at(outil), cote); }

QPixmap imagePalette(int outil) { return zo::imagePalette(kOutilsPalette, outil, QSize(690, 2610)); }

}  // namespace zo::mcd
