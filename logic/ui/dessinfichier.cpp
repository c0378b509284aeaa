// The File menu of Dessin: the menu's state runs each item; the items with
// a form of their own are shown here.

#include "dessin.h"

namespace zo::logique {

void Dessin::M1_Click(int index) {
  switch (fichier.M1_Click(static_cast<ArticleFichier>(index))) {
    case SuiteFichier::Rien: break;
    case SuiteFichier::Imprimer: Imprimer(); break;
    case SuiteFichier::Dossier: DossierModele(); break;
    case SuiteFichier::GenererMCD: GenererMCD(); break;
    case SuiteFichier::Quitter: QuitteEditeurMLD(); return;
  }
  rafraichit();
}

// A program of the suite on the model: started with the model file's full
// path, or told when it cannot start; ZoLogic keeps running with its model.
bool Dessin::LanceProgramme(Programme programme) { return fichier.LanceProgramme(programme); }

}  // namespace zo::logique
