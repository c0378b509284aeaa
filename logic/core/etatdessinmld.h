#pragma once
// The state the logical editor's main window keeps in its controls beside
// the store: the menu arrays with their captions, check marks and hidden
// items, the toolbar tip, the [Logique] settings, the answer of the last
// question and the file the model was last loaded from or saved to. Plain
// data: the window mirrors it, tests read it without a display.
//
// The store (ModeleMLD) keeps the enabled states it sets itself (its
// `commandes`), the caption and the check marks of "Affiche &attributs",
// "&Liens tendus" and "&Codasyl"; synchronise() copies them onto the menus.

#include <QString>
#include <array>

#include "elementmenu.h"
#include "modelemld.h"
#include "plateforme.h"

namespace zo::logique {

constexpr int kNbBoutons = 16;  // st(0)..st(15)

// The command each toolbar button runs: the menu ('1' M1, '2' M2, '3' m3,
// '4' M4, '5' M5) and the item index.
struct CommandeBouton {
  char menu;
  int index;
};
extern const std::array<CommandeBouton, kNbBoutons> kCommandesBoutons;
// The buttons' left edges in twips.
extern const std::array<int, kNbBoutons> kPositionsBoutons;

// Items of the Dictionary menu (m3).
enum ItemDictionnaire : int {
  kDictionnaireRecords = 0,
  kDictionnaireSets = 1,
  kDictionnaireSeparateurMaquette = 2,
  kDictionnaireMaquettage = 3,
  kDictionnaireSeparateurPrototype = 4,
  kDictionnairePrototype = 5,
};

// Items of "&Options" (M4) and of its submenu "&Modèle..." (M45).
enum ItemOptions : int {
  kOptionsZoomAvant = 0,
  kOptionsZoomArriere = 1,
  kOptionsVuePanoramique = 3,  // "&Vue panoramique" or "&Vue normale"
  kOptionsModele = 5,          // the submenu M45
  kOptionsOutils = 7,          // checked: the palette shown
  kOptionsAfficheAttributs = 9,
  kOptionsLiensTendus = 10,
  kOptionsTendreLiens = 11,
  kOptionsReafficher = 13,
  kOptionsBarreIcones = 15,
};
enum ItemModele : int { kModeleCodasyl = 0, kModeleRelationnel = 2 };

// Items of "&Outils" (MT, from 1: the item of tool t is MT(1 + t)).
enum ItemOutils : int { kMenuPointeur = 1, kMenuLasso = 2, kMenuRecord = 3, kMenuSet = 4 };

// The toolbar buttons st(k).
enum BoutonBarre : int {
  kBarreNouveau = 0,
  kBarreOuvrir = 1,
  kBarreEnregistrer = 2,
  kBarreImprimer = 3,
  kBarreMaquettage = 4,
  kBarreCouper = 5,
  kBarreCopier = 6,
  kBarreColler = 7,
  kBarreZoomAvant = 8,
  kBarreZoomArriere = 9,
  kBarrePanoramique = 10,
  kBarreProprietes = 11,
  kBarreOutils = 12,
  kBarreAPropos = 13,
  kBarreAide = 14,
  kBarrePrototype = 15,
};

// The programs of the suite that the window starts on the model.
enum class Programme { Physique, Maquette, Prototype };

class EtatDessin {
 public:
  explicit EtatDessin(ModeleMLD &modele);

  ModeleMLD &m;

  // Menu arrays, indexed as the window numbers them (MT, obj, Mr and Ms
  // from 1: their element 0 is unused).
  MenuDessin M1, M2, m3, M4, M45, MT, obj, Mr, Ms, M5;

  // The tip label Expl.
  QString Expl;
  bool ExplVisible = false;

  // From [Logique], as read.
  QString ProgrammeMaquette, ProgrammePhysique, ProgrammePrototype;
  // Where the suite's own programs are looked for when a program key is
  // empty: the folder of the running executable.
  QString dossierProgrammes;

  // The program's help file, set by the splash.
  QString FichierAide;
  // Answer of the last question box (vbOK, vbCancel, vbYes, vbNo).
  int Reponse = 0;
  int PositionBarreH = 0, PositionBarreV = 0;

  // The store's command states and check marks onto the menus.
  void synchronise();
  // Enables or disables item `index` of "&Editer", and with the first three
  // their toolbar buttons st(5), st(6), st(7).
  void activeEdition(int index, bool actif);
  // Whether toolbar button k is enabled: as its menu item (cut, copy and
  // paste also off while the menu "&Editer" is).
  bool boutonActif(int k) const;
  // The tooltip of button k for the state of the moment.
  QString bulle(int k) const;

  // The wording switch M45: item 0 Codasyl, item 2 relational.
  void M45_Click(int index);

  // The first record of an unnamed model names it "Modele1.MLD" and
  // enables the commands that need a model; otherwise nothing.
  void NommeNouveauModele();

  // The [Logique] keys of zoc.ini, read in the order Max, Tendu, Modele,
  // Maquette, Physique, Prototype, Barre. The result tells whether Barre
  // asks to show the toolbar.
  bool LitPreferencesLogique();

  // The command that starts a program on the model: the program of its
  // key (the suite's own beside this one when the key is empty) with the
  // model file's full path as its one added argument. Empty when there is
  // no program to start.
  Commande commandeProgramme(Programme programme) const;
  // The model file's full path: the file last loaded or saved, else
  // NomModele in the folder the program started in.
  QString cheminModeleComplet() const;
  // Whether a program can be offered: its key is set, or the suite's own
  // program exists.
  bool programmeDisponible(Programme programme) const;
};

// Window caption for a model name ("Zo Case Logique" when empty).
QString captionFenetre(const QString &nomModele = QString());

}  // namespace zo::logique
