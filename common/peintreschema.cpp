/*
 * Draws lines, filled shapes and text on a borrowed QPainter, which must outlive this object. The
 * world transform set by pose turns twips into device units, so pose comes before the drawing
 * calls. The shape methods set the pen and brush they need, and texte its font and pen, so no
 * colour carries over from one call to the next.
 */
#include "peintreschema.h"

#include <QFontMetricsF>

#include "couleurs.h"

namespace zo {

PeintreSchema::PeintreSchema(QPainter &peintre) : p_(peintre) { p_.setBackgroundMode(Qt::TransparentMode); }

void PeintreSchema::pose(const QRectF &fenetre, const QRectF &cible) {
  const double echelle = qMin(cible.width() / fenetre.width(), cible.height() / fenetre.height());
  QTransform t;
  // A point goes through these steps last to first: with a window left of 100, a scale of 0.5 and
  // a target left of 10, x = 300 becomes 200, 100, then 110.
  t.translate(cible.left(), cible.top());
  t.scale(echelle, echelle);
  t.translate(-fenetre.left(), -fenetre.top());
  p_.setWorldTransform(t);
  // Read through the transform just set, hence in twips and after it.
  p_.setClipRect(fenetre);
}

QPen PeintreSchema::plume(qint32 couleur) const {
  QPen plume(couleurWindows(couleur));
  // A cosmetic pen keeps its width in device pixels whatever the scale.
  plume.setCosmetic(true);
  plume.setWidth(epaisseur_);
  return plume;
}

void PeintreSchema::trait(const QPointF &de, const QPointF &a, qint32 couleur) {
  p_.setPen(plume(couleur));
  p_.drawLine(de, a);
}

void PeintreSchema::rectangle(const QRectF &r, qint32 fond, qint32 contour) {
  p_.setPen(plume(contour));
  p_.setBrush(couleurWindows(fond));
  p_.drawRect(r);
}

void PeintreSchema::ellipse(const QPointF &centre, double rayonX, double rayonY, qint32 fond, qint32 contour) {
  p_.setPen(plume(contour));
  p_.setBrush(couleurWindows(fond));
  p_.drawEllipse(centre, rayonX, rayonY);
}

QFont PeintreSchema::police(const Police &police) {
  QFont f = versQFont(police);
  // One logical unit is a twip here: 10 points give 200, and a size of zero or less falls back to
  // 8.25, thus 165.
  f.setPixelSize(qMax(1, qRound((police.taille > 0 ? police.taille : 8.25) * 20)));
  return f;
}

void PeintreSchema::texte(const QPointF &hautGauche, const QString &texte, const Police &police, qint32 couleur,
                          std::optional<qint32> fond) {
  const QFont f = PeintreSchema::police(police);
  const QFontMetricsF mesure(f);
  p_.setFont(f);
  if (fond) {
    const QRectF cellule(hautGauche, QSizeF(mesure.horizontalAdvance(texte), mesure.height()));
    p_.fillRect(cellule, couleurWindows(*fond));
  }
  p_.setPen(couleurWindows(couleur));
  // drawText places the baseline, so the ascent is added to the top.
  p_.drawText(hautGauche + QPointF(0, mesure.ascent()), texte);
}

}  // namespace zo
