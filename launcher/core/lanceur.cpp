#include "lanceur.h"

#include "edition.h"
#include "profil.h"

namespace zo::lanceur {

EtatLanceur &etatLanceur() {
  static EtatLanceur etat;
  return etat;
}

const std::array<ProgrammeSuite, 8> kProgrammes = {{
    {"", ""},
    {"MCD", "zoconcept"},
    {"MLD", "zologic"},
    {"Physique", "zophysiq"},
    {"Maquette", "zomaq"},
    {"Prototype", "zoproto"},
    {"Web", "zoweb"},
    {"Preference", "zoprefer"},
}};

void LitModules() {
  EtatLanceur &e = etatLanceur();
  for (int i = 1; i <= 7; ++i) e.Programmes[i] = LitModule(QString::fromLatin1(kProgrammes[i].cle));
  e.Edition = LitEdition();
}

}  // namespace zo::lanceur
