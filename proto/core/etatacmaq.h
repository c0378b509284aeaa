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
