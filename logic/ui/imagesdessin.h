#pragma once
// The pictures of the logical editor's window: the toolbar buttons st(k)
// enabled (posi) and disabled (nega), the four tool pictures and the tool
// palette with the current tool pressed.

#include <QPixmap>

namespace zo::logique {

QPixmap posi(int k);
QPixmap nega(int k);
// Tool 0 pointer, 1 lasso, 2 record, 3 set.
QPixmap imageOutil(int outil, int cote);
// The palette, 690 x 2130 twips, with tool `outil` pressed.
QPixmap imagePalette(int outil);

}  // namespace zo::logique
