#include "ecransvb.h"

#include "texte.h"

namespace zo::proto {

GenreEcran genreEcran(const QString &ligneSousMenu, const QString &versionCible) {
  const QString type = majuscules(Champ(ligneSousMenu, 53, 4));
  if (type == QLatin1String("GEST"))
    return Trim(Champ(ligneSousMenu, 79, 1)) == QLatin1String("X") ? GenreEcran::Grille : GenreEcran::Gestion;
  if (type == QLatin1String("REQU"))
    return versionCible == QLatin1String("300") ? GenreEcran::RequeteVB3 : GenreEcran::RequeteVB4;
  if (type == QLatin1String("EDIT")) return GenreEcran::Edition;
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
