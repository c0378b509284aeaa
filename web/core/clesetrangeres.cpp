#include "clesetrangeres.h"

#include <QSet>

#include "texte.h"

namespace zo::web {

void RemplitTables(ListesModele &listes) {
  listes.tables.clear();
  QString precedente;
  for (int i = 0; i < listes.Liste.nombre(); ++i) {
    const QString &ligne = listes.Liste.at(i);
    const QString table = Left(ligne, 16);
    if (i == 0 || table != precedente) listes.tables << minuscules(table) + minuscules(Champ(ligne, 22, 16));
    precedente = table;
  }
}

void ClasseClesEtrangeres(ListesModele &listes) {
  RemplitTables(listes);
  QSet<QString> cles;
  for (const QString &t : listes.tables) cles.insert(Trim(Champ(t, 17, 16)));
  // A line turned "B" sorts before the "C" lines of its table, so the walk
  // goes on with the line now at the old place and none is skipped.
  int i = 0;
  while (i < listes.Liste.nombre()) {
    const QString ligne = listes.Liste.at(i);
    if (Champ(ligne, 17, 1) != QLatin1String("C") || !cles.contains(Trim(Champ(ligne, 22, 16)))) {
      ++i;
      continue;
    }
    if (listes.Liste.remplace(i, Left(ligne, 16) + QLatin1Char('B') + ligne.mid(17)) == i) ++i;
  }
}

}  // namespace zo::web
