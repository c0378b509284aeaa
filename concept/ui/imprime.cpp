#include "imprime.h"

namespace zo::mcd {

Imprime::Imprime(ModeleConceptuel &modele, const QString &maxLignesBoite, QWidget *parent)
    : FormeImprime(QStringLiteral("Impression du M.C.D."), QStringLiteral("Vous voulez imprimer le M.C.D. de"), parent),
      etat(modele, maxLignesBoite) {
  attache(etat);
}

void Imprime::montre(ModeleConceptuel &modele, const QString &maxLignesBoite, QWidget *parent) {
  Imprime imprime(modele, maxLignesBoite, parent);
  imprime.prepareEtMontre();
}

}  // namespace zo::mcd
