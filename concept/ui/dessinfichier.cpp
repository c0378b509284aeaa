// The File menu of Dessin: the menu's state runs each item; the items with
// a form of their own are shown here.

#include <QCoreApplication>

#include "dessin.h"

namespace zo::mcd {

void Dessin::M1_Click(int index) {
  switch (fichier.M1_Click(static_cast<ArticleFichier>(index))) {
    case SuiteFichier::Rien: break;
    case SuiteFichier::Imprimer: Imprimer(); break;
    case SuiteFichier::Dossier: DossierModele(); break;
    case SuiteFichier::GenererMLD:
      CommandeMLD = Commande{};
      GenererMLD();
      QCoreApplication::processEvents();
      if (!CommandeMLD.estVide()) {
        SourisSablier();
        Plateforme::instance().lance(CommandeMLD);
        close();
        return;
      }
      break;
    case SuiteFichier::Quitter: FinSession(); return;
  }
  rafraichit();
}

}  // namespace zo::mcd
