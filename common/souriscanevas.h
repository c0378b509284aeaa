#pragma once
// The mouse state and steps that both editors' canvases share, without
// widgets (the window side is common/ui/cadresouris): a press on the tool
// palette, the lasso drawn on the bare canvas from its press to its release,
// and the start of a drag; the canvas's place in its frame and the pointer
// it shows. Positions are twips; each editor's canvas derives from
// SourisCanevas and adds its own tools and objects.

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QtGlobal>
#include <functional>

namespace zo {

// The mouse buttons as the handlers receive them: the values a window
// passes for each button.
enum BoutonSouris : int { kBoutonGauche = 1, kBoutonDroit = 2, kBoutonMilieu = 4 };

// What a drag moves (TypeGlisse): the palette, the lasso, or one of an
// editor's kinds of control (each editor names the kinds it uses).
enum Glisse : int {
  kGlissePalette = 0,
  kGlisseLasso = 1,
  kGlisseControle1 = 2,
  kGlisseControle2 = 3,
  kGlisseControle3 = 4
};

class SourisCanevas {
 public:
  // The canvas's place in its frame Cadre1 (scrolling), and its size.
  double cadreLeft = 100, cadreTop = 100;
  static constexpr double kLargeurCadre = 33500, kHauteurCadre = 30500;
  // The window pointer over the canvas: false arrow, true crosshair.
  bool pointeurCroix = false;
  // Called when the toolbar tip must be hidden (the mouse is on the canvas).
  std::function<void()> cacheBulle;
  // The size of the part of the canvas the window shows (twips), empty
  // until the window is laid out; with the scrolling, the canvas's visible
  // rectangle.
  QSizeF vue;
  QRectF zoneVue() const { return {100 - cadreLeft, 100 - cadreTop, vue.width(), vue.height()}; }
  // Set when a model is opened: once the window shows the canvas, the
  // palette moves off the model's boxes (degagePalette); a drag of the
  // palette first leaves it where the user puts it.
  bool paletteADegager = false;

  double DecalageX = 0, DecalageY = 0;
  Glisse TypeGlisse = kGlissePalette;
  double SourisX = 0, SourisY = 0;
  // The lasso's corners as pressed and released, ordered once released.
  int LassoX1 = 0, LassoY1 = 0, LassoX2 = 0, LassoY2 = 0;
  // The lasso shape.
  struct Forme {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
  } Lasso;
  // A drag in progress (started by a press; the window follows the mouse
  // and calls the canvas's DragDrop on a drop over the bare canvas, or
  // abandonneGlisse elsewhere).
  bool glisseEnCours = false;
  void abandonneGlisse() { glisseEnCours = false; }
  // The lasso shape from its first corner to the mouse.
  void TraceLasso(double x, double y);

 protected:
  // A press on the palette at (x, y): kept as the grab point; the right
  // button starts a drag of the palette. True when the press chooses a tool
  // (any other button).
  bool pressePalette(int bouton, double x, double y);
  // The mouse moved over the bare canvas: the toolbar tip hidden, the
  // point kept, the lasso drawn to it while one is drawn with the lasso tool
  // (`outilLasso`).
  void suitSouris(double x, double y, bool outilLasso);
  // The lasso started at a canvas point (the selection already cancelled).
  void commenceLasso(double x, double y);
  // Whether a lasso is being drawn.
  bool lassoEnCours() const { return TypeGlisse == kGlisseLasso; }
  // The lasso released at a canvas point: its corners ordered.
  void fermeLasso(double x, double y);
  // The lasso hidden and its corners cleared.
  void effaceLasso();
  // Whether a point, or a whole box, lies inside the released lasso.
  bool pointDansLasso(double x, double y) const;
  bool boiteDansLasso(double gauche, double haut, double largeur, double hauteur) const;
  // A drag of a control of the given type, grabbed at (x, y) inside it,
  // its corner at (gauche, haut).
  void demarreGlisse(Glisse type, double x, double y, double gauche, double haut);

  // The palette at (gauche, haut), of `taille`, designed at `prevue` in the
  // window: when a model was just opened and the window shows the canvas,
  // a palette over one of `boites` goes to the first free place in view
  // (placePalette); one over none stays where it is.
  void placePaletteOuverture(double &gauche, double &haut, QSizeF taille, QPointF prevue,
                             const QList<QRectF> &boites);

  // A twips position rounded to the whole twips the model stores.
  static qint32 rond(double v);
};

}  // namespace zo
