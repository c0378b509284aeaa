#pragma once
// The "&Présentation" menu of the conceptual editor: background colour,
// text colour and font of individus, relations and links, chosen through
// the platform's colour and font dialogs and applied to the controls of the
// store. The object is ObjetCourant: an object picked by the right-button
// menu, or 0 (the template every new object of its kind copies) when the
// menu bar opened the menu.

#include "canevasmcd.h"

namespace zo::mcd {

enum ObjetPresentation : int { PresentationIndividus = 1, PresentationRelations = 2, PresentationLiens = 3 };
enum ItemPresentation : int { CouleurDeFond = 1, CouleurDuTexte = 2, PolicePresentation = 3 };

// The Click of mc(item), mr(item) or ml(item): `objet` says which submenu.
// Cancel in a dialog changes nothing. A change on an object marks the model
// as modified; a change of a template does not (templates are not saved).
void Presentation(CanevasMCD &canevas, int objet, int item);

// The font values of `choisie` the control can take, each on its own: a
// blank name or a size that is not a size is skipped.
void appliquePoliceChoisie(Controle &controle, const Police &choisie);

}  // namespace zo::mcd
