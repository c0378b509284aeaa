#pragma once
// The ZoConcept canvas's trace (see tracecanevas.h): its selection frames,
// links, boxes and labels, lasso and rubber band, relations and dragged
// outline, built from the model.

#include <optional>

#include "canevasmcd.h"
#include "tracecanevas.h"

namespace zo::mcd {

class TraceCadre : public TraceCanevas {
 public:
  // The model's present picture with the outline of a dragged control
  // (twips), if any; lines of text are taken from `precedente` where they
  // can be. It is built in the room of `place`, an earlier trace no longer
  // needed, whose elements it drops.
  static TraceCadre construit(CanevasMCD &canevas, const std::optional<QRectF> &glisse, const TraceCadre *precedente,
                              TraceCadre &&place = TraceCadre());
};

}  // namespace zo::mcd
