#pragma once
// The "&Présentation" menu of the logical editor: background colour, text
// colour and font of record boxes and set labels, chosen through the
// platform's colour and font dialogs. The object is ObjetCourant: a record
// or set picked by the right-button menu, or 0 (the template every new
// record or set copies) when the menu bar opened the menu.

#include "modelemld.h"

namespace zo::logique {

enum ObjetPresentation : int { PresentationRecords = 1, PresentationSets = 2 };
enum ItemPresentation : int { CouleurDeFond = 1, CouleurDuTexte = 2, PolicePresentation = 3 };

// The Click of Mr(item) (objet 1) or Ms(item) (objet 2). Cancel changes
// nothing. A change on an object marks the model as modified; a change of a
// template does not (templates are not saved).
void PresentationMLD(ModeleMLD &m, int objet, int item);

// The values of a chosen font applied in order (name, bold, italic, size);
// the first value the control refuses (a blank name, a size that is no
// size) ends it, and the values after it are not applied.
void appliquePoliceMLD(Police &police, const Police &choisie);

}  // namespace zo::logique
