#pragma once
// The main window AcMaq of ZoProto as plain data: the store it owns, its
// caption, the states of its menu items and toolbar buttons, the tool-tip
// label, and the handlers of its commands that need no other window.
//
// Menu items keep the indexes of the forms (separators included, element 0
// unused): M0 "&Fichiers" 1-9, M1 "&Traitement" 1-5, M4 "&Utilitaires" 1-7,
// M2 "&?" 1-4; toolbar buttons st 0-10. The window mirrors these states and
// opens the other windows itself.

#include <QString>
#include <array>
#include <functional>

#include "modeletraitement.h"

namespace zo::proto {

// The items of "&Fichiers" (M0).
enum ArticleFichiers : int {
  kFichiersOuvrirMLD = 1,
  kFichiersGenererBase = 2,
  kFichiersOuvrirMPT = 4,
  kFichiersEnregistrerMPT = 5,
  kFichiersImprimer = 7,
  kFichiersQuitter = 9,
};
// The items of "&Traitement" (M1).
enum ArticleTraitement : int {
  kTraitementGenerique = 1,
  kTraitementMenuPrincipal = 2,
  kTraitementSpecifications = 3,
  kTraitementGeneration = 5,
};
// The items of "&Utilitaires" (M4).
enum ArticleUtilitaires : int {
  kUtilitairesEditeur = 1,
  kUtilitairesCompilateur = 3,
  kUtilitairesReport = 5,
  kUtilitairesSuppression = 7,
};
// The items of "&?" (M2).
enum ArticleAide : int { kMenuAideDemarche = 1, kMenuAideZoCase = 2, kMenuAideAPropos = 4 };
// The toolbar buttons (st), each the shortcut of one menu item.
enum BoutonAtelier : int {
  kBoutonOuvrirMLD = 0,
  kBoutonGenererBase = 1,
  kBoutonOuvrirMPT = 2,
  kBoutonEnregistrerMPT = 3,
  kBoutonImprimer = 4,
  kBoutonGenerique = 5,
  kBoutonMenuPrincipal = 6,
  kBoutonSpecifications = 7,
  kBoutonGeneration = 8,
  kBoutonAPropos = 9,
  kBoutonAideDemarche = 10,
};

// What a model opens: the items and buttons enabled once a model is loaded.
inline constexpr std::array<ArticleFichiers, 3> kFichiersModele = {kFichiersGenererBase, kFichiersEnregistrerMPT,
                                                                   kFichiersImprimer};
inline constexpr std::array<ArticleTraitement, 4> kTraitementModele = {
    kTraitementGenerique, kTraitementMenuPrincipal, kTraitementSpecifications, kTraitementGeneration};
inline constexpr std::array<BoutonAtelier, 7> kBoutonsModele = {
    kBoutonGenererBase,   kBoutonEnregistrerMPT, kBoutonImprimer,  kBoutonGenerique,
    kBoutonMenuPrincipal, kBoutonSpecifications, kBoutonGeneration};

struct EtatCommande {
  bool Enabled = true;
  bool Visible = true;
};

class EtatAcMaq {
 public:
  EtatAcMaq();

  ModeleTraitement modele;

  std::array<EtatCommande, 10> M0;
  std::array<EtatCommande, 6> M1;
  std::array<EtatCommande, 8> M4;
  std::array<EtatCommande, 5> M2;
  std::array<EtatCommande, 11> st;
  QString Expl;
  bool ExplVisible = false;
  // Debug "OUI": the store's lists shown on the window's surface.
  bool listesVisibles = false;

  // The tool-tip text of each toolbar button.
  static const std::array<QString, 11> kBulles;

  // Closes the preview and the generation message windows when the
  // workbench closes (set by the window).
  std::function<void()> fermeApercu;
  std::function<void()> fermeMessages;

  // Loading of the window: the settings of version 432, the model named on
  // the command line if any. False when the program must end (no model
  // found; the message has been shown).
  bool Form_Load(const QString &ligneCommande);
  bool OuvreModeleCommande(const QString &ligneCommande);
  // Opens the logical model named by CheminModele alone; false (after
  // "Fichier MPT inexistant !") when it cannot be read.
  bool OuvreModeleLogique();
  // Commands that need a model, enabled for the rest of the run.
  void ActiveCommandesModele();

  // "&Fichiers"
  void OuvrirMLD();
  void OuvrirMPT();
  void EnregistrerMPT();
  void Imprimer();
  // "&Utilitaires": the commands of the target's settings, started without
  // a shell; an empty command starts nothing.
  void Editeur();
  void Compilateur();
  void Report();
  // "&Aide Zo Case..." (hidden): the help file with winhelp.exe.
  void AideZoCase();

  // 2 when the caller must not go on (cancelled, or the save did not
  // happen), vbYes after a save, 0 otherwise.
  int DemandeSauvegarde();
  // The closing routine: false when the window must stay open.
  bool FermeAtelier();

  // Tool-tip label.
  void st_MouseMove(int bouton);
  void fond_MouseMove();
  void st_Click();
  // A click on the window's surface: with Debug "OUI" the lists appear or
  // disappear.
  void fond_Click();
};

}  // namespace zo::proto
