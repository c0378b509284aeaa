/*
 * Shows the splash with its settings and gives it the code that opens the main window.
 */
#include "demarrage.h"

#include "frmweb.h"
#include "intro.h"
#include "plateforme.h"

void demarreZoWeb(const QString &ligneCommande) {
  zo::Intro::Reglages reglages;
  reglages.caption = QStringLiteral("Zo Case Web");
  reglages.tailleTwips = QSize(6585, 4770);
  reglages.bouton = QStringLiteral("Appuyez pour &continuer");
  zo::Intro::lance(reglages, [ligneCommande] {
    // OuvreFenetreWeb
    zo::SourisSablier();
    auto *fenetre = new zo::web::FrmWeb(ligneCommande.trimmed());
    // Closing the window deletes it, so no pointer to it is kept here.
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->showMaximized();
    zo::SourisNormale();
    fenetre->Activate();
  }, ligneCommande);
}
