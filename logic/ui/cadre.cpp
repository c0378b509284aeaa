#include "cadre.h"

#include <QPaintEvent>
#include <QFontMetricsF>
#include <QPainter>

#include "couleurs.h"
#include "imagesdessin.h"
#include "twips.h"

namespace zo::logique {

namespace {

// A caption's lines, separated by carriage returns.
QStringList lignes(const QString &texte) {
  QString s = texte;
  s.remove(QLatin1Char('\n'));
  return s.split(QLatin1Char('\r'));
}

QRectF rectangle(const ElementTrace &e) { return rectangleTrace(e.g); }

}  // namespace

QSizeF MesureTexteEcran::operator()(const QString &texte, const Police &p) const {
  // policeTwips sizes the font in whole pixels (20 a point).
  const int pixels = std::max(1, qRound((p.taille > 0 ? p.taille : 8.25) * 20.0));
  const QString cle = p.nom + QLatin1Char('\x1f') + QString::number(pixels) + QLatin1Char(p.gras ? 'g' : '-') +
                      QLatin1Char(p.italique ? 'i' : '-') + QLatin1Char(p.souligne ? 's' : '-') +
                      QLatin1Char(p.barre ? 'b' : '-');
  auto trouve = mesures_->find(cle);
  if (trouve == mesures_->end()) trouve = mesures_->insert(cle, QFontMetricsF(policeTwips(p)));
  const QFontMetricsF &mesure = *trouve;
  const QStringList l = lignes(texte);
  double largeur = 0;
  for (const QString &ligne : l) largeur = std::max(largeur, mesure.horizontalAdvance(ligne));
  // The text keeps two pixels from each side.
  return {std::ceil(largeur) + 60, std::ceil(mesure.height() * static_cast<double>(l.size())) + 30};
}

// ---- Canvas ---------------------------------------------------------------------

Cadre::Cadre(CanevasMLD &canevas, QWidget *parent) : CadreCanevas(canevas, imagePalette, 8.25, parent) {}

Touche Cadre::toucheA(const QPointF &p) const {
  const ModeleMLD &m = c_.m;
  const QList<CanevasMLD::Place> &pile = c_.pile();
  for (qsizetype k = pile.size() - 1; k >= 0; --k) {
    const CanevasMLD::Place &o = pile[k];
    if (o.type == kRecord) {
      const BoiteRecord &b = m.record[o.index];
      if (b.Visible && b.Enabled && QRectF(b.Left, b.Top, b.Width, b.Height).contains(p)) return {kRecord, o.index};
    } else {
      const LabelSet &l = m.sets[o.index];
      if (l.Visible && l.Enabled && QRectF(l.Left, l.Top, l.Width, l.Height).contains(p)) return {kSet, o.index};
    }
  }
  return {};
}

QPointF Cadre::coin(const Touche &t) const {
  switch (t.type) {
    case kRecord: return {c_.m.record[t.index].Left, c_.m.record[t.index].Top};
    case kSet: return {c_.m.sets[t.index].Left, c_.m.sets[t.index].Top};
    default: return {};
  }
}

void Cadre::actualise() { placeEtRedessine(c_.m.commandes.outils, c_.m.cadreVisible); }

void Cadre::MouseDown(const Touche &t, int bouton, const QPointF &p, const QPointF &l) {
  switch (t.type) {
    case kCadre: c_.cadre_MouseDown(bouton, p.x(), p.y()); break;
    case kRecord: c_.record_MouseDown(t.index, bouton, l.x(), l.y()); break;
    case kSet: c_.sets_MouseDown(t.index, bouton, l.x(), l.y()); break;
    default: break;
  }
}

void Cadre::MouseMove(const Touche &t, const QPointF &p, const QPointF &l) {
  if (t.type == kCadre)
    c_.cadre_MouseMove(p.x(), p.y());
  else if (t.type == kRecord)
    c_.record_MouseMove(t.index, l.x(), l.y());
}

void Cadre::MouseUp(const Touche &t, int bouton, const QPointF &p) {
  if (t.type == kCadre) c_.cadre_MouseUp(bouton, p.x(), p.y());
}

void Cadre::Click(const Touche &t) {
  if (t.type == kCadre)
    c_.cadre_Click();
  else if (t.type == kSet)
    c_.sets_Click(t.index);
}

void Cadre::DblClick(const Touche &t) {
  if (t.type == kRecord) c_.record_DblClick(t.index);
}

void Cadre::glisseCommence(const Touche &t) {
  if (t.type == kRecord && c_.TypeGlisse == kGlisseRecord) c_.record_DragOver(t.index);
}

// ---- Drawing -------------------------------------------------------------------------

// A record box or a set label: its fill, its lines of text from a margin
// inside a border, its border, all inside its rectangle. The fill and the
// border are laid on whole pixels, so that a box at any twips position is
// framed on its four sides.
void Cadre::peintControle(QPainter &g, const ElementTrace &e) {
  const QTransform twips = g.transform();
  const QRect p = pixelsBoite(twips, rectangle(e));
  const QRectF r = twips.inverted().mapRect(QRectF(p.topLeft(), QSizeF(p.size())));
  g.save();
  g.resetTransform();
  g.setClipRect(p, Qt::IntersectClip);
  g.fillRect(p, couleurWindows(e.fond));
  g.setTransform(twips);
  const double marge = e.trait ? 30 : 0;
  const PolicesTwips::Mesure &m = polices_.mesure(e);
  g.setFont(m.police);
  g.setPen(couleurWindows(e.encre));
  double y = r.top() + marge / 2 + m.ascent;
  // A line wider than a fixed box (a long name at a zoom level) is drawn
  // narrowed to the box rather than cut; the border and a margin stay clear.
  const double place = r.width() - 2 * marge;
  const QFontMetricsF mesure(m.police);
  for (const QString &l : e.lignes) {
    const double largeur = e.genre == ElementTrace::Boite ? mesure.horizontalAdvance(l) : 0;
    if (largeur > place && place > 0) {
      g.save();
      g.translate(r.left() + marge, y);
      g.scale(place / largeur, 1);
      g.drawText(QPointF(0, 0), l);
      g.restore();
    } else {
      g.drawText(QPointF(r.left() + marge, y), l);
    }
    y += m.hauteur;
  }
  if (e.trait) {
    g.resetTransform();
    g.setPen(plumeCosmetique(0, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(p.adjusted(0, 0, -1, -1));
  }
  g.restore();
}

void Cadre::peint(QPainter &g, const ElementTrace &e) {
  if (e.genre == ElementTrace::Boite || e.genre == ElementTrace::Etiquette)
    peintControle(g, e);
  else
    peintTrait(g, e);
}

}  // namespace zo::logique

#include "moc_cadre.cpp"
