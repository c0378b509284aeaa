#pragma once
// Every window of a program opens with its frame on the screen. A form
// placed by its client area at the screen's edge (setGeometry at 0,0) or as
// wide as the screen would put the window manager's title bar out of reach;
// a form centred on an area larger than the screen could open above it.
// Once the window manager has framed a newly shown window, its frame is
// moved inside the screen's available area, and a window that may shrink is
// narrowed or lowered to fit. Later moves are the user's and stay as they
// are.

#include <QWidget>

namespace zo {

// Watches every top-level window of the application; executeProgramme
// installs it once.
void gardeCadresSurEcran();

// The frame of `fenetre` moved (and the window shrunk, where its minimum
// size allows) inside its screen's available area.
void metCadreSurEcran(QWidget *fenetre);

// The window manager's frame round `fenetre` as the platform knows it now,
// null until the window is framed (QWidget::frameGeometry may still hold
// the margins from before the window was framed).
QMargins margesCadre(const QWidget *fenetre);

}  // namespace zo
