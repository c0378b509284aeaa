#include "ligneliste.h"

#include "texte.h"

namespace zo {

LigneListe LigneListe::depuisTexte(const QString &ligne) {
  return {Champ(ligne, 1, 50), static_cast<int>(Val(Mid(ligne, 52)))};
}

QString LigneListe::texte() const { return aLargeur(nom, 50) + QLatin1Char(' ') + QString::number(numero); }

}  // namespace zo
