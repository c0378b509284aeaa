/*
 * Turns presses, moves and releases on a canvas into palette drags, control drags and a selection
 * lasso. TypeGlisse says what is being moved and also tells whether a lasso is under way. A lasso
 * goes through commenceLasso(), TraceLasso() on each move and fermeLasso(); the tests of what it
 * holds are valid after that, until effaceLasso() clears the corners.
 */
#include "souriscanevas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "placepalette.h"
#include "texte.h"

namespace zo {

namespace {

bool dans(double v, double bas, double haut) { return v >= bas && v <= haut; }

}  // namespace

qint32 SourisCanevas::rond(double v) { return static_cast<qint32>(arrondi(v)); }

void SourisCanevas::placePaletteOuverture(double &gauche, double &haut, QSizeF taille, QPointF prevue,
                                          const QList<QRectF> &boites) {
  const QRectF zone = zoneVue();
  // The designed place is relative to the window, so the scrolling is added: with cadreLeft at
  // -400 the view starts at 500, and a prevue x of 200 becomes 700 on the canvas.
  const QRectF dessinee(zone.topLeft() + prevue, taille);
  // A window not laid out yet shows less than the palette's designed place:
  // the palette waits for the window's real size.
  if (!paletteADegager || !zone.contains(dessinee)) return;
  // Cleared even when the palette covers no box, so the check is made once per request and later
  // scrolling does not move the palette.
  paletteADegager = false;
  if (!couvreBoite(QRectF(QPointF(gauche, haut), taille), boites)) return;
  const QPointF p = placePalette(dessinee, boites, zone);
  gauche = p.x();
  haut = p.y();
}

void SourisCanevas::suitSouris(double x, double y, bool outilLasso) {
  if (cacheBulle) cacheBulle();
  SourisX = x;
  SourisY = y;
  if (outilLasso && lassoEnCours()) TraceLasso(x, y);
}

bool SourisCanevas::pressePalette(int bouton, double x, double y) {
  DecalageX = x;
  DecalageY = y;
  if (bouton != kBoutonDroit) return true;
  paletteADegager = false;
  TypeGlisse = kGlissePalette;
  glisseEnCours = true;
  return false;
}

void SourisCanevas::commenceLasso(double x, double y) {
  TypeGlisse = kGlisseLasso;
  DecalageX = DecalageY = -999;
  LassoX1 = rond(x);
  LassoY1 = rond(y);
}

void SourisCanevas::TraceLasso(double x, double y) {
  // The rectangle between the anchor and the pointer, whichever corner
  // the pointer is at.
  Lasso.Left = std::min<double>(x, LassoX1);
  Lasso.Width = std::abs(x - LassoX1);
  Lasso.Top = std::min<double>(y, LassoY1);
  Lasso.Height = std::abs(y - LassoY1);
  Lasso.Visible = true;
  DecalageX = x;
  DecalageY = y;
}

// The inside tests need the corners in order: pressed at (500, 200) and released at (100, 600),
// the lasso runs from 100 to 500 and from 200 to 600. Resetting TypeGlisse makes lassoEnCours()
// false, while the shape stays visible until effaceLasso().
void SourisCanevas::fermeLasso(double x, double y) {
  LassoX2 = rond(x);
  LassoY2 = rond(y);
  if (LassoX1 > LassoX2) std::swap(LassoX1, LassoX2);
  if (LassoY1 > LassoY2) std::swap(LassoY1, LassoY2);
  TypeGlisse = kGlissePalette;
}

void SourisCanevas::effaceLasso() {
  Lasso.Visible = false;
  LassoX1 = LassoY1 = LassoX2 = LassoY2 = 0;
}

bool SourisCanevas::pointDansLasso(double x, double y) const {
  return dans(x, LassoX1, LassoX2) && dans(y, LassoY1, LassoY2);
}

bool SourisCanevas::boiteDansLasso(double gauche, double haut, double largeur, double hauteur) const {
  return gauche >= LassoX1 && haut >= LassoY1 && gauche + largeur <= LassoX2 && haut + hauteur <= LassoY2;
}

void SourisCanevas::demarreGlisse(Glisse type, double x, double y, double gauche, double haut) {
  TypeGlisse = type;
  glisseEnCours = true;
  DecalageX = x;
  DecalageY = y;
  // Here SourisX and SourisY take the control's corner, not the pointer's position.
  SourisX = gauche;
  SourisY = haut;
}

}  // namespace zo
