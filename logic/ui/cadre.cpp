#include "cadre.h"

#include <QPaintEvent>
#include <QPainter>

#include "couleurs.h"
#include "imagesdessin.h"
#include "twips.h"

namespace zo::logique {

namespace {

QPen plume(qint32 valeur, int pixels, Qt::PenStyle style = Qt::SolidLine) {
  QPen p(couleurWindows(valeur), std::max(1, pixels), style);
  p.setCosmetic(true);
  return p;
}

// A caption's lines, separated by carriage returns.
QStringList lignes(const QString &texte) {
  QString s = texte;
  s.remove(QLatin1Char('\n'));
  return s.split(QLatin1Char('\r'));
}

template <class Controle>
void dessineControle(QPainter &g, const Controle &c) {
  const QRectF r(c.Left, c.Top, c.Width, c.Height);
  g.save();
  g.setClipRect(r, Qt::IntersectClip);
  g.fillRect(r, couleurWindows(c.BackColor));
  const double marge = c.BorderStyle ? 30 : 0;
  const QFont police = policeTwips(c.police);
  g.setFont(police);
  g.setPen(couleurWindows(c.ForeColor));
  const QFontMetricsF mesure(police);
  double y = r.top() + marge / 2 + mesure.ascent();
  for (const QString &ligne : lignes(c.Caption)) {
    g.drawText(QPointF(r.left() + marge, y), ligne);
    y += mesure.height();
  }
  if (c.BorderStyle) {
    g.setPen(plume(0, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(r.adjusted(0, 0, -15, -15));
  }
  g.restore();
}

}  // namespace

QSizeF mesureTexteEcran(const QString &texte, const Police &p) {
  const QFontMetricsF mesure(policeTwips(p));
  const QStringList l = lignes(texte);
  double largeur = 0;
  for (const QString &ligne : l) largeur = std::max(largeur, mesure.horizontalAdvance(ligne));
  // The text keeps two pixels from each side.
  return {std::ceil(largeur) + 60, std::ceil(mesure.height() * static_cast<double>(l.size())) + 30};
}

// ---- Palette --------------------------------------------------------------------

Palette::Palette(CanevasMLD &canevas, QWidget *parent)
    : PaletteSouris(QSize(static_cast<int>(CanevasMLD::kLargeurPalette), static_cast<int>(CanevasMLD::kHauteurPalette)),
                    parent),
      c_(canevas) {}

void Palette::paintEvent(QPaintEvent *) {
  QPainter g(this);
  g.drawPixmap(rect(), imagePalette(c_.outil()));
}

void Palette::MouseDown(int bouton, const QPointF &p) { c_.Image1_MouseDown(bouton, p.x(), p.y()); }
void Palette::Click() { c_.Image1_Click(); }
bool Palette::glisseEnCours() const { return c_.glisseEnCours; }

// ---- Canvas ---------------------------------------------------------------------

Cadre::Cadre(CanevasMLD &canevas, QWidget *parent)
    : CadreSouris(QSize(static_cast<int>(CanevasMLD::kLargeurCadre), static_cast<int>(CanevasMLD::kHauteurCadre)),
                  parent),
      c_(canevas) {
  Image1 = new Palette(canevas, this);
  palette_ = Image1;
  connect(Image1, &Palette::change, this, &Cadre::change);
}

Touche Cadre::toucheA(const QPointF &p) const {
  const ModeleMLD &m = c_.m;
  const QList<CanevasMLD::Place> &pile = c_.pile();
  for (qsizetype k = pile.size() - 1; k >= 0; --k) {
    const CanevasMLD::Place &o = pile[k];
    if (o.type == 1) {
      const BoiteRecord &b = m.record[o.index];
      if (b.Visible && b.Enabled && QRectF(b.Left, b.Top, b.Width, b.Height).contains(p)) return {1, o.index};
    } else {
      const LabelSet &l = m.sets[o.index];
      if (l.Visible && l.Enabled && QRectF(l.Left, l.Top, l.Width, l.Height).contains(p)) return {2, o.index};
    }
  }
  return {};
}

QPointF Cadre::coin(const Touche &t) const {
  switch (t.type) {
    case 1: return {c_.m.record[t.index].Left, c_.m.record[t.index].Top};
    case 2: return {c_.m.sets[t.index].Left, c_.m.sets[t.index].Top};
    default: return {};
  }
}

void Cadre::actualise() {
  move(enPixels(QPointF(c_.cadreLeft, c_.cadreTop)).toPoint());
  Image1->move(enPixels(QPointF(c_.Image1Left, c_.Image1Top)).toPoint());
  Image1->setVisible(c_.m.commandes.outils);
  setVisible(c_.m.cadreVisible);
  setCursor(c_.pointeurCroix ? Qt::CrossCursor : Qt::ArrowCursor);
  Image1->update();
  update();
}

void Cadre::MouseDown(const Touche &t, int bouton, const QPointF &p, const QPointF &l) {
  switch (t.type) {
    case 0: c_.cadre_MouseDown(bouton, p.x(), p.y()); break;
    case 1: c_.record_MouseDown(t.index, bouton, l.x(), l.y()); break;
    case 2: c_.sets_MouseDown(t.index, bouton, l.x(), l.y()); break;
    default: break;
  }
}

void Cadre::MouseMove(const Touche &t, const QPointF &p, const QPointF &l) {
  if (t.type == 0)
    c_.cadre_MouseMove(p.x(), p.y());
  else if (t.type == 1)
    c_.record_MouseMove(t.index, l.x(), l.y());
}

void Cadre::MouseUp(const Touche &t, int bouton, const QPointF &p) {
  if (t.type == 0) c_.cadre_MouseUp(bouton, p.x(), p.y());
}

void Cadre::Click(const Touche &t) {
  if (t.type == 0)
    c_.cadre_Click();
  else if (t.type == 2)
    c_.sets_Click(t.index);
}

void Cadre::DblClick(const Touche &t) {
  if (t.type == 1) c_.record_DblClick(t.index);
}

void Cadre::glisseCommence(const Touche &t) {
  if (t.type == 1 && c_.TypeGlisse == 2) c_.record_DragOver(t.index);
}

// ---- Drawing -------------------------------------------------------------------------

void Cadre::paintEvent(QPaintEvent *e) {
  const ModeleMLD &m = c_.m;
  QPainter g(this);
  g.fillRect(e->rect(), couleurWindows(kGrisClair));
  g.setClipRect(e->rect());
  g.scale(pixelsParTwip(), pixelsParTwip());
  g.setRenderHint(QPainter::TextAntialiasing, true);

  // On the canvas itself: the frames of the selected records.
  g.setBrush(Qt::NoBrush);
  for (int i = 1; i <= m.NbRecords; ++i) {
    const BoiteRecord &b = m.record[i];
    if (!b.Visible || !m.estSelectionne(i)) continue;
    g.setPen(plume(kTexteFenetre, 3));
    g.drawRect(QRectF(b.Left - 10, b.Top - 10, b.Width + 10, b.Height + 10));
  }

  // The lines of the sets, under the boxes and labels.
  for (int k = 1; k <= m.NbSets; ++k) {
    for (const Trait *t : {&m.trait1[k], &m.trait2[k]}) {
      if (!t->Visible) continue;
      g.setPen(plume(t->BorderColor, t->BorderWidth));
      g.drawLine(QPointF(t->X1, t->Y1), QPointF(t->X2, t->Y2));
    }
  }

  // Boxes and labels in their stacking order.
  for (const CanevasMLD::Place &o : c_.pile()) {
    if (o.type == 1) {
      if (m.record[o.index].Visible) dessineControle(g, m.record[o.index]);
    } else if (m.sets[o.index].Visible) {
      dessineControle(g, m.sets[o.index]);
    }
  }

  // The lasso and the rubber band.
  if (c_.Lasso.Visible) {
    g.setPen(plume(0, 1, Qt::DotLine));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(c_.Lasso.Left, c_.Lasso.Top, c_.Lasso.Width, c_.Lasso.Height));
  }
  if (c_.Tire.Visible) {
    g.setPen(plume(0, 1));
    g.drawLine(QPointF(c_.Tire.X1, c_.Tire.Y1), QPointF(c_.Tire.X2, c_.Tire.Y2));
  }

  // The outline of a dragged control.
  if (glisse_) {
    const QRectF r = c_.rectangleGlisse();
    g.setPen(plume(0, 2, Qt::DotLine));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(pointGlisse_ - QPointF(c_.DecalageX, c_.DecalageY), r.size()));
  }
}

}  // namespace zo::logique
