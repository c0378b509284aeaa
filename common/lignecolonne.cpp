#include "lignecolonne.h"

#include "texte.h"

namespace zo {

ColonneSchema ColonneSchema::depuisLigne(const QString &ligne) {
  ColonneSchema c;
  c.table = Champ(ligne, 1, 16);
  c.classe = ligne.size() >= 17 ? ligne.at(16) : QLatin1Char(' ');
  c.numero = Mid(ligne, 18, 4);
  c.nom = Champ(ligne, 22, 16);
  c.format = Champ(ligne, 38, 4);
  c.description = Champ(ligne, 42, 50);
  c.marques = Champ(ligne, 92, 2);
  c.longueur = Trim(Mid(ligne, 94, 3));
  return c;
}

IndexSchema IndexSchema::depuisLigne(const QString &ligne) {
  IndexSchema x;
  x.table = Trim(Mid(ligne, 1, 16));
  x.nom = Trim(Mid(ligne, 17, 16));
  for (int i = 0; i < 7; ++i) {
    const QString c = Trim(Mid(ligne, 33 + 16 * i, 16));
    if (i == 0 || !c.isEmpty()) x.colonnes << c;
  }
  x.unique = Mid(ligne, 145, 1) == QLatin1String("1");
  return x;
}

QList<TableSchema> tablesSchema(const ListeTriee &liste) {
  QList<TableSchema> tables;
  for (const QString &ligne : liste.lignes()) {
    ColonneSchema c = ColonneSchema::depuisLigne(ligne);
    // Lines sort without regard to case, so one table's lines are
    // consecutive even when its name differs in case from line to line.
    if (tables.isEmpty() || !egalSansCasse(tables.last().nom, c.table)) tables.append({c.table, {}});
    tables.last().colonnes.append(std::move(c));
  }
  return tables;
}

QList<IndexCle> indexDesCles(const ListeTriee &liste, const std::function<bool(const ColonneSchema &)> &etrangere) {
  return indexDesCles(tablesSchema(liste), etrangere);
}

QList<IndexCle> indexDesCles(const QList<TableSchema> &tables,
                             const std::function<bool(const ColonneSchema &)> &etrangere) {
  QList<IndexCle> index;
  for (const TableSchema &t : tables) {
    int numero = 0;
    int indexCle = -1;
    for (const ColonneSchema &c : t.colonnes) {
      if (c.classe == QLatin1Char('A')) {
        if (indexCle < 0) {
          indexCle = static_cast<int>(index.size());
          index.append({Trim(t.nom), c.classe, 0, {}});
        }
        index[indexCle].colonnes << Trim(c.nom);
      } else if (etrangere ? etrangere(c) : c.classe == QLatin1Char('B')) {
        index.append({Trim(t.nom), c.classe, ++numero, {Trim(c.nom)}});
      }
    }
  }
  return index;
}

}  // namespace zo
