// The dialogs of the conceptual model opened from the main window: the
// double-click on an object with the pointer tool, and the Dictionnaire menu.

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>

#include "cadre.h"
#include "cards.h"
#include "dessin.h"
#include "gestobjet.h"
#include "listeobjets.h"

namespace zo::mcd {

// "&Individus...", "&Relations...": a rename shows on the canvas at once.
void Dessin::Dictionnaire(int index) {
  const auto actualise = [this] { rafraichit(); };
  if (index == kDictionnaireIndividus)
    ListInd::montre(modele, canevas, this, actualise);
  else if (index == kDictionnaireRelations)
    ListRel::montre(modele, canevas, this, actualise);
}

// A double-click with the pointer tool: the individu, relation or
// cardinality dialog of the object.
void Dessin::ouvreDialogue(int type, int index) {
  switch (type) {
    case kIndividu: GestInd::montre(modele, canevas, index, this); break;
    case kRelation: GestRel::montre(modele, canevas, index, this); break;
    case kLien: cards::montre(modele, index, this, [this] { rafraichit(); }); break;
    default: return;
  }
  // The double-click's last release reached the modal dialog, not the
  // canvas: end the canvas's press as that release would have, so the next
  // click is not swallowed. A press already ended ignores it.
  const QPointF ici = cadre->mapFromGlobal(QCursor::pos());
  QMouseEvent lache(QEvent::MouseButtonRelease, ici, cadre->mapToGlobal(ici), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(cadre, &lache);
}

}  // namespace zo::mcd
