#include "demarrage.h"

#include "intro.h"
#include "maquette.h"
#include "plateforme.h"
#include "texte.h"

void demarreZoMaq(const QString &ligneCommande) {
  zo::Intro::Reglages reglages;
  reglages.caption = QStringLiteral("Zo Case Maquettage");
  reglages.tailleTwips = QSize(6600, 4785);
  reglages.bouton = QStringLiteral("Appuyez pour &continuer");
  zo::Intro::lance(reglages, [ligneCommande] {
    // OuvreFenetreMaquette
    zo::SourisSablier();
    auto *maquette = new zo::maq::Maquette(ligneCommande);
    maquette->setAttribute(Qt::WA_DeleteOnClose);
    maquette->show();
    // Started on a model: the table list at once (not for a file refused
    // as no model: the bar waits for another one).
    if (!zo::Trim(ligneCommande).isEmpty() && maquette->modeleOuvert()) maquette->TransactionsMaquette();
  }, ligneCommande);
}
