#pragma once
// The canvas `cadre` of the logical editor and its tool palette `Image1`:
// they draw the store's records and sets and turn Qt's mouse events into
// the handlers of CanevasMLD (boxes and labels in their stacking order).

#include <QFontMetricsF>
#include <QHash>
#include <memory>

#include "cadrecanevas.h"
#include "canevasmld.h"
#include "couleurs.h"
#include "tracecadre.h"

namespace zo::logique {

// What lies under a canvas point (Touche): a TypeObjet (kCadre the canvas
// itself, kRecord a record box, kSet a set label).

class Cadre : public CadreCanevas<CanevasMLD, TraceCadre> {
  Q_OBJECT
 public:
  Cadre(CanevasMLD &canevas, QWidget *parent);

  Touche toucheA(const QPointF &twips) const override;
  // Places the canvas and its palette as the state says, and repaints
  // what changed since it last did.
  void actualise();

 protected:
  QPointF coin(const Touche &t) const override;
  void MouseDown(const Touche &t, int bouton, const QPointF &p, const QPointF &l) override;
  void MouseMove(const Touche &t, const QPointF &p, const QPointF &l) override;
  void MouseUp(const Touche &t, int bouton, const QPointF &p) override;
  void Click(const Touche &t) override;
  void DblClick(const Touche &t) override;
  // A box dragged with the lasso tool is over itself at once.
  void glisseCommence(const Touche &t) override;
  // One element of the trace: the frames of the selected records, the
  // lines of the sets, the boxes and labels in their stacking order, the
  // lasso and the rubber band and a dragged outline.
  void peint(QPainter &g, const ElementTrace &e) override;

 private:
  void peintControle(QPainter &g, const ElementTrace &e);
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
