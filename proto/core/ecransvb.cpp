#include "ecransvb.h"

#include "texte.h"

namespace zo::proto {

GenreEcran genreEcran(const QString &ligneSousMenu, const QString &versionCible) {
  const FicheTransaction t = LigneSousMenu::depuisTexte(ligneSousMenu).transaction;
  if (t.estGestion()) return t.multiLignes ? GenreEcran::Grille : GenreEcran::Gestion;
  if (t.estRequete()) return versionCible == QLatin1String("300") ? GenreEcran::RequeteVB3 : GenreEcran::RequeteVB4;
  if (t.estEdition()) return GenreEcran::Edition;
  return GenreEcran::Specif;
}

const std::array<EcrivainEcran, kNombreGenresEcran> &ecrivainsEcrans() {
  static const std::array<EcrivainEcran, kNombreGenresEcran> table = {
      GenereFeuilleGestion, GenereFeuilleGrille,  GenereFeuilleRequeteVB3,
      GenereFeuilleRequeteVB4, GenereFeuilleEdition, GenereFeuilleSpecif,
  };
  return table;
}

}  // namespace zo::proto
