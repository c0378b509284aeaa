/*
 * Keeps the first table given for each column name; adding, finding and removing all go through
 * cle(), so they agree on what counts as the same name.
 */
#include "tablesreferencees.h"

#include "texte.h"

namespace zo {

QString TablesReferencees::cle(const QString &colonne) const {
  switch (comparaison_) {
    case Comparaison::Exacte: return RTrim(colonne);
    case Comparaison::SansCasse: return majuscules(Trim(colonne));
  }
  return colonne;
}

void TablesReferencees::ajoute(const QString &table, const QString &colonne) {
  const QString c = cle(colonne);
  if (!tables_.contains(c)) tables_.insert(c, table);
}

}  // namespace zo
