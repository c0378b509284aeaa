#pragma once
// The canvas `cadre` of Dessin and its tool palette `Image1`: they draw the
// store's objects through CanevasMCD and turn Qt's mouse events into its
// handlers. Objects are not widgets: the canvas finds the control under the
// mouse (relations over boxes and labels, in their stacking order) and sends
// each event to that control's handler, as a window would.

#include <QLabel>
#include <QWidget>

#include "canevasmcd.h"

namespace zo::mcd {

// What lies under a point of the canvas: 0 the canvas itself, 1 an
// individu box, 2 a relation, 3 a cardinality label, 5 the palette.
struct Touche {
  int type = 0;
  int index = 0;
  bool operator==(const Touche &) const = default;
};

class Palette : public QWidget {
  Q_OBJECT
 public:
  Palette(CanevasMCD &canevas, QWidget *parent);

 Q_SIGNALS:
  void change();

 protected:
  void paintEvent(QPaintEvent *evenement) override;
  void mousePressEvent(QMouseEvent *evenement) override;
  void mouseReleaseEvent(QMouseEvent *evenement) override;
  void mouseMoveEvent(QMouseEvent *evenement) override;

 private:
  CanevasMCD &c_;
  bool presse_ = false;
};

class Cadre : public QWidget {
  Q_OBJECT
 public:
  Cadre(CanevasMCD &canevas, QWidget *parent);

  // Twips of the canvas at a widget point, and back.
  static QPointF enTwips(const QPointF &pixels);
  static QPointF enPixels(const QPointF &twips);
  // The control under a canvas point (twips).
  Touche toucheA(const QPointF &twips) const;
  // Places the canvas and its palette as the model says, and repaints.
  void actualise();
  // Ends a drag at a canvas point: dropped on the empty canvas, it moves.
  void lache(const QPointF &twips);
  // Where the dragged outline is drawn (twips), while a drag runs.
  void suitGlisse(const QPointF &twips);

  Palette *Image1 = nullptr;

 Q_SIGNALS:
  // The model or the menus may have changed.
  void change();

 protected:
  void paintEvent(QPaintEvent *evenement) override;
  void mousePressEvent(QMouseEvent *evenement) override;
  void mouseMoveEvent(QMouseEvent *evenement) override;
  void mouseReleaseEvent(QMouseEvent *evenement) override;
  void mouseDoubleClickEvent(QMouseEvent *evenement) override;

 private:
  // Pixels from a framed box's edge to its text: the border and one blank.
  static constexpr int kMargeBoite = 2;
  void peintBoiteOuEtiquette(QPainter &g, const Controle &c, bool boite);
  void MouseDown(const Touche &t, int bouton, const QPointF &p);
  void MouseMove(const Touche &t, const QPointF &p);
  void MouseUp(const Touche &t, int bouton, const QPointF &p);
  void Click(const Touche &t);
  QPointF local(const Touche &t, const QPointF &p) const;

  CanevasMCD &c_;
  Touche capture_;
  bool presse_ = false;
  bool doubleClic_ = false;
  bool glisse_ = false;
  QPointF pointGlisse_;
  QPointF dernierPoint_{-1e9, -1e9};
};

}  // namespace zo::mcd
