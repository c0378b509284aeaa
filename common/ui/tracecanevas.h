#pragma once
// What an editor's canvas paints, element by element in painting order,
// each with everything its picture depends on and the pixels it may touch.
// The canvas paints from it only the elements that meet the region to
// repaint, and compares the trace it last showed with the model's present
// one to repaint only what changed: a dragged box repaints its old and new
// places and its links, not the whole model.
//
// An element keeps its text cut into lines, and a trace built beside an
// earlier one takes over the lines of every element whose text did not
// change, so a paint does not lay out again the text of every box.
// Each editor builds its trace from its own model (TraceCadre::construit).

#include <QFont>
#include <QHash>
#include <QPen>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QStringList>
#include <QTransform>
#include <QWidget>
#include <array>
#include <utility>

class QPainter;

namespace zo {

struct ElementTrace {
  enum Genre : quint8 { Marque, Trait, Boite, Etiquette, Lasso, Tire, Relation, Contour };
  Genre genre = Marque;
  int index = 0;
  QRect zone;  // the pixels its painting may touch
  // In twips: Left, Top, Width, Height; a line: X1, Y1, X2, Y2.
  std::array<double, 4> g{};
  qint32 fond = 0, encre = 0;  // fill (back or ellipse colour), pen or text colour
  int trait = 0;     // pen width in pixels; box or label: its border style
  int placeNom = 0;  // relation: where its name goes (0: nowhere)
  QPointF nom;       // relation: the name's place inside it, in twips
  QString texte;     // caption or name
  QString police;
  double taille = 0;
  bool gras = false, italique = false, souligne = false, barre = false;
  QStringList lignes;  // texte cut into its lines

  // Same picture in the same place (the lines follow from the text).
  bool memeDessin(const ElementTrace &autre) const;
};

// The pixels a twips rectangle covers, with `marge` pixels around it for
// pens and rounding.
QRect zonePixels(const QRectF &twips, int marge);
QRectF rectangleTrace(const std::array<double, 4> &g);
// The whole device pixels a box of `twips` covers under the painter's
// `versPixels`: its edges rounded to the nearest pixel edge, so that its
// fill and its border land on the same pixels at any position and zoom
// (a box at 9010 twips, 600.67 pixels, keeps its left border).
QRect pixelsBoite(const QTransform &versPixels, const QRectF &twips);
// The pixels a line X1, Y1, X2, Y2 drawn `largeur` pixels wide may touch.
QRect zoneLigne(const std::array<double, 4> &g, int largeur);
// An element drawn with a pen alone.
ElementTrace elementTrait(ElementTrace::Genre genre, int index, const std::array<double, 4> &g, int trait, QRect zone);
// The pen-drawn elements both canvases draw alike: the selection frame of
// box `index` (10 twips out at its top and left), a line of a link or set
// (`index` negative for its second line), the lasso, the rubber band from
// X1, Y1 to X2, Y2 and the outline of a dragged control.
ElementTrace elementMarque(int index, const QRectF &boite);
ElementTrace elementLigne(int index, const std::array<double, 4> &g, qint32 couleur, int epaisseur);
ElementTrace elementLasso(const QRectF &lasso);
ElementTrace elementTire(const std::array<double, 4> &g);
ElementTrace elementContour(const QRectF &contour);

// A pen of a Windows colour, `pixels` wide (one at least) at any scale.
QPen plumeCosmetique(qint32 couleur, int pixels, Qt::PenStyle style = Qt::SolidLine);
// Paints an element drawn with a pen alone: a selection frame, a line, the
// lasso, the rubber band, a dragged outline. False for the others.
bool peintTrait(QPainter &g, const ElementTrace &e);

class TraceCanevas {
 public:
  const QList<ElementTrace> &elements() const { return elements_; }
  // The pixels that differ between two pictures: every element that is not
  // the same in both, came, went or moved in the stacking order, at its
  // place in either.
  QRegion difference(const TraceCanevas &autre) const;

 protected:
  // Empties the elements (the trace is built in the room of an earlier one)
  // and makes room at once for as many as `precedente` held, or
  // `estimation` when it held none: a list that grows copies itself at each
  // step.
  QList<ElementTrace> &recommence(const TraceCanevas *precedente, qsizetype estimation);
  // Cuts each element's text into its lines, taking them from the same
  // element in `precedente` when its text is the same.
  void coupeLignes(const TraceCanevas *precedente);

  QList<ElementTrace> elements_;
};

// Repaints on `canevas` what differs between the trace it shows and
// `neuve`, which it shows from then on; returns the trace it showed.
template <class Trace>
std::remove_reference_t<Trace> montreTrace(QWidget &canevas, Trace &&neuve, std::remove_reference_t<Trace> &montree) {
  const QRegion region = neuve.difference(montree);
  if (!region.isEmpty()) canevas.update(region);
  std::swap(montree, neuve);
  return std::move(neuve);
}

// Fonts sized in twips (20 a point) with their measures, made once per face,
// size and style; a size of 0 or less is `tailleParDefaut`.
class PolicesTwips {
 public:
  explicit PolicesTwips(double tailleParDefaut) : tailleParDefaut_(tailleParDefaut) {}
  struct Mesure {
    QFont police;
    double ascent = 0, hauteur = 0;
    // From a line's top down to the top of its tallest letters, accented
    // capitals ("É") included; below zero when they rise above the ascent.
    double encreHaute = 0;
  };
  const Mesure &mesure(const ElementTrace &e);

 private:
  double tailleParDefaut_;
  QHash<QString, Mesure> mesures_;
};

}  // namespace zo
