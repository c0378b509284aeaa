#include "etatquelcase.h"

#include "lanceur.h"

namespace zo::lanceur {

const std::array<ChoixEdition, 4> kChoixCase = {{
    {"Visual", "génération d'applications Visual Basic", Atelier::Visual},
    {"Web", "génération d'applications PHP", Atelier::Web},
    {"SGBD", "génération de scripts de bases", Atelier::Sgbd},
    {"Données", "Modèles de Données seuls", Atelier::Donnees},
}};

void EtatQuelCase::Load() {
  const Atelier a = atelierDe(etatLanceur().Edition);
  ChoixCase = 3;
  for (int i = 0; i < 4; ++i)
    if (kChoixCase[i].atelier == a) ChoixCase = i;
}

void EtatQuelCase::Command3_Click() {
  // The result is not looked at: a file that cannot be written keeps the
  // edition that the splash and the bar then read again.
  EcritEdition(QString::fromUtf8(kChoixCase[ChoixCase].valeur));
}

}  // namespace zo::lanceur
