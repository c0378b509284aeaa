#include "demarrage.h"

#include "fenetreprovisoire.h"
#include "intro.h"
#include "plateforme.h"

void demarreZoPhysiq(const QString &ligneCommande) {
  zo::Intro::Reglages reglages;
  reglages.caption = QStringLiteral("Zo Case Physique");
  reglages.tailleTwips = QSize(6585, 4770);
  reglages.bouton = QStringLiteral("Appuyez pour &continuer");
  auto *intro = new zo::Intro(reglages, [] {
    zo::SourisSablier();
    zo::fenetreProvisoire(QStringLiteral("Zo Case Physique"));
  });
  intro->demarre(ligneCommande);
}
