#pragma once
// An editor's canvas `cadre` and tool palette `Image1` bound to its canvas
// logic (CanevasMCD, CanevasMLD) and to the trace it draws from
// (TraceCadre): the palette's picture and events, the drag the logic keeps,
// the repaint of what changed and the paint of the elements that meet the
// region. Each editor's Cadre says what lies where, which handler each event
// runs and how each element is painted.

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <optional>

#include "cadresouris.h"
#include "couleurs.h"
#include "tracecanevas.h"
#include "twips.h"

namespace zo {

template <class Canevas>
class PaletteCanevas : public PaletteSouris {
 public:
  // The palette's picture with a tool pressed.
  using Image = QPixmap (*)(int outil);
  PaletteCanevas(Canevas &canevas, QSize tailleTwips, Image image, QWidget *parent)
      : PaletteSouris(tailleTwips, parent), c_(canevas), image_(image) {}

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter g(this);
    g.drawPixmap(rect(), image_(c_.outil()));
  }
  void MouseDown(int bouton, const QPointF &p) override { c_.Image1_MouseDown(bouton, p.x(), p.y()); }
  void Click() override { c_.Image1_Click(); }
  bool glisseEnCours() const override { return c_.glisseEnCours; }

 private:
  Canevas &c_;
  Image image_;
};

template <class Canevas, class Trace>
class CadreCanevas : public CadreSouris {
 public:
  using Palette = PaletteCanevas<Canevas>;

  // The sizes are the canvas logic's; `taillePolice` is the point size of
  // a font whose size is not set.
  CadreCanevas(Canevas &canevas, typename Palette::Image imagePalette, double taillePolice, QWidget *parent)
      : CadreSouris(taille(Canevas::kLargeurCadre, Canevas::kHauteurCadre), parent), c_(canevas),
        polices_(taillePolice) {
    Image1 = new Palette(canevas, taille(Canevas::kLargeurPalette, Canevas::kHauteurPalette), imagePalette, this);
    palette_ = Image1;
    connect(Image1, &Palette::change, this, &CadreSouris::change);
    // The frame's size tells the canvas how much of it the window shows.
    if (parent) parent->installEventFilter(this);
  }

  Palette *Image1 = nullptr;

 protected:
  bool glisseEnCours() const override { return c_.glisseEnCours; }
  void abandonneGlisse() override { c_.abandonneGlisse(); }
  void DragDrop(const QPointF &p) override { c_.cadre_DragDrop(p.x(), p.y()); }

  // Places the canvas and its palette as the logic says, and repaints what
  // changed since it last did.
  void placeEtRedessine(bool paletteVisible, bool cadreVisible) {
    c_.degagePalette();
    place({QPointF(c_.cadreLeft, c_.cadreTop), QPointF(c_.Image1Left, c_.Image1Top), paletteVisible, cadreVisible,
           c_.pointeurCroix, c_.outil()});
    redessine();
  }

  // The frame Cadre1 resized: the part of the canvas in view, which its
  // first 100 twips each way are not (the frame starts that far out of the
  // window); a model just opened then moves its palette off its boxes.
  bool eventFilter(QObject *objet, QEvent *e) override {
    if (objet == parentWidget() && e->type() == QEvent::Resize) {
      const QPointF t = enTwips(QPointF(parentWidget()->width(), parentWidget()->height()));
      c_.vue = QSizeF(std::max(0.0, t.x() - 100), std::max(0.0, t.y() - 100));
      if (c_.paletteADegager) {
        c_.degagePalette();
        palette_->move(enPixels(QPointF(c_.Image1Left, c_.Image1Top)).toPoint());
      }
    }
    return CadreSouris::eventFilter(objet, e);
  }

  // Repaints the elements that changed since the last repaint, at their old
  // and new places.
  void redessine() override {
    libre_ = montreTrace(*this, Trace::construit(c_, contourGlisse(), &montree_, std::move(libre_)), montree_);
  }

  // The grey ground, then the elements that meet the region to paint, in
  // twips.
  void paintEvent(QPaintEvent *e) override {
    QPainter g(this);
    g.fillRect(e->rect(), couleurWindows(kGrisClair));
    g.setClipRect(e->rect());
    g.scale(pixelsParTwip(), pixelsParTwip());
    g.setRenderHint(QPainter::TextAntialiasing, true);
    Trace trace = Trace::construit(c_, contourGlisse(), &montree_, std::move(libre_));
    const QRegion &region = e->region();
    for (const ElementTrace &element : trace.elements())
      if (region.intersects(element.zone)) peint(g, element);
    libre_ = std::move(trace);
  }
  virtual void peint(QPainter &g, const ElementTrace &e) = 0;

  Canevas &c_;
  PolicesTwips polices_;

 private:
  static QSize taille(double largeur, double hauteur) {
    return {static_cast<int>(largeur), static_cast<int>(hauteur)};
  }
  // The outline of the dragged control (twips), while a drag runs.
  std::optional<QRectF> contourGlisse() const {
    return contour(QPointF(c_.DecalageX, c_.DecalageY), c_.rectangleGlisse().size());
  }

  // What the window shows: the trace of the last repaint asked for.
  Trace montree_;
  // An earlier trace, whose room the next one is built in: a trace of a
  // large model takes its own pages of memory, and a drag builds one at
  // each move.
  Trace libre_;
};

}  // namespace zo
