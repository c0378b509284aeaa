#pragma once
// The canvas `cadre` of the logical editor and its tool palette `Image1`:
// they draw the store's records and sets and turn Qt's mouse events into
// the handlers of CanevasMLD. Objects are not widgets: the canvas finds the
// box or label under the mouse, in their stacking order, and sends each
// event to that control's handler, as a window would.

#include <QWidget>

#include "canevasmld.h"

namespace zo::logique {

// What lies under a canvas point: 0 the canvas itself, 1 a record box,
// 2 a set label.
struct Touche {
  int type = 0;
  int index = 0;
  bool operator==(const Touche &) const = default;
};

class Palette : public QWidget {
  Q_OBJECT
 public:
  Palette(CanevasMLD &canevas, QWidget *parent);

 Q_SIGNALS:
  void change();

 protected:
  void paintEvent(QPaintEvent *evenement) override;
  void mousePressEvent(QMouseEvent *evenement) override;
  void mouseReleaseEvent(QMouseEvent *evenement) override;
  void mouseMoveEvent(QMouseEvent *evenement) override;

 private:
  CanevasMLD &c_;
  bool presse_ = false;
};

class Cadre : public QWidget {
  Q_OBJECT
 public:
  Cadre(CanevasMLD &canevas, QWidget *parent);

  static QPointF enTwips(const QPointF &pixels);
  static QPointF enPixels(const QPointF &twips);
  Touche toucheA(const QPointF &twips) const;
  // Places the canvas and its palette as the state says, and repaints.
  void actualise();
  // Ends a drag at a canvas point: dropped on the bare canvas, it moves.
  void lache(const QPointF &twips);
  void suitGlisse(const QPointF &twips);

  Palette *Image1 = nullptr;

 Q_SIGNALS:
  void change();

 protected:
  void paintEvent(QPaintEvent *evenement) override;
  void mousePressEvent(QMouseEvent *evenement) override;
  void mouseMoveEvent(QMouseEvent *evenement) override;
  void mouseReleaseEvent(QMouseEvent *evenement) override;
  void mouseDoubleClickEvent(QMouseEvent *evenement) override;

 private:
  QPointF local(const Touche &t, const QPointF &p) const;
  void MouseMove(const Touche &t, const QPointF &p);

  CanevasMLD &c_;
  Touche capture_;
  bool presse_ = false;
  bool doubleClic_ = false;
  bool glisse_ = false;
  QPointF pointGlisse_;
  QPointF dernierPoint_{-1e9, -1e9};
};

// A font sized in twips (20 a point), as the canvas draws and measures.
QFont policeTwips(const Police &police);
// The size of a caption in a font, in twips, as the canvas draws it.
QSizeF mesureTexteEcran(const QString &texte, const Police &police);

}  // namespace zo::logique
