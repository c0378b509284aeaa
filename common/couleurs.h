#pragma once
// Windows colour values and fonts as the model files store them, and their
// Qt counterparts for drawing.

#include <QColor>
#include <QFont>

#include "plateforme.h"

namespace zo {

// red + 256 green + 65536 blue, or a system colour (top bit set, the system
// colour number in the low byte), drawn with the classic desktop's values.
QColor couleurWindows(qint32 valeur);
qint32 valeurWindows(const QColor &couleur);
qint32 rgbWindows(int rouge, int vert, int bleu);

constexpr qint32 kNoir = 0;
constexpr qint32 kBlanc = 0x00FFFFFF;
constexpr qint32 kGrisClair = 0x00C0C0C0;
constexpr qint32 kFaceBouton = static_cast<qint32>(0x8000000F);
constexpr qint32 kFenetre = static_cast<qint32>(0x80000005);
constexpr qint32 kTexteFenetre = static_cast<qint32>(0x80000008);

// Stand-ins for the Windows faces this desktop lacks ("MS Sans Serif", the
// face of the boxes, the labels and the forms), installed once before any
// font is resolved: every program at its start, and the measuring helpers
// below for headless use.
void installePolicesDeRemplacement();

// A font as stored (name kept even when this machine lacks it; Qt then draws
// with a similar installed font).
QFont versQFont(const Police &police);
Police depuisQFont(const QFont &font);
// The same font sized in twips (20 a point) for a painter working in twips,
// so a text takes the same room on every device.
QFont policeTwips(const Police &police);
// The font with the family that draws it on this machine and that family's
// own style for its bold and italic (styleDeFamille): a font dialog lists
// installed families and their style names only, and would otherwise show
// another family or another style.
QFont policeAffichable(const Police &police);
// The style of `famille`, as the font database names it, that is bold
// and italic as asked, else the nearest one; empty for a family with no
// style listed.
QString styleDeFamille(const QString &famille, bool gras, bool italique);
// The font a dialog opened on `montree` (the dialog's view of `initiale`)
// gives back as `choisie`: each value the user changed is taken from
// `choisie`, every other one stays as in `initiale`.
Police policeChoisie(const Police &initiale, const QFont &montree, const QFont &choisie);

}  // namespace zo
