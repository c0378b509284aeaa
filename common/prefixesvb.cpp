/*
 * Applies the defaults to the four screen prefixes and looks for two that coincide, comparing them
 * as they will be used rather than as stored.
 */
#include "prefixesvb.h"

#include "texte.h"

namespace zo {

const QStringList kClesRacines = {QStringLiteral("Racine1"), QStringLiteral("Racine2"), QStringLiteral("Racine3"),
                                  QStringLiteral("Racine4")};
const QStringList kRacinesParDefaut = {QStringLiteral("G"), QStringLiteral("R"), QStringLiteral("S"),
                                       QStringLiteral("E")};

QString racineLue(int k, const QString &valeur) {
  if (Trim(valeur).isEmpty()) return kRacinesParDefaut.value(k);
  return valeur.left(1);
}

QString refusRacines(const QString &section, const QStringList &racines) {
  const QString ou = QStringLiteral(" de la section [%1] de zoc.ini").arg(section);
  QStringList lues;
  // A list shorter than the keys reads as empty values, hence defaults. Values "", "g", "", ""
  // become G, g, S, E, and Racine1 is then refused against Racine2.
  for (int i = 0; i < int(kClesRacines.size()); ++i) lues << racineLue(i, racines.value(i));
  // Each pair is compared once, and only the first clash is reported.
  for (qsizetype i = 0; i < lues.size(); ++i)
    for (qsizetype j = i + 1; j < lues.size(); ++j)
      if (majuscules(Trim(lues[i])) == majuscules(Trim(lues[j])))
        return QStringLiteral("Les préfixes d'écran %1 et %2%3 sont égaux (%4).\n"
                              "Deux écrans générés auraient le même fichier.")
            .arg(kClesRacines[i], kClesRacines[j], ou, Trim(lues[i]));
  return {};
}

}  // namespace zo
