#include "travailpatience.h"

#include <cmath>

#include "plateforme.h"

namespace zo {

float facteurZoom(int niveau, float echelle) {
  switch (niveau) {
    case 0: return 2.0f;
    case 1: return 1.0f;
    case 2: return 5.0f / 6.0f;
    case 3: return 25.0f / 36.0f;
    default: return echelle;
  }
}

double fois(double valeur, float coef) { return static_cast<double>(static_cast<float>(valeur) * coef); }

std::optional<double> tailleChangee(double taille, float pas) {
  const double nouvelle = static_cast<double>(static_cast<float>(taille) + pas);
  if (!std::isfinite(nouvelle) || nouvelle <= 0 || nouvelle > 2048) return std::nullopt;
  return nouvelle;
}

void signaleDepassement() {
  MsgBox(QStringLiteral("Dépassement de capacité"), vbExclamation, QStringLiteral("Incident"));
}

}  // namespace zo
