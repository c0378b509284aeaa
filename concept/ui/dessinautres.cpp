// The items of Dessin that other forms serve, one slot each: the Edit,
// Options, Presentation and Dictionary menus, printing, the dossier, the
// logical model generation, and the dialogs a double-click opens. Each does
// only the part its menu owns here until its form exists.

#include "cadre.h"
#include "dessin.h"
#include "dossier.h"
#include "genere.h"
#include "imprime.h"
#include "presentationmcd.h"
#include "twips.h"

namespace zo::mcd {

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

// "&Options". "&Barre d'icônes" is served here: the Barre setting runs it.
void Dessin::M4_Click(int index) {
  canevas.termineLasso();
  canevas.annuleLienEnCours();
  if (index == kOptionsBarreIcones)
    BasculeBarreIcones();
  else
    Options(index);
  rafraichit();
}

void Dessin::Options(int index) {
  options.M4_Click(index);
  if (index == kOptionsReafficher) reaffiche();
}

// "&Présentation" and the right-button menus: colours and fonts of
// ObjetCourant (0: the template).
void Dessin::mc_Click(int index) {
  Presentation(PresentationIndividus, index);
  rafraichit();
}
void Dessin::mr_Click(int index) {
  Presentation(PresentationRelations, index);
  rafraichit();
}
void Dessin::ml_Click(int index) {
  Presentation(PresentationLiens, index);
  rafraichit();
}

void Dessin::Presentation(int objet, int index) { zo::mcd::Presentation(canevas, objet, index); }

// "&Dictionnaire": the lists of individus and relations.
void Dessin::M3_Click(int index) {
  canevas.termineLasso();
  canevas.annuleLienEnCours();
  Dictionnaire(index);
  rafraichit();
}

// Dictionnaire and ouvreDialogue (the object dialogs): dessindialogues.cpp.

// "&Imprimer...", "&Dossier...".
void Dessin::Imprimer() { Imprime::montre(modele, etat.MaxLignesBoite, this); }
void Dessin::DossierModele() { Dossier::montre(modele, this); }

// "&Générer MLD...": the dialog leaves in CommandeMLD the logical editor to
// start (the MLD setting) with the generated file's full path as its one
// argument, or nothing.
void Dessin::GenererMLD() {
  const zo::mcd::CommandeMLD c = Genere::montre(modele, etat.ProgrammeMLD, this);
  if (c.estVide()) return;
  CommandeMLD = commandeDepuisTexte(c.programme, QStringLiteral("zologic"));
  CommandeMLD.arguments << c.fichier;
}

}  // namespace zo::mcd
