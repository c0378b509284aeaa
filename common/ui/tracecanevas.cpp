#include "tracecanevas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "couleurs.h"
#include "twips.h"

namespace zo {

namespace {

QStringList lignesDe(const QString &texte) {
  QString s = texte;
  s.remove(QLatin1Char('\n'));
  return s.split(QLatin1Char('\r'));
}

qint64 cle(const ElementTrace &e) { return qint64(e.genre) << 32 | quint32(e.index); }

}  // namespace

QRect zonePixels(const QRectF &twips, int marge) {
  const double s = pixelsParTwip();
  const QRectF p(twips.left() * s, twips.top() * s, twips.width() * s, twips.height() * s);
  return p.normalized().toAlignedRect().adjusted(-marge, -marge, marge, marge);
}

QRectF rectangleTrace(const std::array<double, 4> &g) { return {g[0], g[1], g[2], g[3]}; }

QRect pixelsBoite(const QTransform &versPixels, const QRectF &twips) {
  const QPointF a = versPixels.map(twips.topLeft());
  const QPointF b = versPixels.map(twips.bottomRight());
  return QRect(QPoint(qRound(a.x()), qRound(a.y())), QPoint(qRound(b.x()), qRound(b.y())) - QPoint(1, 1));
}

QRect zoneLigne(const std::array<double, 4> &g, int largeur) {
  return zonePixels(QRectF(QPointF(g[0], g[1]), QPointF(g[2], g[3])), largeur + 3);
}

ElementTrace elementTrait(ElementTrace::Genre genre, int index, const std::array<double, 4> &g, int trait, QRect zone) {
  ElementTrace e;
  e.genre = genre;
  e.index = index;
  e.g = g;
  e.trait = trait;
  e.zone = zone;
  return e;
}

ElementTrace elementMarque(int index, const QRectF &b) {
  const std::array<double, 4> g{b.left() - 10, b.top() - 10, b.width() + 10, b.height() + 10};
  return elementTrait(ElementTrace::Marque, index, g, 3, zonePixels(rectangleTrace(g), 4));
}

ElementTrace elementLigne(int index, const std::array<double, 4> &g, qint32 couleur, int epaisseur) {
  ElementTrace e = elementTrait(ElementTrace::Trait, index, g, epaisseur, zoneLigne(g, std::max(1, epaisseur)));
  e.encre = couleur;
  return e;
}

ElementTrace elementLasso(const QRectF &lasso) {
  const std::array<double, 4> g{lasso.left(), lasso.top(), lasso.width(), lasso.height()};
  return elementTrait(ElementTrace::Lasso, 0, g, 1, zonePixels(rectangleTrace(g), 3));
}

ElementTrace elementTire(const std::array<double, 4> &g) {
  return elementTrait(ElementTrace::Tire, 0, g, 1, zoneLigne(g, 1));
}

ElementTrace elementContour(const QRectF &contour) {
  const std::array<double, 4> g{contour.left(), contour.top(), contour.width(), contour.height()};
  return elementTrait(ElementTrace::Contour, 0, g, 2, zonePixels(rectangleTrace(g), 4));
}

QPen plumeCosmetique(qint32 couleur, int pixels, Qt::PenStyle style) {
  QPen p(couleurWindows(couleur), std::max(1, pixels), style);
  p.setCosmetic(true);
  return p;
}

bool peintTrait(QPainter &g, const ElementTrace &e) {
  const QRectF r = rectangleTrace(e.g);
  const QLineF l(e.g[0], e.g[1], e.g[2], e.g[3]);
  switch (e.genre) {
    case ElementTrace::Marque: g.setPen(plumeCosmetique(kTexteFenetre, e.trait)); break;
    case ElementTrace::Trait: g.setPen(plumeCosmetique(e.encre, e.trait)); break;
    case ElementTrace::Lasso: g.setPen(plumeCosmetique(0, 1, Qt::DotLine)); break;
    case ElementTrace::Tire: g.setPen(plumeCosmetique(0, 1)); break;
    case ElementTrace::Contour: g.setPen(plumeCosmetique(0, e.trait, Qt::DotLine)); break;
    default: return false;
  }
  if (e.genre == ElementTrace::Trait || e.genre == ElementTrace::Tire) {
    g.drawLine(l);
  } else {
    g.setBrush(Qt::NoBrush);
    g.drawRect(r);
  }
  return true;
}

bool ElementTrace::memeDessin(const ElementTrace &o) const {
  return genre == o.genre && index == o.index && zone == o.zone && g == o.g && fond == o.fond && encre == o.encre &&
         trait == o.trait && placeNom == o.placeNom && nom == o.nom && taille == o.taille && gras == o.gras &&
         italique == o.italique && souligne == o.souligne && barre == o.barre && texte == o.texte &&
         police == o.police;
}

QList<ElementTrace> &TraceCanevas::recommence(const TraceCanevas *precedente, qsizetype estimation) {
  elements_.clear();
  elements_.reserve(precedente && !precedente->elements_.isEmpty() ? precedente->elements_.size() : estimation);
  return elements_;
}

void TraceCanevas::coupeLignes(const TraceCanevas *precedente) {
  QList<ElementTrace> &el = elements_;
  QHash<qint64, qsizetype> ailleurs;
  for (qsizetype j = 0; j < el.size(); ++j) {
    ElementTrace &e = el[j];
    if (e.texte.isEmpty()) continue;
    const ElementTrace *avant = nullptr;
    if (precedente) {
      const QList<ElementTrace> &p = precedente->elements_;
      if (j < p.size() && p[j].genre == e.genre && p[j].index == e.index) {
        avant = &p[j];
      } else {
        if (ailleurs.isEmpty())
          for (qsizetype q = 0; q < p.size(); ++q) ailleurs.insert(cle(p[q]), q);
        const auto trouve = ailleurs.constFind(cle(e));
        if (trouve != ailleurs.cend()) avant = &p[*trouve];
      }
    }
    e.lignes = avant && avant->texte == e.texte ? avant->lignes : lignesDe(e.texte);
  }
}

QRegion TraceCanevas::difference(const TraceCanevas &autre) const {
  const QList<ElementTrace> &neufs = elements_, &anciens = autre.elements_;
  QList<QRect> zones;
  // Element by element while both hold the same elements in the same order.
  bool memeOrdre = neufs.size() == anciens.size();
  for (qsizetype j = 0; memeOrdre && j < neufs.size(); ++j) {
    const ElementTrace &a = neufs[j], &b = anciens[j];
    memeOrdre = a.genre == b.genre && a.index == b.index;
    if (memeOrdre && !a.memeDessin(b)) zones << a.zone << b.zone;
  }
  if (!memeOrdre) {
    // Elements came, went or changed places in the stacking order: each
    // element matched with its former self. Those kept in their order form
    // an increasing run of former places; one that breaks the run, and the
    // new and the gone ones, are repainted at both places.
    zones.clear();
    QHash<qint64, qsizetype> places;
    places.reserve(anciens.size());
    for (qsizetype q = 0; q < anciens.size(); ++q) places.insert(cle(anciens[q]), q);
    QList<bool> vus(anciens.size(), false);
    qsizetype dernier = -1;
    for (const ElementTrace &a : neufs) {
      const auto trouve = places.constFind(cle(a));
      if (trouve == places.cend()) {
        zones << a.zone;
        continue;
      }
      const ElementTrace &b = anciens[*trouve];
      vus[*trouve] = true;
      if (*trouve > dernier && a.memeDessin(b)) {
        dernier = *trouve;
        continue;
      }
      if (*trouve > dernier) dernier = *trouve;
      zones << a.zone << b.zone;
    }
    for (qsizetype q = 0; q < anciens.size(); ++q)
      if (!vus[q]) zones << anciens[q].zone;
  }
  // Many changes (the stacking order of every box): their bounding
  // rectangle rather than a region of a thousand pieces.
  QRegion region;
  if (zones.size() > 64) {
    QRect tout;
    for (const QRect &z : zones) tout |= z;
    region = tout;
  } else {
    for (const QRect &z : zones) region += z;
  }
  return region;
}

const PolicesTwips::Mesure &PolicesTwips::mesure(const ElementTrace &e) {
  const int taille = std::max(1, qRound((e.taille > 0 ? e.taille : tailleParDefaut_) * 20.0));
  const QString cle = e.police + QLatin1Char('\x1f') + QString::number(taille) + QLatin1Char(e.gras ? 'g' : '-') +
                      QLatin1Char(e.italique ? 'i' : '-') + QLatin1Char(e.souligne ? 's' : '-') +
                      QLatin1Char(e.barre ? 'b' : '-');
  auto trouve = mesures_.find(cle);
  if (trouve == mesures_.end()) {
    installePolicesDeRemplacement();
    Mesure m;
    m.police = QFont(e.police);
    m.police.setPixelSize(taille);
    m.police.setBold(e.gras);
    m.police.setItalic(e.italique);
    if (e.souligne) m.police.setUnderline(true);
    if (e.barre) m.police.setStrikeOut(true);
    const QFontMetricsF mesure(m.police);
    m.ascent = mesure.ascent();
    m.hauteur = mesure.height();
    m.encreHaute = m.ascent + mesure.tightBoundingRect(QString::fromUtf8("ÉÈÊÀÂÎÔÛÇdlf")).top();
    trouve = mesures_.insert(cle, m);
  }
  return *trouve;
}

}  // namespace zo
