#include "dossier.h"

namespace zo::mcd {

Dossier::Dossier(ModeleConceptuel &modele, QWidget *parent) : FormeDossier(parent), etat(modele) { attache(etat); }

void Dossier::montre(ModeleConceptuel &modele, QWidget *parent) {
  Dossier dossier(modele, parent);
  dossier.exec();
}

}  // namespace zo::mcd
