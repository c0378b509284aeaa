#pragma once
// The canvas `cadre` of Dessin and its tool palette `Image1`: they draw the
// store's objects through CanevasMCD and turn Qt's mouse events into its
// handlers (relations lie over boxes and labels, in their stacking order).

#include <QLabel>
#include <optional>

#include "cadresouris.h"
#include "canevasmcd.h"
#include "tracecadre.h"

namespace zo::mcd {

// What lies under a point of the canvas (Touche): a TypeObjet (kCadre the
// canvas itself, kIndividu, kRelation, kLien a cardinality label, kPalette).

class Palette : public PaletteSouris {
  Q_OBJECT
 public:
  Palette(CanevasMCD &canevas, QWidget *parent);

 protected:
  void paintEvent(QPaintEvent *evenement) override;
  void MouseDown(int bouton, const QPointF &twips) override;
  void Click() override;
  bool glisseEnCours() const override;

 private:
  CanevasMCD &c_;
};

class Cadre : public CadreSouris {
  Q_OBJECT
 public:
  Cadre(CanevasMCD &canevas, QWidget *parent);

  Touche toucheA(const QPointF &twips) const override;
  // Places the canvas and its palette as the model says, and repaints
  // what changed since it last did.
  void actualise();

  Palette *Image1 = nullptr;

 protected:
  void paintEvent(QPaintEvent *evenement) override;
  QPointF coin(const Touche &t) const override;
  void MouseDown(const Touche &t, int bouton, const QPointF &p, const QPointF &l) override;
  void MouseMove(const Touche &t, const QPointF &p, const QPointF &l) override;
  void MouseUp(const Touche &t, int bouton, const QPointF &p) override;
  void Click(const Touche &t) override;
  void DblClick(const Touche &t) override;
  bool glisseEnCours() const override { return c_.glisseEnCours; }
  void abandonneGlisse() override { c_.abandonneGlisse(); }
  void DragDrop(const QPointF &p) override { c_.cadre_DragDrop(p.x(), p.y()); }
  void redessine() override;

 private:
  // Pixels from a framed box's edge to its text: the border and one blank.
  static constexpr int kMargeBoite = 2;
  // The outline of the dragged control (twips), while a drag runs.
  std::optional<QRectF> contourGlisse() const;
  void peint(QPainter &g, const ElementTrace &e);
  void peintBoiteOuEtiquette(QPainter &g, const ElementTrace &e, bool boite);
  void texte(QPainter &g, const QPointF &hautGauche, const ElementTrace &e);

  CanevasMCD &c_;
  // What the window shows: the trace of the last repaint asked for.
  TraceCadre montree_;
  PolicesTwips polices_{9.0};
};

}  // namespace zo::mcd
