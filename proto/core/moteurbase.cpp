/*
 * Splits an index's column text into bare names, in order: "Nom" gives one name, "+A;+B" gives A
 * and B.
 */
#include "moteurbase.h"

#include "texte.h"

namespace zo::proto {

QStringList IndexDefini::listeColonnes() const {
  QStringList noms;
  for (const QString &partie : colonnes.split(QLatin1Char(';'))) {
    QString nom = Trim(partie);
    if (nom.startsWith(QLatin1Char('+'))) nom = Trim(nom.mid(1));
    noms << nom;
  }
  return noms;
}

}  // namespace zo::proto
