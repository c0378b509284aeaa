#include "nomlibre.h"

namespace zo {

QString nomLibre(const QString &nom, int largeur, const std::function<bool(const QString &)> &pris) {
  QString r = nom;
  for (int n = 2; pris(r); ++n) {
    const QString suffixe = QLatin1Char('_') + QString::number(n);
    r = nom.left(largeur - int(suffixe.size())) + suffixe;
  }
  return r;
}

}  // namespace zo
