#pragma once
// The File menu of the logical editor as plain data: its items by name, the
// model file in hand (the store's FichierModele) and what each item does to
// the model, with the questions asked before work could be lost and the
// starts of the suite's programs. The items that need a form of their own
// (print, dossier, conceptual generation) or end the program are handed
// back to the window. Tests run it without a display.

#include <QString>

#include "etatdessinmld.h"

namespace zo::logique {

class CanevasMLD;

// The items of "&Fichier" (M1), as the window numbers them.
enum ArticleFichier : int {
  FichierNouveau = 0,          // "&Nouveau"
  FichierOuvrir = 1,           // "&Ouvrir..."
  FichierEnregistrer = 2,      // "&Enregistrer..."
  FichierImprimer = 4,         // "&Imprimer..."
  FichierDossier = 5,          // "&Dossier..."
  FichierExporter = 7,         // "E&xporter..."
  FichierImporter = 8,         // "&Importer..."
  FichierGenererMCD = 10,      // "&Générer MCD..."
  FichierGenererScript = 11,   // "Générer &Script..."
  FichierQuitter = 13,         // "&Quitter"
};

// What the window does after an item: nothing more, or the form or the end
// the item asks for.
enum class SuiteFichier { Rien, Imprimer, Dossier, GenererMCD, Quitter };

class MenuFichierMLD {
 public:
  MenuFichierMLD(ModeleMLD &modele, EtatDessin &etat, CanevasMLD &canevas);

  // One item of the menu.
  SuiteFichier M1_Click(ArticleFichier article);

  // Loads the model from `chemin` (the command line, "&Ouvrir...").
  bool ouvre(const QString &chemin);
  // Saves the model to `chemin`, after asking when another program changed
  // the file in hand since it was loaded or saved. False when nothing was
  // written.
  bool enregistre(const QString &chemin);

  // The save question; Yes runs "&Enregistrer...". The answer in
  // etat.Reponse; true when the command may go on (saved, or No: the model
  // stays marked modified).
  bool QuestionEnregistrer();
  void MessageVuePanoramique();
  // The question asked before a command could lose work: the panoramic
  // warning, then the save question for a modified model. True when the
  // command may go on.
  bool QuestionGardee();
  // The questions before quitting: true when the program may end.
  bool QuitteEditeurMLD();
  // Starts a program of the suite on the model, after the guarded save
  // question; true when it started.
  bool LanceProgramme(Programme programme);

  // What the dialogs propose: the model's own file (else its name in the
  // folder the program started in), the export file beside it, the folder
  // the open dialogs show.
  QString fichierPropose() const;
  QString exportPropose() const;
  QString dossierModele() const;

 private:
  void nouveauModele();
  void importe();

  ModeleMLD &m_;
  EtatDessin &etat_;
  CanevasMLD &canevas_;
};

}  // namespace zo::logique
