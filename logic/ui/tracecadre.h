#pragma once
// The ZoLogic canvas's trace (see tracecanevas.h): the frames of the
// selected records, the lines of the sets, the record boxes and set labels
// in their stacking order, the lasso, the rubber band and a dragged
// outline, built from the model.

#include <optional>

#include "canevasmld.h"
#include "tracecanevas.h"

namespace zo::logique {

class TraceCadre : public TraceCanevas {
 public:
  // The model's present picture with the outline of a dragged control
  // (twips), if any; lines of text are taken from `precedente` where they
  // can be. It is built in the room of `place`, an earlier trace no longer
  // needed, whose elements it drops.
  static TraceCadre construit(CanevasMLD &canevas, const std::optional<QRectF> &glisse, const TraceCadre *precedente,
                              TraceCadre &&place = TraceCadre());
};

}  // namespace zo::logique
