#include "demarrage.h"

#include "fenetreprovisoire.h"
#include "intro.h"
#include "plateforme.h"

void demarreZocase(const QString &ligneCommande) {
  zo::Intro::Reglages reglages;
  reglages.caption = QStringLiteral("Zo Case");
  reglages.tailleTwips = QSize(6585, 4770);
  reglages.bouton = QStringLiteral("Appuyez pour &continuer");
  auto *intro = new zo::Intro(reglages, [] {
    zo::SourisSablier();
    zo::fenetreProvisoire(QStringLiteral("Zo Case"));
  });
  intro->demarre(ligneCommande, /*attendToujours=*/true);
}
