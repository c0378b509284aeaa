#pragma once
// The canvas `cadre` of Dessin and its tool palette `Image1`: they draw the
// store's objects through CanevasMCD and turn Qt's mouse events into its
// handlers (relations lie over boxes and labels, in their stacking order).

#include "cadrecanevas.h"
#include "canevasmcd.h"
#include "tracecadre.h"

namespace zo::mcd {

// What lies under a point of the canvas (Touche): a TypeObjet (kCadre the
// canvas itself, kIndividu, kRelation, kLien a cardinality label, kPalette).

class Cadre : public CadreCanevas<CanevasMCD, TraceCadre> {
  Q_OBJECT
 public:
  Cadre(CanevasMCD &canevas, QWidget *parent);

  Touche toucheA(const QPointF &twips) const override;
  // Places the canvas and its palette as the model says, and repaints
  // what changed since it last did.
  void actualise();

 protected:
  QPointF coin(const Touche &t) const override;
  void MouseDown(const Touche &t, int bouton, const QPointF &p, const QPointF &l) override;
  void MouseMove(const Touche &t, const QPointF &p, const QPointF &l) override;
  void MouseUp(const Touche &t, int bouton, const QPointF &p) override;
  void Click(const Touche &t) override;
  void DblClick(const Touche &t) override;
  // One element of the trace: the selection frames, the links' lines, the
  // boxes and labels in their stacking order, the lasso and the rubber
  // band, the relations over everything and a dragged outline.
  void peint(QPainter &g, const ElementTrace &e) override;

 private:
  // Pixels from a framed box's edge to its text: the border and one blank.
  static constexpr int kMargeBoite = 2;
  void peintBoiteOuEtiquette(QPainter &g, const ElementTrace &e, bool boite);
  void texte(QPainter &g, const QPointF &hautGauche, const ElementTrace &e);
};

}  // namespace zo::mcd
