#pragma once
// Form sizes are given in twips: 1440 to the inch, 15 to a pixel at 96 dpi,
// scaled for the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zo {

double pixelsParTwip();
int pixels(int twips);
QSize pixels(QSize twips);
QPoint pixels(QPoint twips);
QRect pixels(QRect twips);

}  // namespace zo
