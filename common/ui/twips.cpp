#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace zo {

double pixelsParTwip() {
  const QScreen *ecran = QGuiApplication::primaryScreen();
  const double dpi = ecran ? ecran->logicalDotsPerInch() : 96.0;
  return (dpi > 0 ? dpi : 96.0) / 1440.0;
}

int pixels(int twips) { return static_cast<int>(std::lround(twips * pixelsParTwip())); }
QSize pixels(QSize t) { return {pixels(t.width()), pixels(t.height())}; }
QPoint pixels(QPoint t) { return {pixels(t.x()), pixels(t.y())}; }
QRect pixels(QRect t) { return {pixels(t.topLeft()), pixels(t.size())}; }

}  // namespace zo
