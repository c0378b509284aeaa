#include "demarrage.h"

#include "cadre.h"
#include "chronometre.h"
#include "dessin.h"
#include "etapesintro.h"
#include "intro.h"

namespace zo::logique {

Dessin *DemarrageEditeur(const EtapesIntro &demarrage) { return ouvreFenetreEditeur<Dessin>(demarrage); }

}  // namespace zo::logique

void demarreZoLogic(const QString &ligneCommande) {
  zo::Intro::Reglages reglages;
  reglages.caption = QStringLiteral("Zo Case Logique");
  reglages.tailleTwips = QSize(6570, 4800);
  reglages.bouton = QStringLiteral("Appuyez pour &continuer");
  // The splash's steps: the session id, the help file; NomModele starts
  // as "Sans_Nom" with the store.
  const zo::EtapesIntro demarrage = zo::etapesDemarrage(ligneCommande);
  zo::Intro::lance(
      reglages,
      [demarrage] {
        zo::logique::Dessin *fenetre = zo::logique::DemarrageEditeur(demarrage);
        if (zo::logique::chronometreDemande()) zo::logique::lanceChronometre(fenetre);
      },
      ligneCommande);
}
