#pragma once
// Form sizes are given in twips: 1440 to the inch, 15 to a pixel at 96 dpi,
// scaled for the screen.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace zo {

double pixelsParTwip();
int pixels(int twips);
QSize pixels(QSize twips);
QPoint pixels(QPoint twips);
QRect pixels(QRect twips);

// A form's designed Width and Height (twips) hold its title bar and borders
// as the original system drew them; here the window manager adds its own
// frame around the client area. The form gets the designed size less that
// standard frame as its fixed client size; when it shows, it grows so that
// every control the design places inside the form lies whole inside the
// client area, and so that its title has room in the title bar. A control
// the design puts wholly beyond the form's edge stays out of sight.
void tailleForme(QWidget *forme, QSize tailleTwips);
// The least width of a window whose title shows whole in the window
// manager's title bar, beside its icon and buttons.
int largeurPourTitre(const QString &titre);
// Grows such a form now, for a frame that takes its size before showing it.
void ajusteForme(QWidget *forme);

}  // namespace zo
