#pragma once
// The File menu of the conceptual editor as plain data: its items by name,
// the model file in hand (where the model was loaded from or last saved,
// with that file's state then) and what each item does to the model. The
// items that need a form of their own (print, dossier, generation) or end
// the program are handed back to the window. Tests run it without a
// display, the platform answering the dialogs and questions.

#include <QString>
#include <array>

#include "cheminsmodele.h"

namespace zo::mcd {

class CanevasMCD;
class ModeleConceptuel;

// The items of "&Fichier" (M1), as the window numbers them.
enum ArticleFichier : int {
  FichierNouveau = 0,      // "&Nouveau"
  FichierOuvrir = 1,       // "&Ouvrir..."
  FichierEnregistrer = 2,  // "&Enregistrer..."
  FichierImprimer = 4,     // "&Imprimer..."
  FichierDossier = 5,      // "&Dossier..."
  FichierExporter = 7,     // "E&xporter..."
  FichierImporter = 8,     // "&Importer..."
  FichierGenererMLD = 10,  // "&Générer MLD..."
  FichierQuitter = 12,     // "&Quitter"
};
// The items that need a model: enabled once there is one.
inline constexpr std::array<ArticleFichier, 5> kArticlesModele = {FichierEnregistrer, FichierImprimer, FichierDossier,
                                                                  FichierExporter, FichierGenererMLD};

// What the window does after an item: nothing more, or the form or the end
// the item asks for.
enum class SuiteFichier { Rien, Imprimer, Dossier, GenererMLD, Quitter };

class MenuFichierMCD {
 public:
  MenuFichierMCD(ModeleConceptuel &modele, CanevasMCD &canevas);

  // Answer of the last question box (vbYes, vbNo, vbCancel, vbOK).
  int Reponse = 0;
  // The model file in hand; empty for a model never saved.
  SuiviFichier fichier;

  // One item of the menu.
  SuiteFichier M1_Click(ArticleFichier article);

  // Loads the model from `chemin` (the command line, "&Ouvrir...").
  bool ouvre(const QString &chemin);
  // Saves the model to `chemin`, after asking when another program changed
  // the file in hand since it was loaded or saved. False when nothing was
  // written.
  bool enregistre(const QString &chemin);

  // The save question; Yes runs "&Enregistrer...". True when the command may
  // go on: Yes with the model saved, or No (the model stays modified).
  bool QuestionEnregistrer();
  void MessageVuePanoramique();
  // The questions before quitting: true when the program may end.
  bool FinSession();

  // What the dialogs propose: the model's own file (else its name in the
  // folder the program started in), the export file beside it, the folder
  // the open dialogs show.
  QString fichierPropose() const;
  QString exportPropose() const;
  QString dossierModele() const;

 private:
  // Before a command that replaces the model: the panoramic view and the
  // save question. True when the command may go on.
  bool libere();
  void importe();

  ModeleConceptuel &m_;
  CanevasMCD &canevas_;
};

}  // namespace zo::mcd
