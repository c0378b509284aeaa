#include "tracecadre.h"

#include <QFontMetricsF>
#include <cmath>

#include "twips.h"

namespace zo::mcd {

namespace {

// The pixels a twips rectangle covers, with `marge` pixels around it for
// pens and rounding.
QRect zonePixels(const QRectF &twips, int marge) {
  const double s = pixelsParTwip();
  const QRectF p(twips.left() * s, twips.top() * s, twips.width() * s, twips.height() * s);
  return p.normalized().toAlignedRect().adjusted(-marge, -marge, marge, marge);
}

QRectF rectangle(const std::array<double, 4> &g) { return {g[0], g[1], g[2], g[3]}; }

QRect zoneLigne(const std::array<double, 4> &g, int largeur) {
  return zonePixels(QRectF(QPointF(g[0], g[1]), QPointF(g[2], g[3])), largeur + 3);
}

// An element drawn with a pen alone.
ElementTrace trace(ElementTrace::Genre genre, int index, const std::array<double, 4> &g, int trait, QRect zone) {
  ElementTrace e;
  e.genre = genre;
  e.index = index;
  e.g = g;
  e.trait = trait;
  e.zone = zone;
  return e;
}

ElementTrace controle(ElementTrace::Genre genre, int index, const Controle &c, const QString &texte) {
  ElementTrace e;
  e.genre = genre;
  e.index = index;
  e.g = {c.Left, c.Top, c.Width, c.Height};
  e.encre = c.ForeColor;
  e.texte = texte;
  e.police = c.FontName;
  e.taille = c.FontSize;
  e.gras = c.FontBold;
  e.italique = c.FontItalic;
  return e;
}

QStringList lignesDe(const QString &texte) {
  QString s = texte;
  s.remove(QLatin1Char('\n'));
  return s.split(QLatin1Char('\r'));
}

qint64 cle(const ElementTrace &e) { return qint64(e.genre) << 32 | quint32(e.index); }

}  // namespace

bool ElementTrace::memeDessin(const ElementTrace &o) const {
  return genre == o.genre && index == o.index && zone == o.zone && g == o.g && fond == o.fond && encre == o.encre &&
         trait == o.trait && placeNom == o.placeNom && nom == o.nom && taille == o.taille && gras == o.gras &&
         italique == o.italique && texte == o.texte && police == o.police;
}

TraceCadre TraceCadre::construit(CanevasMCD &canevas, const std::optional<QRectF> &glisse,
                                  const TraceCadre *precedente) {
  const ModeleConceptuel &m = canevas.m;
  TraceCadre t;
  QList<ElementTrace> &el = t.elements_;
  el.reserve(precedente ? precedente->elements_.size() : 4 * (m.NbIndividus + m.NbLiens) + m.NbRelations);

  // The frames of the selected boxes, on the canvas itself.
  for (int i = 1; i <= m.NbIndividus; ++i) {
    const Controle &c = m.Texte1[i];
    if (!c.Visible || !canevas.individuMarque(i)) continue;
    const std::array<double, 4> g{c.Left - 10, c.Top - 10, c.Width + 10, c.Height + 10};
    el << trace(ElementTrace::Marque, i, g, 3, zonePixels(rectangle(g), 4));
  }

  // The lines of the links, under the boxes and labels.
  for (int k = 1; k <= m.NbLiens; ++k) {
    for (const Ligne *l : {&m.trait1[k], &m.trait2[k]}) {
      if (!l->Visible) continue;
      ElementTrace e;
      e.genre = ElementTrace::Trait;
      e.index = l == &m.trait1[k] ? k : -k;
      e.g = {l->X1, l->Y1, l->X2, l->Y2};
      e.encre = l->BorderColor;
      e.trait = l->BorderWidth;
      e.zone = zoneLigne(e.g, std::max(1, e.trait));
      el << e;
    }
  }

  // Boxes and labels, in their stacking order.
  for (const CanevasMCD::Place &o : canevas.pile()) {
    const bool boite = o.type == 1;
    const Controle &c = boite ? m.Texte1[o.index] : m.Cardins[o.index];
    if (!c.Visible) continue;
    ElementTrace e = controle(boite ? ElementTrace::Boite : ElementTrace::Etiquette, o.index, c, c.Caption);
    e.fond = c.BackColor;
    e.trait = c.BorderStyle;
    e.zone = zonePixels(rectangle(e.g), 3);
    el << e;
  }

  // The lasso and the rubber band.
  if (canevas.Lasso.Visible) {
    const std::array<double, 4> g{canevas.Lasso.Left, canevas.Lasso.Top, canevas.Lasso.Width, canevas.Lasso.Height};
    el << trace(ElementTrace::Lasso, 0, g, 1, zonePixels(rectangle(g), 3));
  }
  if (canevas.tire.Visible) {
    const std::array<double, 4> g{canevas.tire.X1, canevas.tire.Y1, canevas.tire.X2, canevas.tire.Y2};
    el << trace(ElementTrace::Tire, 0, g, 1, zoneLigne(g, 1));
  }

  // Relations, over everything.
  for (int i = 1; i <= m.NbRelations; ++i) {
    const Controle &c = m.Rel[i];
    if (!c.Visible) continue;
    const CanevasMCD::DessinRelation d = canevas.dessinRelation(i);
    ElementTrace e = controle(ElementTrace::Relation, i, c, d.placeNom ? m.NomsRelations[i] : QString());
    e.fond = c.FillColor;
    e.trait = d.epaisseur;
    e.placeNom = d.placeNom;
    if (d.placeNom) e.nom = canevas.placeNomRelation(i);
    e.zone = zonePixels(rectangle(e.g), 2);
    el << e;
  }

  // The outline of a dragged control.
  if (glisse) {
    const std::array<double, 4> g{glisse->left(), glisse->top(), glisse->width(), glisse->height()};
    el << trace(ElementTrace::Contour, 0, g, 2, zonePixels(rectangle(g), 4));
  }

  // Text lines: those of the same element in the earlier trace when its text
  // is the same.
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
  return t;
}

QRegion TraceCadre::difference(const TraceCadre &autre) const {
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
  const int taille = std::max(1, qRound((e.taille > 0 ? e.taille : 9.0) * 20.0));
  const QString cle = e.police + QLatin1Char('\x1f') + QString::number(taille) + QLatin1Char(e.gras ? 'g' : '-') +
                      QLatin1Char(e.italique ? 'i' : '-');
  auto trouve = mesures_.find(cle);
  if (trouve == mesures_.end()) {
    Mesure m;
    m.police = QFont(e.police);
    m.police.setPixelSize(taille);
    m.police.setBold(e.gras);
    m.police.setItalic(e.italique);
    const QFontMetricsF mesure(m.police);
    m.ascent = mesure.ascent();
    m.hauteur = mesure.height();
    trouve = mesures_.insert(cle, m);
  }
  return *trouve;
}

}  // namespace zo::mcd
