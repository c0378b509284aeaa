#include "banniere.h"

#include "lanceur.h"

namespace zo::lanceur {

const std::array<PaireBanniere, 4> kBanniere = {{
    {Atelier::Web, "Web", 48, {2190, 1200}, {2190, 1200}, true, false, {2200, 1270}, {2220, 1285}},
    {Atelier::Visual, "Visual", 48, {3000, 1200}, {3000, 1200}, false, false, {1800, 1270}, {1820, 1285}},
    {Atelier::Sgbd, "SGBD", 48, {3000, 1200}, {3000, 1200}, false, false, {1800, 1270}, {1820, 1285}},
    {Atelier::Donnees, "Modèles de Données", 27.75, {5445, 780}, {9465, 1350}, false, true, {500, 1370}, {515, 1385}},
}};

int paireDe(Atelier atelier) {
  for (int i = 0; i < 4; ++i)
    if (kBanniere[i].atelier == atelier) return i;
  return -1;
}

int chargeBanniere() {
  etatLanceur().Edition = LitEdition();
  return paireDe(atelierDe(etatLanceur().Edition));
}

}  // namespace zo::lanceur
