// The items of Dessin that other forms serve, one slot each: the Edit menu,
// the zoom and display options, the presentation colours and fonts, the
// record dialog, the lists of records and sets, printing, the dossier and
// the export as conceptual text. Until their forms exist each does only
// what its menu owns here.

#include "dessin.h"
#include "generemcdform.h"
#include "gestrec.h"
#include "listesmld.h"
#include "presentationmld.h"
#include "twips.h"

namespace zo::logique {

// "&Editer": cut, copy, paste, delete, select all.
void Dessin::M2_Click(int index) {
  Edition(index);
  rafraichit();
}

void Dessin::Edition(int index) {
  // "&Tout sélectionner" selects the window's rectangle, in twips.
  edition.LargeurFenetre = width() / pixelsParTwip();
  edition.HauteurFenetre = height() / pixelsParTwip();
  edition.M2_Click(index);
}

// "&Options" other than "&Outils" and "&Barre d'icônes": zoom, panoramic
// view, attribute lines, straight sets, redisplay.
void Dessin::Options(int index) {
  options.M4_Click(index);
  if (index == kOptionsReafficher) reaffiche();
}

// "&Présentation" and the right-button menus: colours and fonts of
// ObjetCourant (0: the template).
void Dessin::Mr_Click(int index) {
  Presentation(PresentationRecords, index);
  rafraichit();
}

void Dessin::Ms_Click(int index) {
  Presentation(PresentationSets, index);
  rafraichit();
}

void Dessin::Presentation(int objet, int index) { PresentationMLD(modele, objet, index); }

// "&Records..." / "&Tables...", "&Sets..." / "&Jointures...".
void Dessin::ListeRecords() { Listrec::montre(modele, this, [this] { rafraichit(); }); }
void Dessin::ListeSets() { ListSET::montre(modele, this, [this] { rafraichit(); }); }

// A double-click on record i with the pointer tool: the record dialog.
void Dessin::GestionRecord(int i) { GestRec::montre(modele, i, this, [this] { rafraichit(); }); }

// "&Imprimer..." and "&Dossier..." are in dessinimpression.cpp.

// "&Générer MCD...": the export of the logical model as conceptual text.
void Dessin::GenererMCD() { GenereMCD::montre(modele, this); }

}  // namespace zo::logique
