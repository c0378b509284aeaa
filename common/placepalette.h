#pragma once
// Where an editor's tool palette goes when a model is opened: at its
// designed place unless it would cover a box shown on the canvas; then at
// the first place in view that covers none, along the designed top to the
// right, then down along the designed left edge; where none is free, at
// the designed place still. Positions are twips of the canvas.

#include <QList>
#include <QPointF>
#include <QRectF>

namespace zo {

// The gap between two places tried.
constexpr double kEcartPalette = 120;

// Whether `zone` overlaps one of `boites`.
bool couvreBoite(const QRectF &zone, const QList<QRectF> &boites);

// The corner for the palette `palette` (at its designed place) among the
// boxes `boites`, within the visible part `vue` of the canvas.
QPointF placePalette(const QRectF &palette, const QList<QRectF> &boites, const QRectF &vue);

}  // namespace zo
