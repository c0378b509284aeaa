#pragma once
// The pictures of the conceptual editor's window, drawn rather than stored:
// the toolbar buttons in their enabled (posi) and disabled (nega) looks, the
// five tool pictures and the tool palette with the current tool pressed.

#include <QPixmap>

namespace zo::mcd {

constexpr int kBoutonsBarre = 15;  // st(0)..st(14)
constexpr int kOutils = 5;         // pointer, lasso, individu, relation, link

// Picture of toolbar button k (0..14), enabled or greyed.
QPixmap posi(int k);
QPixmap nega(int k);

// The tool picture (0 pointer, 1 lasso, 2 individu, 3 relation, 4 link) at
// the given size in pixels.
QPixmap imageOutil(int outil, int cote);

// The palette, 690 x 2610 twips, with tool `outil` pressed.
QPixmap imagePalette(int outil);

}  // namespace zo::mcd
