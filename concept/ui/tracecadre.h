#pragma once
// What the canvas paints, element by element in painting order, each with
// everything its picture depends on and the pixels it may touch. The canvas
// paints from it only the elements that meet the region to repaint, and
// compares the trace it last showed with the model's present one to repaint
// only what changed: a dragged box repaints its old and new places and its
// links, not the whole model.
//
// An element keeps its text cut into lines, and a trace built beside an
// earlier one takes over the lines of every element whose text did not
// change, so a paint does not lay out again the text of every box.

#include <QFont>
#include <QHash>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QStringList>
#include <array>
#include <optional>

#include "canevasmcd.h"

namespace zo::mcd {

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
  float taille = 0;
  bool gras = false, italique = false;
  QStringList lignes;  // texte cut into its lines

  // Same picture in the same place (the lines follow from the text).
  bool memeDessin(const ElementTrace &autre) const;
};

class TraceCadre {
 public:
  // The model's present picture with the outline of a dragged control
  // (twips), if any; lines of text are taken from `precedente` where they
  // can be.
  static TraceCadre construit(CanevasMCD &canevas, const std::optional<QRectF> &glisse,
                              const TraceCadre *precedente);

  const QList<ElementTrace> &elements() const { return elements_; }
  // The pixels that differ between two pictures: every element that is not
  // the same in both, came, went or moved in the stacking order, at its
  // place in either.
  QRegion difference(const TraceCadre &autre) const;

 private:
  QList<ElementTrace> elements_;
};

// Fonts sized in twips (20 a point) with their measures, made once per face,
// size and style.
class PolicesTwips {
 public:
  struct Mesure {
    QFont police;
    double ascent = 0, hauteur = 0;
  };
  const Mesure &mesure(const ElementTrace &e);

 private:
  QHash<QString, Mesure> mesures_;
};

}  // namespace zo::mcd
