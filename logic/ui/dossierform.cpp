/*
 * Runs the shared dossier form modally, attached to its etat only once that member exists.
 */
#include "dossierform.h"

namespace zo::logique {

Dossier::Dossier(ModeleMLD &modele, QWidget *parent) : FormeDossier(parent), etat(modele) { attache(etat); }

void Dossier::montre(ModeleMLD &modele, QWidget *parent) {
  Dossier dossier(modele, parent);
  dossier.exec();
}

}  // namespace zo::logique
