#pragma once
// The canvas `cadre` of the logical editor and its tool palette `Image1`:
// they draw the store's records and sets and turn Qt's mouse events into
// the handlers of CanevasMLD (boxes and labels in their stacking order).

#include <QFontMetricsF>
#include <QHash>
#include <memory>
#include <optional>

#include "cadresouris.h"
#include "canevasmld.h"
#include "couleurs.h"
#include "tracecadre.h"

namespace zo::logique {

// What lies under a canvas point (Touche): a TypeObjet (kCadre the canvas
// itself, kRecord a record box, kSet a set label).

class Palette : public PaletteSouris {
  Q_OBJECT
 public:
  Palette(CanevasMLD &canevas, QWidget *parent);

 protected:
  void paintEvent(QPaintEvent *evenement) override;
  void MouseDown(int bouton, const QPointF &twips) override;
  void Click() override;
  bool glisseEnCours() const override;

 private:
  CanevasMLD &c_;
};

class Cadre : public CadreSouris {
  Q_OBJECT
 public:
  Cadre(CanevasMLD &canevas, QWidget *parent);

  Touche toucheA(const QPointF &twips) const override;
  // Places the canvas and its palette as the state says, and repaints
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
  // A box dragged with the lasso tool is over itself at once.
  void glisseCommence(const Touche &t) override;
  void redessine() override;

 private:
  // The outline of the dragged control (twips), while a drag runs.
  std::optional<QRectF> contourGlisse() const;
  void peint(QPainter &g, const ElementTrace &e);
  void peintControle(QPainter &g, const ElementTrace &e);

  CanevasMLD &c_;
  // What the window shows: the trace of the last repaint asked for.
  TraceCadre montree_;
  PolicesTwips polices_{8.25};
};

// The size of a caption in a font, in twips, as the canvas draws it. The
// measures of each font met are kept: a model's boxes share a few fonts, and
// a load or a zoom measures every box.
class MesureTexteEcran {
 public:
  QSizeF operator()(const QString &texte, const Police &police) const;

 private:
  std::shared_ptr<QHash<QString, QFontMetricsF>> mesures_ = std::make_shared<QHash<QString, QFontMetricsF>>();
};

}  // namespace zo::logique
