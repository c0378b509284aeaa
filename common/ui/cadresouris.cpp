/*
 * Turns Qt mouse events on the canvas and its palette into calls of the editor's handlers, with
 * positions in twips. A press on the canvas stores the control under it in capture_, which gets
 * the MouseUp; once MouseDown has started a drag, moves only shift the outline and the release
 * goes through lache, which ends in DragDrop or abandonneGlisse. A drag begun on the palette joins
 * that path through suitGlisse and lache of the parent canvas.
 */
#include "cadresouris.h"

#include <QMouseEvent>

#include "souriscanevas.h"
#include "twips.h"

namespace zo {

int boutonVB(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return kBoutonGauche;
    case Qt::RightButton: return kBoutonDroit;
    case Qt::MiddleButton: return kBoutonMilieu;
    default: return 0;
  }
}

// ---- Palette --------------------------------------------------------------------

PaletteSouris::PaletteSouris(QSize tailleTwips, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Image1"));
  resize(pixels(tailleTwips));
}

CadreSouris *PaletteSouris::cadre() const { return qobject_cast<CadreSouris *>(parentWidget()); }

void PaletteSouris::mousePressEvent(QMouseEvent *e) {
  const int bouton = boutonVB(e->button());
  if (!bouton) return;
  presse_ = true;
  MouseDown(bouton, CadreSouris::enTwips(e->position()));
  Q_EMIT change();
}

void PaletteSouris::mouseMoveEvent(QMouseEvent *e) {
  // Qt keeps sending the moves to the widget that took the press, even with the pointer over the
  // canvas, so the palette converts them to its parent's coordinates and passes them on.
  if (glisseEnCours())
    if (CadreSouris *c = cadre()) c->suitGlisse(CadreSouris::enTwips(mapToParent(e->position())));
}

void PaletteSouris::mouseReleaseEvent(QMouseEvent *e) {
  if (!presse_) return;
  presse_ = false;
  if (glisseEnCours()) {
    if (CadreSouris *c = cadre()) c->lache(CadreSouris::enTwips(mapToParent(e->position())));
  } else if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
    Click();
  }
  Q_EMIT change();
}

// ---- Canvas ---------------------------------------------------------------------

CadreSouris::CadreSouris(QSize tailleTwips, QWidget *parent) : QWidget(parent), surface_(tailleTwips) {
  setObjectName(QStringLiteral("cadre"));
  // Qt no longer erases the background, so painting must cover the whole canvas. Tracking brings
  // moves with no button held, which MouseMove needs.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  resize(pixels(tailleTwips));
}

QPointF CadreSouris::enTwips(const QPointF &p) { return p / pixelsParTwip(); }
QPointF CadreSouris::enPixels(const QPointF &t) { return t * pixelsParTwip(); }

// Only points on the bare canvas are kept, for mousePressEvent to tell whether a MouseMove must
// precede its MouseDown. The starting value of -1e9 makes a first press there send one.
void CadreSouris::bouge(const Touche &t, const QPointF &p) {
  MouseMove(t, p, p - coin(t));
  if (t.type == Touche::kCadre) dernierPoint_ = p;
}

void CadreSouris::mousePressEvent(QMouseEvent *e) {
  const int bouton = boutonVB(e->button());
  // A second button pressed while one is held is ignored. The release of
  // an earlier press may never have come here (it went to the menu or the
  // dialog the press opened): a new press starts afresh.
  if (!bouton || (e->buttons() & ~e->button())) return;
  if (glisse_) {
    glisse_ = false;
    abandonneGlisse();
  }
  const QPointF p = enTwips(e->position());
  const Touche t = toucheA(p);
  // The mouse moved to the point it presses.
  if (t.type == Touche::kCadre && p != dernierPoint_) bouge(t, p);
  capture_ = t;
  presse_ = true;
  doubleClic_ = false;
  MouseDown(t, bouton, p, p - coin(t));
  // Asked after MouseDown, since that handler is what may start the drag.
  if (glisseEnCours()) {
    glisse_ = true;
    pointGlisse_ = p;
    glisseCommence(t);
  }
  Q_EMIT change();
}

void CadreSouris::mouseMoveEvent(QMouseEvent *e) {
  const QPointF p = enTwips(e->position());
  if (glisse_) {
    suitGlisse(p);
    return;
  }
  // While a button is held, the control it pressed gets the moves.
  const bool tenu = presse_ && e->buttons() != Qt::NoButton;
  // presse_ can outlive a release that went elsewhere; with no button held, the move goes to the
  // control under the mouse.
  bouge(tenu ? capture_ : toucheA(p), p);
  Q_EMIT change();
}

void CadreSouris::mouseReleaseEvent(QMouseEvent *e) {
  const QPointF p = enTwips(e->position());
  if (glisse_) {
    presse_ = false;
    lache(p);
    Q_EMIT change();
    return;
  }
  if (!presse_) return;
  presse_ = false;
  const int bouton = boutonVB(e->button());
  MouseUp(capture_, bouton, p);
  // Pressed on {1, 3} and released on {1, 4}, the first gets its MouseUp but no Click. The release
  // that ends a double-click gives none either.
  if (!doubleClic_ && bouton == 1 && toucheA(p) == capture_) Click(capture_);
  Q_EMIT change();
}

void CadreSouris::mouseDoubleClickEvent(QMouseEvent *e) {
  if (e->button() != Qt::LeftButton) return;
  const Touche t = toucheA(enTwips(e->position()));
  capture_ = t;
  presse_ = true;
  doubleClic_ = true;
  DblClick(t);
  Q_EMIT change();
}

void CadreSouris::suitGlisse(const QPointF &p) {
  pointGlisse_ = p;
  // A palette drag never passed through mousePressEvent here, so its first move is what turns the
  // outline on.
  glisse_ = true;
  redessine();
}

void CadreSouris::lache(const QPointF &p) {
  glisse_ = false;
  // The scroll bars, their corner square, the toolbar and the palette lie
  // over the canvas: a drop there is not on it.
  const QWidget *dessus = window()->childAt(mapTo(window(), enPixels(p).toPoint()));
  // childAt gives the deepest widget at the point, or null where there is none, which counts as
  // off the canvas. Children of the canvas other than palette_ are accepted.
  const bool montre = dessus == this || (dessus && isAncestorOf(dessus) && dessus != palette_);
  if (montre && QRectF(QPointF(), surface_).contains(p) && toucheA(p).type == Touche::kCadre)
    DragDrop(p);
  else
    abandonneGlisse();
  redessine();
}

void CadreSouris::place(const Place &p) {
  move(enPixels(p.cadre).toPoint());
  palette_->move(enPixels(p.palette).toPoint());
  palette_->setVisible(p.paletteVisible);
  setVisible(p.visible);
  setCursor(p.croix ? Qt::CrossCursor : Qt::ArrowCursor);
  if (outilMontre_ != p.outil) {
    outilMontre_ = p.outil;
    palette_->update();
  }
}

std::optional<QRectF> CadreSouris::contour(const QPointF &decalage, const QSizeF &taille) const {
  // Grabbed at (200, 100) from its corner and held at (1000, 800), the box starts at (800, 700).
  if (!glisse_) return std::nullopt;
  return QRectF(pointGlisse_ - decalage, taille);
}

}  // namespace zo

#include "moc_cadresouris.cpp"
