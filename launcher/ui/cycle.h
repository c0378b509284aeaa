#pragma once
// The launcher's cycle of windows: splash -> bar -> edition dialog ->
// splash. Each step opens the next window before it closes its own, so the
// launcher ends only when the user closes its last window.

#include <QWidget>

namespace zo::lanceur {

// Shows a new splash (start-up, and after the edition dialog).
QWidget *montreIntro();
// OuvreFenetreLanceur: the hourglass, then a new bar (its Load reads
// zocase.ini again).
QWidget *ouvreZocase();
// The edition dialog in place of the bar, which it closes.
QWidget *ouvreQuelCase(QWidget *barre);

}  // namespace zo::lanceur
