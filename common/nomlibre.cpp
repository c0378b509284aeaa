#include "nomlibre.h"

namespace zo {

namespace {

QString numerote(const QString &nom, int largeur, int n) {
  const QString suffixe = QLatin1Char('_') + QString::number(n);
  return nom.left(largeur - int(suffixe.size())) + suffixe;
}

// The first number from `n` whose form of `nom` is free.
int premierLibre(const QString &nom, int largeur, int n, const std::function<bool(const QString &)> &pris) {
  while (pris(numerote(nom, largeur, n))) ++n;
  return n;
}

}  // namespace

QString NomsLibres::nomLibre(const QString &nom, int largeur, const std::function<bool(const QString &)> &pris) {
  if (!pris(nom)) return nom;
  // A numbered form keeps at most `largeur` - 2 characters of the name (no
  // suffix is shorter than "_2"); a scope too narrow for a ten-digit number
  // keys by the whole name.
  const QString cle = largeur >= 12 ? nom.left(largeur - 2) : nom;
  int &suivant = suivant_[cle];
  const int n = premierLibre(nom, largeur, qMax(suivant, 2), pris);
  suivant = n + 1;
  return numerote(nom, largeur, n);
}

}  // namespace zo
