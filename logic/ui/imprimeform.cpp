/*
 * Binds the shared print form to the logical diagram's state; the base is built before etat, so
 * attaching waits for the constructor body.
 */
#include "imprimeform.h"

namespace zo::logique {

Imprime::Imprime(ModeleMLD &modele, std::function<EtendueSchema()> etendue, QWidget *parent)
    : FormeImprime(QStringLiteral("Impression du M.L.D."), QStringLiteral("Vous voulez imprimer le M.L.D. de"), parent),
      etat(modele, std::move(etendue)) {
  attache(etat);
}

void Imprime::montre(ModeleMLD &modele, std::function<EtendueSchema()> etendue, QWidget *parent) {
  Imprime imprime(modele, std::move(etendue), parent);
  imprime.prepareEtMontre();
}

}  // namespace zo::logique
