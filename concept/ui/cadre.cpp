#include "cadre.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "couleurs.h"
#include "imagesdessin.h"
#include "twips.h"

namespace zo::mcd {

namespace {

QColor couleur(qint32 valeur) { return couleurWindows(valeur); }

QRectF rectangle(const Controle &c) { return {c.Left, c.Top, c.Width, c.Height}; }
QRectF rectangle(const ElementTrace &e) { return {e.g[0], e.g[1], e.g[2], e.g[3]}; }

}  // namespace

// ---- Canvas ---------------------------------------------------------------------

Cadre::Cadre(CanevasMCD &canevas, QWidget *parent) : CadreCanevas(canevas, imagePalette, 9.0, parent) {}

Touche Cadre::toucheA(const QPointF &p) const {
  const ModeleConceptuel &m = c_.m;
  if (Image1->isVisible() && Image1->geometry().contains(enPixels(p).toPoint())) return {kPalette, 0};
  // Relation boxes lie over everything, the last loaded on top.
  for (int i = m.NbRelations; i >= 1; --i)
    if (m.Rel[i].Visible && m.Rel[i].Enabled && rectangle(m.Rel[i]).contains(p)) return {kRelation, i};
  const QList<CanevasMCD::Place> &pile = c_.pile();
  for (qsizetype k = pile.size() - 1; k >= 0; --k) {
    const CanevasMCD::Place &o = pile[k];
    const Controle &c = o.type == kIndividu ? m.Texte1[o.index] : m.Cardins[o.index];
    if (c.Visible && c.Enabled && rectangle(c).contains(p)) return {o.type, o.index};
  }
  return {};
}

QPointF Cadre::coin(const Touche &t) const {
  const ModeleConceptuel &m = c_.m;
  switch (t.type) {
    case kIndividu: return {m.Texte1[t.index].Left, m.Texte1[t.index].Top};
    case kRelation: return {m.Rel[t.index].Left, m.Rel[t.index].Top};
    case kLien: return {m.Cardins[t.index].Left, m.Cardins[t.index].Top};
    default: return {};
  }
}

void Cadre::actualise() { placeEtRedessine(c_.m.fenetre.Image1Visible, c_.m.fenetre.cadreVisible); }

// ---- Events to handlers -------------------------------------------------------------

void Cadre::MouseDown(const Touche &t, int bouton, const QPointF &p, const QPointF &l) {
  switch (t.type) {
    case kCadre: c_.cadre_MouseDown(bouton, p.x(), p.y()); break;
    case kIndividu: c_.Texte1_MouseDown(t.index, bouton, l.x(), l.y()); break;
    case kRelation: c_.Rel_MouseDown(t.index, bouton, l.x(), l.y()); break;
    case kLien: c_.Cardins_MouseDown(t.index, bouton, l.x(), l.y()); break;
    default: break;
  }
}

void Cadre::MouseMove(const Touche &t, const QPointF &p, const QPointF &l) {
  switch (t.type) {
    case kCadre: c_.cadre_MouseMove(p.x(), p.y()); break;
    case kIndividu: c_.Texte1_MouseMove(t.index, l.x(), l.y()); break;
    case kRelation: c_.Rel_MouseMove(t.index, l.x(), l.y()); break;
    default: break;
  }
}

void Cadre::MouseUp(const Touche &t, int bouton, const QPointF &p) {
  if (t.type == kCadre) c_.cadre_MouseUp(bouton, p.x(), p.y());
}

void Cadre::Click(const Touche &t) {
  switch (t.type) {
    case kCadre: c_.cadre_Click(); break;
    case kIndividu: c_.Texte1_Click(t.index); break;
    case kRelation: c_.Rel_Click(t.index); break;
    case kLien: c_.Cardins_Click(t.index); break;
    default: break;
  }
}

void Cadre::DblClick(const Touche &t) {
  switch (t.type) {
    case kIndividu: c_.Texte1_DblClick(t.index); break;
    case kRelation: c_.Rel_DblClick(t.index); break;
    case kLien: c_.Cardins_DblClick(t.index); break;
    default: break;
  }
}

// ---- Drawing -------------------------------------------------------------------------

// Lines of text in the element's font, from the top-left corner of the first.
void Cadre::texte(QPainter &g, const QPointF &hautGauche, const ElementTrace &e) {
  const PolicesTwips::Mesure &m = polices_.mesure(e);
  g.setFont(m.police);
  g.setPen(couleur(e.encre));
  double y = hautGauche.y() + m.ascent;
  for (const QString &l : e.lignes) {
    g.drawText(QPointF(hautGauche.x(), y), l);
    y += m.hauteur;
  }
}

// A box or a label is filled and framed on whole pixels, so that its fill,
// its border and its text margins agree to the pixel whatever its twips. A
// box's border is its outermost pixels and its text keeps a margin inside
// it; a selected label keeps its text where it was and is framed just
// outside it.
void Cadre::peintBoiteOuEtiquette(QPainter &g, const ElementTrace &e, bool boite) {
  const double s = pixelsParTwip();
  const QRect p = pixelsBoite(QTransform::fromScale(s, s), rectangle(e));
  const QPoint hautGauche = p.topLeft();
  const bool cadre = e.trait != 0;
  QPoint marge = boite && cadre ? QPoint(kMargeBoite, kMargeBoite / 2) : QPoint();
  // A box's first line goes down as far as an accented capital ("É") needs
  // to keep a whole pixel of fill under the border, the baseline falling
  // anywhere within its pixel.
  if (boite && cadre)
    marge.ry() = std::max(marge.y(), static_cast<int>(std::ceil(2.5 - polices_.mesure(e).encreHaute * s)));
  g.save();
  const QTransform twips = g.transform();
  g.resetTransform();
  g.setClipRect(cadre && !boite ? p.adjusted(-1, -1, 1, 1) : p, Qt::IntersectClip);
  g.fillRect(p, couleur(e.fond));
  if (cadre) {
    g.setPen(plumeCosmetique(0, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(boite ? p.adjusted(0, 0, -1, -1) : p.adjusted(-1, -1, 0, 0));
    if (boite) g.setClipRect(p.adjusted(1, 1, -1, -1), Qt::IntersectClip);  // letters never over the border
  }
  g.setTransform(twips);
  texte(g, QPointF(hautGauche + marge) / s, e);
  g.restore();
}

void Cadre::peint(QPainter &g, const ElementTrace &e) {
  g.setRenderHint(QPainter::Antialiasing, e.genre == ElementTrace::Relation);
  switch (e.genre) {
    case ElementTrace::Boite:
    case ElementTrace::Etiquette: peintBoiteOuEtiquette(g, e, e.genre == ElementTrace::Boite); break;
    case ElementTrace::Relation: {
      const QRectF r = rectangle(e);
      g.save();
      g.setClipRect(r, Qt::IntersectClip);
      // Only the ellipse is painted: the corners of the relation's box leave
      // the boxes and links beneath it visible.
      if (e.trait > 0) {
        const double hw = std::floor(r.width() / 2), hh = std::floor(r.height() / 2);
        const double rx = hw - 30, ry = hw > 0 ? (hw - 30) * hh / hw : 0;
        g.setPen(plumeCosmetique(0, e.trait));
        g.setBrush(couleur(e.fond));
        g.drawEllipse(QPointF(r.left() + hw, r.top() + hh), rx, ry);
      }
      if (e.placeNom) texte(g, r.topLeft() + e.nom, e);
      g.restore();
      break;
    }
    default: peintTrait(g, e); break;
  }
}

}  // namespace zo::mcd

#include "moc_cadre.cpp"
