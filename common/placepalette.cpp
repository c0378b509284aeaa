/*
 * Tries the designed place, then steps right along its row, then down along its column, and
 * returns the first corner whose rectangle lies wholly in view and overlaps no box.
 */
#include "placepalette.h"

#include <algorithm>

namespace zo {

bool couvreBoite(const QRectF &zone, const QList<QRectF> &boites) {
  return std::any_of(boites.begin(), boites.end(), [&](const QRectF &b) { return b.intersects(zone); });
}

QPointF placePalette(const QRectF &palette, const QList<QRectF> &boites, const QRectF &vue) {
  if (!couvreBoite(palette, boites)) return palette.topLeft();
  const auto libre = [&](const QRectF &r) { return vue.contains(r) && !couvreBoite(r, boites); };
  const double pasX = palette.width() + kEcartPalette, pasY = palette.height() + kEcartPalette;
  // A palette 1000 wide at left 0 is tried at 1120, then 2240, until its right edge leaves the
  // view.
  for (QRectF r = palette.translated(pasX, 0); r.right() <= vue.right(); r.translate(pasX, 0))
    if (libre(r)) return r.topLeft();
  for (QRectF r = palette.translated(0, pasY); r.bottom() <= vue.bottom(); r.translate(0, pasY))
    if (libre(r)) return r.topLeft();
  return palette.topLeft();
}

}  // namespace zo
