#pragma once
// The state the conceptual editor's main window keeps in its controls and
// that the model store does not hold (the store's EtatFenetre has the
// caption, the File, Edit and Options items and the toolbar buttons): the
// Dictionary, Tools, Presentation and Help menus, the toolbar tip, and the
// values read from the [Conceptuel] settings. Plain data: the window mirrors
// it, tests read it without a display.

#include <QString>
#include <array>
#include <vector>

#include "modeleconceptuel.h"

namespace zo::mcd {

constexpr int kNbBoutons = 15;  // st(0)..st(14)

// The command each toolbar button runs: the menu ('1' M1, '2' M2, '4' M4,
// '5' M5) and the item index.
struct CommandeBouton {
  char menu;
  int index;
};
extern const std::array<CommandeBouton, kNbBoutons> kCommandesBoutons;
// The buttons' x positions in twips.
extern const std::array<int, kNbBoutons> kPositionsBoutons;

// Items of the Dictionary menu (M3) and of "&Outils" (MT, from 1: the item
// of tool t is MT(1 + t)).
enum ItemDictionnaire : int { kDictionnaireIndividus = 0, kDictionnaireRelations = 1 };
enum ItemOutils : int { kMenuPointeur = 1, kMenuLasso = 2, kMenuIndividu = 3, kMenuRelation = 4, kMenuLien = 5 };

class EtatDessin {
 public:
  EtatDessin();

  // Menu arrays, indexed as the window numbers them (MT, obj, mc, mr and ml
  // from 1: their element 0 is unused).
  MenuDessin M3, MT, obj, mc, mr, ml, M5;

  // The tip label Expl.
  QString Expl;
  bool ExplVisible = false;

  // From [Conceptuel]: Max as read, MLD trimmed.
  QString MaxLignesBoite;
  QString ProgrammeMLD;

  // The program's help file, set by the splash.
  QString FichierAide;
};

// The tooltip of button k for the window state of the moment.
QString bulle(const EtatFenetre &fenetre, int k);

// Enables "&Enregistrer...", "&Imprimer...", "&Dossier...", "E&xporter..."
// and "&Générer MLD..." with their buttons.
void activeCommandesFichier(EtatFenetre &fenetre);

// The first object of an unnamed model names it "Modele1.mcd" and enables
// the file commands (NommeModeleParDefaut); otherwise nothing.
void NommeModeleParDefaut(ModeleConceptuel &modele);

// Window caption for a model name ("Zo Case Conception" when empty).
QString captionFenetre(const QString &nomModele = QString());

// The [Conceptuel] keys of zoc.ini, read in the order Max, Tendu, MLD,
// Barre (LitPreferences). "&Liens tendus" is unchecked unless Tendu is OUI;
// the result tells whether Barre asks to show the toolbar.
bool LitPreferences(EtatDessin &etat, EtatFenetre &fenetre);

}  // namespace zo::mcd
