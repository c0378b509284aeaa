#pragma once
// The pictures of the editors' windows, drawn rather than stored: the
// toolbar buttons in their enabled and greyed looks, the tool pictures and
// the tool palette with the current tool pressed.

#include <QPixmap>
#include <span>

namespace zo {

enum class MotifBouton {
  Nouveau, Ouvrir, Enregistrer, Imprimer, Tableau, Couper, Copier, Coller, ZoomAvant, ZoomArriere,
  Panoramique, Proprietes, Outils, APropos, Aide, Maquette, Prototype,
};

enum class MotifOutil { Pointeur, Lasso, Individu, Relation, Lien, Record, Set };

// A toolbar button's picture (420 x 390 twips less its frame), enabled or
// greyed.
QPixmap imageBouton(MotifBouton motif, bool actif);

// A tool picture at the given size in pixels.
QPixmap imageOutil(MotifOutil outil, int cote);

// A tool palette of `tailleTwips`: one cell of 480 twips a tool from
// y = 105, x from 100 to 555, cell `presse` pressed.
QPixmap imagePalette(std::span<const MotifOutil> outils, int presse, QSize tailleTwips);

}  // namespace zo
