#include "peintremcd.h"

#include <QFontMetricsF>

#include "couleurs.h"

namespace zo::mcd {

PeintreMCD::PeintreMCD(QPainter &peintre) : p_(peintre) { p_.setBackgroundMode(Qt::TransparentMode); }

void PeintreMCD::pose(const QRectF &fenetre, const QRectF &cible) {
  const double echelle = qMin(cible.width() / fenetre.width(), cible.height() / fenetre.height());
  QTransform t;
  t.translate(cible.left(), cible.top());
  t.scale(echelle, echelle);
  t.translate(-fenetre.left(), -fenetre.top());
  p_.setWorldTransform(t);
  p_.setClipRect(fenetre);
}

QPen PeintreMCD::plume(qint32 couleur) const {
  QPen plume(couleurWindows(couleur));
  plume.setCosmetic(true);
  plume.setWidth(epaisseur_);
  return plume;
}

void PeintreMCD::trait(const QPointF &de, const QPointF &a, qint32 couleur) {
  p_.setPen(plume(couleur));
  p_.drawLine(de, a);
}

void PeintreMCD::rectangle(const QRectF &r, qint32 fond, qint32 contour) {
  p_.setPen(plume(contour));
  p_.setBrush(couleurWindows(fond));
  p_.drawRect(r);
}

void PeintreMCD::ellipse(const QPointF &centre, double rayonX, double rayonY, qint32 fond, qint32 contour) {
  p_.setPen(plume(contour));
  p_.setBrush(couleurWindows(fond));
  p_.drawEllipse(centre, rayonX, rayonY);
}

QFont PeintreMCD::police(const Controle &controle) {
  QFont f = versQFont(controle.police());
  f.setPixelSize(qMax(1, qRound(double(controle.FontSize > 0 ? controle.FontSize : 8.25f) * 20)));
  return f;
}

void PeintreMCD::texte(const QPointF &hautGauche, const QString &texte, const Controle &controle, qint32 couleur) {
  const QFont f = police(controle);
  p_.setFont(f);
  p_.setPen(couleurWindows(couleur));
  p_.drawText(hautGauche + QPointF(0, QFontMetricsF(f).ascent()), texte);
}

}  // namespace zo::mcd
