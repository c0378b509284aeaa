/*
 * Stores the edition word through the module settings and maps it to a workshop; outer blanks and
 * letter case do not matter to the mapping, and an empty text gives Donnees.
 */
#include "edition.h"

#include "profil.h"
#include "texte.h"

namespace zo {

QString LitEdition() { return LitModule(QStringLiteral("Genere")); }

bool EcritEdition(const QString &valeur) { return EcritModule(QStringLiteral("Genere"), Trim(valeur)); }

Atelier atelierDe(const QString &edition) {
  const QString e = majuscules(Trim(edition));
  if (e == QLatin1String("WEB")) return Atelier::Web;
  if (e == QLatin1String("VISUAL")) return Atelier::Visual;
  if (e == QLatin1String("SGBD")) return Atelier::Sgbd;
  if (e == QLatin1String("ALL")) return Atelier::Tout;
  return Atelier::Donnees;
}

}  // namespace zo
