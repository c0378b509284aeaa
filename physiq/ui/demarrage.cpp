/*
 * Shows the splash, then opens either the generation form alone, when the command line holds more
 * than blanks, or the maximized main window.
 */
#include "demarrage.h"

#include "genere.h"
#include "intro.h"
#include "physiq.h"
#include "plateforme.h"
#include "texte.h"

void demarreZoPhysiq(const QString &ligneCommande) {
  zo::Intro::Reglages reglages;
  reglages.caption = QStringLiteral("Zo Case Physique");
  reglages.tailleTwips = QSize(6585, 4770);
  reglages.bouton = QStringLiteral("Appuyez pour &continuer");
  // The command line is captured by value, so the callback does not depend on the caller's string
  // still existing.
  zo::Intro::lance(reglages, [ligneCommande] {
    zo::SourisSablier();
    if (!zo::Trim(ligneCommande).isEmpty()) {
      // Started on a model: the generation dialog is the only window.
      zo::physiq::ouvreGenereSeul(ligneCommande);
      return;
    }
    // OuvreFenetrePhysique
    auto *fenetre = new zo::physiq::Physiq;
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->showMaximized();
    zo::SourisNormale();
    fenetre->Activate();
  }, ligneCommande);
}
