#include "demarrage.h"

#include "fenetreprovisoire.h"
#include "intro.h"
#include "plateforme.h"

void demarreZoLogic(const QString &ligneCommande) {
  zo::Intro::Reglages reglages;
  reglages.caption = QStringLiteral("Zo Case Logique");
  reglages.tailleTwips = QSize(6570, 4800);
  reglages.bouton = QStringLiteral("Appuyez pour &continuer");
  auto *intro = new zo::Intro(reglages, [] {
    zo::SourisSablier();
    zo::fenetreProvisoire(QStringLiteral("Zo Case Logique"));
  });
  intro->demarre(ligneCommande);
}
