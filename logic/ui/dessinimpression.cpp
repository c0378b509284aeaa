// The File menu's "&Imprimer..." and "&Dossier..." of Dessin: the diagram
// printed across pages, and the documentation dossier.

#include "dessin.h"
#include "dossierform.h"
#include "imprimeform.h"

namespace zo::logique {

// The extent is taken when the menu item is chosen, so the count the form
// shows belongs to the diagram as it was then.
void Dessin::Imprimer() {
  Imprime::montre(modele, [this] {
    canevas.EtendueModeleMLD();
    return EtendueSchema{canevas.EtendueX, canevas.EtendueY};
  }, this);
}

void Dessin::DossierModele() { Dossier::montre(modele, this); }

}  // namespace zo::logique
