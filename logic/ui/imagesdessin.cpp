/*
 * Turns button and tool numbers into pictures: the number indexes a fixed table, and the shared
 * drawing functions paint the motif found there.
 */
#include "imagesdessin.h"

#include <array>

#include "imagesoutils.h"

namespace zo::logique {

namespace {

// The position is the button number, so the order matters: posi(4) draws Maquette. Numbers outside
// 0 to 15 make at() throw std::out_of_range.
const std::array<MotifBouton, 16> kMotifs = {
    MotifBouton::Nouveau,    MotifBouton::Ouvrir,      MotifBouton::Enregistrer, MotifBouton::Imprimer,
    MotifBouton::Maquette,   MotifBouton::Couper,      MotifBouton::Copier,      MotifBouton::Coller,
    MotifBouton::ZoomAvant,  MotifBouton::ZoomArriere, MotifBouton::Panoramique, MotifBouton::Proprietes,
    MotifBouton::Outils,     MotifBouton::APropos,     MotifBouton::Aide,        MotifBouton::Prototype};

const std::array<MotifOutil, 4> kOutils = {MotifOutil::Pointeur, MotifOutil::Lasso, MotifOutil::Record,
                                           MotifOutil::Set};

}  // namespace

QPixmap posi(int k) { return imageBouton(kMotifs.at(k), true); }
QPixmap nega(int k) { return imageBouton(kMotifs.at(k), false); }
QPixmap imageOutil(int outil, int cote) { return zo::imageOutil(kOutils.at(outil), cote); }
QPixmap imagePalette(int outil) { return zo::imagePalette(kOutils, outil, QSize(690, 2130)); }

}  // namespace zo::logique
