#include "demarrage.h"

#include "canevasmcd.h"
#include "chronometre.h"
#include "dessin.h"
#include "etapesintro.h"
#include "intro.h"
#include "plateforme.h"

namespace zo::mcd {

DemarrageDessin etapesIntro(const QString &ligneCommande) {
  DemarrageDessin d;
  static_cast<EtapesIntro &>(d) = zo::etapesDemarrage(ligneCommande);
  d.maxObjets = MaxObjets(versionSysteme());
  return d;
}

Dessin *DemarrageEditeur(const DemarrageDessin &demarrage) { return ouvreFenetreEditeur<Dessin>(demarrage); }

}  // namespace zo::mcd

void demarreZoConcept(const QString &ligneCommande) {
  zo::Intro::Reglages reglages;
  reglages.caption = QStringLiteral("Zo Case Conception");
  reglages.tailleTwips = QSize(6585, 4770);
  reglages.bouton = QStringLiteral("Appuyez pour &continuer");
  const zo::mcd::DemarrageDessin demarrage = zo::mcd::etapesIntro(ligneCommande);
  zo::Intro::lance(
      reglages,
      [demarrage] {
        zo::mcd::Dessin *fenetre = zo::mcd::DemarrageEditeur(demarrage);
        if (zo::mcd::chronometreDemande()) zo::mcd::lanceChronometre(fenetre);
      },
      ligneCommande);
}
