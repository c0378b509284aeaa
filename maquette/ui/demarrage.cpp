#include "demarrage.h"

#include "fenetreprovisoire.h"
#include "intro.h"
#include "plateforme.h"

void demarreZoMaq(const QString &ligneCommande) {
  zo::Intro::Reglages reglages;
  reglages.caption = QStringLiteral("Zo Case Maquettage");
  reglages.tailleTwips = QSize(6600, 4785);
  reglages.bouton = QStringLiteral("Appuyez pour &continuer");
  auto *intro = new zo::Intro(reglages, [] {
    zo::SourisSablier();
    zo::fenetreProvisoire(QStringLiteral("Zo Case Maquettage"));
  });
  intro->demarre(ligneCommande);
}
