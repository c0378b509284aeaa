#include "clesetrangeres.h"

#include <QSet>

#include "lignesweb.h"
#include "texte.h"

namespace zo::web {

void RemplitTables(ListesModele &listes) {
  listes.tables.clear();
  QString precedente;
  for (int i = 0; i < listes.Liste.nombre(); ++i) {
    const LigneColonneWeb ligne = LigneColonneWeb::depuisTexte(listes.Liste.at(i));
    if (i == 0 || ligne.table != precedente)
      listes.tables << LigneIdentifiant{minuscules(ligne.table), minuscules(ligne.colonne)}.texte();
    precedente = ligne.table;
  }
}

void ClasseClesEtrangeres(ListesModele &listes) {
  RemplitTables(listes);
  QSet<QString> cles;
  for (const QString &t : listes.tables) cles.insert(Trim(LigneIdentifiant::depuisTexte(t).cle));
  // A line turned "B" sorts before the "C" lines of its table, so the walk
  // goes on with the line now at the old place and none is skipped.
  int i = 0;
  while (i < listes.Liste.nombre()) {
    LigneColonneWeb ligne = LigneColonneWeb::depuisTexte(listes.Liste.at(i));
    if (ligne.classe != QLatin1Char('C') || !cles.contains(Trim(ligne.colonne))) {
      ++i;
      continue;
    }
    ligne.classe = QLatin1Char('B');
    if (listes.Liste.remplace(i, ligne.texte()) == i) ++i;
  }
}

}  // namespace zo::web
