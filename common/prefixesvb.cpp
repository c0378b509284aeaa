#include "prefixesvb.h"

#include "texte.h"

namespace zo {

const QStringList kClesRacines = {QStringLiteral("Racine1"), QStringLiteral("Racine2"), QStringLiteral("Racine3"),
                                  QStringLiteral("Racine4")};

QString refusRacines(const QString &section, const QStringList &racines) {
  const QString ou = QStringLiteral(" de la section [%1] de zoc.ini").arg(section);
  for (qsizetype i = 0; i < kClesRacines.size(); ++i)
    if (Trim(racines.value(i)).isEmpty())
      return QStringLiteral("Le préfixe d'écran %1%2 est vide.\nChaque préfixe doit être un caractère non blanc.")
          .arg(kClesRacines[i], ou);
  for (qsizetype i = 0; i < kClesRacines.size(); ++i)
    for (qsizetype j = i + 1; j < kClesRacines.size(); ++j)
      if (majuscules(Trim(racines.value(i))) == majuscules(Trim(racines.value(j))))
        return QStringLiteral("Les préfixes d'écran %1 et %2%3 sont égaux (%4).\n"
                              "Deux écrans générés auraient le même fichier.")
            .arg(kClesRacines[i], kClesRacines[j], ou, Trim(racines.value(i)));
  return {};
}

}  // namespace zo
