#pragma once
// A painter of diagram objects in twips, headless (QtGui only), for any
// QPaintDevice: a printer, a PDF file, an image, a widget. Coordinates are
// twips from the painter's origin as set by `pose`; fonts are the objects'
// own (name, size in points, bold, italic), so a text takes the same room
// on every device.

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <optional>

#include "plateforme.h"

namespace zo {

class PeintreSchema {
 public:
  explicit PeintreSchema(QPainter &peintre);

  // Maps `fenetre` (twips) onto `cible` (device pixels), keeping the
  // proportions, and clips to it.
  void pose(const QRectF &fenetre, const QRectF &cible);
  // Width in device pixels of the lines and outlines drawn from now on.
  void epaisseur(int pixels) { epaisseur_ = pixels; }

  void trait(const QPointF &de, const QPointF &a, qint32 couleur);
  // A filled rectangle with its outline.
  void rectangle(const QRectF &r, qint32 fond, qint32 contour);
  void ellipse(const QPointF &centre, double rayonX, double rayonY, qint32 fond, qint32 contour);
  // One line of text whose top left is `hautGauche`, in `police` and the
  // colour `couleur`; over a transparent background, or over the colour
  // `fond` when given.
  void texte(const QPointF &hautGauche, const QString &texte, const Police &police, qint32 couleur,
             std::optional<qint32> fond = std::nullopt);

  // A font with its size in twips (20 a point), as drawn here.
  static QFont police(const Police &police);

  QPainter &peintre() { return p_; }

 private:
  QPen plume(qint32 couleur) const;

  QPainter &p_;
  int epaisseur_ = 1;
};

}  // namespace zo
