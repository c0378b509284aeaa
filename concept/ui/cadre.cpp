#include "cadre.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "couleurs.h"
#include "imagesdessin.h"
#include "twips.h"

namespace zo::mcd {

namespace {

QColor couleur(qint32 valeur) { return couleurWindows(valeur); }

// A font sized in twips (20 a point), as the canvas measures it.
QFont policeTwips(const Controle &c) {
  QFont police(c.FontName);
  police.setPixelSize(std::max(1, qRound((c.FontSize > 0 ? c.FontSize : 9.0) * 20.0)));
  police.setBold(c.FontBold);
  police.setItalic(c.FontItalic);
  return police;
}

QPen plume(qint32 valeur, int pixels, Qt::PenStyle style = Qt::SolidLine) {
  QPen p(couleur(valeur), std::max(1, pixels), style);
  p.setCosmetic(true);
  return p;
}

void texte(QPainter &g, const QPointF &hautGauche, const QString &t, const Controle &c) {
  const QFont police = policeTwips(c);
  g.setFont(police);
  g.setPen(couleur(c.ForeColor));
  const QFontMetricsF mesure(police);
  QString s = t;
  s.remove(QLatin1Char('\n'));
  double y = hautGauche.y() + mesure.ascent();
  for (const QString &ligne : s.split(QLatin1Char('\r'))) {
    g.drawText(QPointF(hautGauche.x(), y), ligne);
    y += mesure.height();
  }
}

QRectF rectangle(const Controle &c) { return {c.Left, c.Top, c.Width, c.Height}; }

}  // namespace

// ---- Palette --------------------------------------------------------------------

Palette::Palette(CanevasMCD &canevas, QWidget *parent) : PaletteSouris(QSize(690, 2610), parent), c_(canevas) {}

void Palette::paintEvent(QPaintEvent *) {
  QPainter g(this);
  g.drawPixmap(rect(), imagePalette(c_.outil()));
}

void Palette::MouseDown(int bouton, const QPointF &p) { c_.Image1_MouseDown(bouton, p.x(), p.y()); }
void Palette::Click() { c_.Image1_Click(); }
bool Palette::glisseEnCours() const { return c_.glisseEnCours; }

// ---- Canvas ---------------------------------------------------------------------

Cadre::Cadre(CanevasMCD &canevas, QWidget *parent)
    : CadreSouris(QSize(static_cast<int>(CanevasMCD::kLargeurCadre), static_cast<int>(CanevasMCD::kHauteurCadre)),
                  parent),
      c_(canevas) {
  Image1 = new Palette(canevas, this);
  palette_ = Image1;
  connect(Image1, &Palette::change, this, &Cadre::change);
}

Touche Cadre::toucheA(const QPointF &p) const {
  const ModeleConceptuel &m = c_.m;
  if (Image1->isVisible() && Image1->geometry().contains(enPixels(p).toPoint())) return {5, 0};
  // Relation boxes lie over everything, the last loaded on top.
  for (int i = m.NbRelations; i >= 1; --i)
    if (m.Rel[i].Visible && m.Rel[i].Enabled && rectangle(m.Rel[i]).contains(p)) return {2, i};
  const QList<CanevasMCD::Place> &pile = c_.pile();
  for (qsizetype k = pile.size() - 1; k >= 0; --k) {
    const CanevasMCD::Place &o = pile[k];
    const Controle &c = o.type == 1 ? m.Texte1[o.index] : m.Cardins[o.index];
    if (c.Visible && c.Enabled && rectangle(c).contains(p)) return {o.type, o.index};
  }
  return {};
}

QPointF Cadre::coin(const Touche &t) const {
  const ModeleConceptuel &m = c_.m;
  switch (t.type) {
    case 1: return {m.Texte1[t.index].Left, m.Texte1[t.index].Top};
    case 2: return {m.Rel[t.index].Left, m.Rel[t.index].Top};
    case 3: return {m.Cardins[t.index].Left, m.Cardins[t.index].Top};
    default: return {};
  }
}

void Cadre::actualise() {
  move(enPixels(QPointF(c_.cadreLeft, c_.cadreTop)).toPoint());
  Image1->move(enPixels(QPointF(c_.Image1Left, c_.Image1Top)).toPoint());
  Image1->setVisible(c_.m.fenetre.Image1Visible);
  setVisible(c_.m.fenetre.cadreVisible);
  setCursor(c_.pointeurCroix ? Qt::CrossCursor : Qt::ArrowCursor);
  Image1->update();
  update();
}

// ---- Events to handlers -------------------------------------------------------------

void Cadre::MouseDown(const Touche &t, int bouton, const QPointF &p, const QPointF &l) {
  switch (t.type) {
    case 0: c_.cadre_MouseDown(bouton, p.x(), p.y()); break;
    case 1: c_.Texte1_MouseDown(t.index, bouton, l.x(), l.y()); break;
    case 2: c_.Rel_MouseDown(t.index, bouton, l.x(), l.y()); break;
    case 3: c_.Cardins_MouseDown(t.index, bouton, l.x(), l.y()); break;
    default: break;
  }
}

void Cadre::MouseMove(const Touche &t, const QPointF &p, const QPointF &l) {
  switch (t.type) {
    case 0: c_.cadre_MouseMove(p.x(), p.y()); break;
    case 1: c_.Texte1_MouseMove(t.index, l.x(), l.y()); break;
    case 2: c_.Rel_MouseMove(t.index, l.x(), l.y()); break;
    default: break;
  }
}

void Cadre::MouseUp(const Touche &t, int bouton, const QPointF &p) {
  if (t.type == 0) c_.cadre_MouseUp(bouton, p.x(), p.y());
}

void Cadre::Click(const Touche &t) {
  switch (t.type) {
    case 0: c_.cadre_Click(); break;
    case 1: c_.Texte1_Click(t.index); break;
    case 2: c_.Rel_Click(t.index); break;
    case 3: c_.Cardins_Click(t.index); break;
    default: break;
  }
}

void Cadre::DblClick(const Touche &t) {
  switch (t.type) {
    case 1: c_.Texte1_DblClick(t.index); break;
    case 2: c_.Rel_DblClick(t.index); break;
    case 3: c_.Cardins_DblClick(t.index); break;
    default: break;
  }
}

// ---- Drawing -------------------------------------------------------------------------

void Cadre::paintEvent(QPaintEvent *e) {
  const ModeleConceptuel &m = c_.m;
  QPainter g(this);
  g.fillRect(e->rect(), couleur(kGrisClair));
  g.setClipRect(e->rect());
  g.scale(pixelsParTwip(), pixelsParTwip());
  g.setRenderHint(QPainter::Antialiasing, false);
  g.setRenderHint(QPainter::TextAntialiasing, true);

  // What is drawn on the canvas itself: the frames of the selected boxes.
  g.setBrush(Qt::NoBrush);
  for (int i = 1; i <= m.NbIndividus; ++i) {
    const Controle &c = m.Texte1[i];
    if (!c.Visible || !c_.individuMarque(i)) continue;
    g.setPen(plume(kTexteFenetre, 3));
    g.drawRect(QRectF(c.Left - 10, c.Top - 10, c.Width + 10, c.Height + 10));
  }

  // The lines of the links, under the boxes and labels.
  for (int k = 1; k <= m.NbLiens; ++k) {
    for (const Ligne *l : {&m.trait1[k], &m.trait2[k]}) {
      if (!l->Visible) continue;
      g.setPen(plume(l->BorderColor, l->BorderWidth));
      g.drawLine(QPointF(l->X1, l->Y1), QPointF(l->X2, l->Y2));
    }
  }

  // Boxes and labels, in their stacking order.
  for (const CanevasMCD::Place &o : c_.pile()) {
    const Controle &c = o.type == 1 ? m.Texte1[o.index] : m.Cardins[o.index];
    if (!c.Visible) continue;
    const QRectF r = rectangle(c);
    g.save();
    g.setClipRect(r, Qt::IntersectClip);
    g.fillRect(r, couleur(c.BackColor));
    const double marge = c.BorderStyle ? 30 : 0;
    texte(g, r.topLeft() + QPointF(marge, marge / 2), c.Caption, c);
    if (c.BorderStyle) {
      g.setPen(plume(0, 1));
      g.setBrush(Qt::NoBrush);
      g.drawRect(r.adjusted(0, 0, -15, -15));
    }
    g.restore();
  }

  // The lasso and the rubber band.
  if (c_.Lasso.Visible) {
    g.setPen(plume(0, 1, Qt::DotLine));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(c_.Lasso.Left, c_.Lasso.Top, c_.Lasso.Width, c_.Lasso.Height));
  }
  if (c_.tire.Visible) {
    g.setPen(plume(0, 1));
    g.drawLine(QPointF(c_.tire.X1, c_.tire.Y1), QPointF(c_.tire.X2, c_.tire.Y2));
  }

  // Relations, over everything.
  g.setRenderHint(QPainter::Antialiasing, true);
  for (int i = 1; i <= m.NbRelations; ++i) {
    const Controle &c = m.Rel[i];
    if (!c.Visible) continue;
    const QRectF r = rectangle(c);
    g.save();
    g.setClipRect(r, Qt::IntersectClip);
    g.fillRect(r, couleur(c.BackColor));
    const CanevasMCD::DessinRelation d = c_.dessinRelation(i);
    if (d.epaisseur > 0) {
      const double hw = std::floor(c.Width / 2), hh = std::floor(c.Height / 2);
      const double rx = hw - 30, ry = hw > 0 ? (hw - 30) * hh / hw : 0;
      g.setPen(plume(0, d.epaisseur));
      g.setBrush(couleur(c.FillColor));
      g.drawEllipse(QPointF(c.Left + hw, c.Top + hh), rx, ry);
    }
    if (d.placeNom) texte(g, r.topLeft() + c_.placeNomRelation(i), m.NomsRelations[i], c);
    g.restore();
  }

  // The outline of a dragged control.
  if (glisse_) {
    const QRectF r = c_.rectangleGlisse();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(plume(0, 2, Qt::DotLine));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(pointGlisse_ - QPointF(c_.DecalageX, c_.DecalageY), r.size()));
  }
}

}  // namespace zo::mcd
