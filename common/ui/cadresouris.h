#pragma once
// The mouse mechanics of an editor's canvas and of its tool palette. The
// objects on the canvas are not widgets: the canvas finds the control under
// the mouse (toucheA) and sends each event to that control's handler, as a
// window would: a press captures the control, the moves go to it while a
// button is held, a release on the same control is its Click; a press that
// starts a drag is followed by an outline until the drop, which counts only
// on the bare canvas. Each editor's canvas says what lies where and which
// handler each event runs.

#include <QWidget>
#include <optional>

namespace zo {

// What lies under a canvas point: type kCadre is the bare canvas; the
// editor numbers its own controls from 1.
struct Touche {
  static constexpr int kCadre = 0;
  int type = kCadre;
  int index = 0;
  bool operator==(const Touche &) const = default;
};

// Mouse buttons as the handlers receive them (BoutonSouris), 0 for others.
int boutonVB(Qt::MouseButton bouton);

class CadreSouris;

class PaletteSouris : public QWidget {
  Q_OBJECT
 public:
  PaletteSouris(QSize tailleTwips, QWidget *parent);

 Q_SIGNALS:
  void change();

 protected:
  // The palette's MouseDown and Click; whether a drag of it started.
  virtual void MouseDown(int bouton, const QPointF &twips) = 0;
  virtual void Click() = 0;
  virtual bool glisseEnCours() const = 0;

  void mousePressEvent(QMouseEvent *evenement) override;
  void mouseReleaseEvent(QMouseEvent *evenement) override;
  void mouseMoveEvent(QMouseEvent *evenement) override;

 private:
  CadreSouris *cadre() const;
  bool presse_ = false;
};

class CadreSouris : public QWidget {
  Q_OBJECT
 public:
  CadreSouris(QSize tailleTwips, QWidget *parent);

  static QPointF enTwips(const QPointF &pixels);
  static QPointF enPixels(const QPointF &twips);
  // The control under a canvas point (twips).
  virtual Touche toucheA(const QPointF &twips) const = 0;
  // Ends a drag at a canvas point: dropped on the bare canvas, it moves.
  void lache(const QPointF &twips);
  // Where the dragged outline is drawn (twips), while a drag runs.
  void suitGlisse(const QPointF &twips);

 Q_SIGNALS:
  // The model or the menus may have changed.
  void change();

 protected:
  // The top-left corner of a control, to give its events their own
  // coordinates.
  virtual QPointF coin(const Touche &t) const = 0;
  virtual void MouseDown(const Touche &t, int bouton, const QPointF &canevas, const QPointF &local) = 0;
  virtual void MouseMove(const Touche &t, const QPointF &canevas, const QPointF &local) = 0;
  virtual void MouseUp(const Touche &t, int bouton, const QPointF &canevas) = 0;
  virtual void Click(const Touche &t) = 0;
  virtual void DblClick(const Touche &t) = 0;
  // The drag the canvas logic keeps: whether one runs, its end elsewhere
  // than on the bare canvas, its drop there.
  virtual bool glisseEnCours() const = 0;
  virtual void abandonneGlisse() = 0;
  virtual void DragDrop(const QPointF &twips) = 0;
  // A drag just started by a press on control t.
  virtual void glisseCommence(const Touche &) {}
  // Repaints after a change of the drag outline or a drop: the whole canvas,
  // unless the editor knows what changed.
  virtual void redessine() { update(); }
  // The palette, over the canvas: a drop there is not on the canvas.
  QWidget *palette_ = nullptr;

  // What the canvas shows of its state: the canvas and its palette at their
  // places (twips), their visibility and the cursor; the palette repainted
  // when the tool it shows changed.
  struct Place {
    QPointF cadre, palette;
    bool paletteVisible = true, visible = true, croix = false;
    int outil = 0;
  };
  void place(const Place &p);
  // The outline of a running drag: a box of the given size grabbed at the
  // given offset from its corner.
  std::optional<QRectF> contour(const QPointF &decalage, const QSizeF &taille) const;

  // While a drag runs: where its outline goes.
  bool glisse_ = false;
  QPointF pointGlisse_;

  void mousePressEvent(QMouseEvent *evenement) override;
  void mouseMoveEvent(QMouseEvent *evenement) override;
  void mouseReleaseEvent(QMouseEvent *evenement) override;
  void mouseDoubleClickEvent(QMouseEvent *evenement) override;

 private:
  void bouge(const Touche &t, const QPointF &p);
  QSizeF surface_;
  Touche capture_;
  bool presse_ = false;
  bool doubleClic_ = false;
  QPointF dernierPoint_{-1e9, -1e9};
  int outilMontre_ = -1;  // the tool the palette was last painted for
};

}  // namespace zo
