#include "colonnesdoubles.h"

#include <QHash>
#include <QSet>

#include "litteral.h"
#include "texte.h"

namespace zo {

namespace {

// A table as the check sees it: its first spelling and its columns by the
// key of their written name.
struct TableVue {
  QString nom;
  QList<ColonneEnDouble> colonnes;  // one entry a written name, model order
  QHash<QString, qsizetype> parCle;
};

}  // namespace

QList<ColonneEnDouble> colonnesEnDouble(const QList<FicheMLD> &fiches, const ReglesNomsColonnes &regles) {
  const auto ecrit = [&regles](const QString &nom) { return regles.forme ? Trim(regles.forme(nom)) : Trim(nom); };
  QSet<QString> ajoutees;
  for (const QString &a : regles.ajoutees) ajoutees.insert(majuscules(Trim(a)));

  QList<TableVue> tables;
  QHash<QString, qsizetype> parTable;
  for (const FicheMLD &f : fiches) {
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    if (f.type != FicheAttribut) continue;
    const QString cleTable = majuscules(ecrit(f.nomRecord));
    auto t = parTable.constFind(cleTable);
    if (t == parTable.cend()) {
      t = parTable.insert(cleTable, tables.size());
      tables.append({Trim(f.nomRecord), {}, {}});
    }
    TableVue &table = tables[*t];
    QString ecrite = ecrit(f.nomAttribut);
    if (regles.longueurColonne > 0) ecrite = Trim(Left(ecrite, regles.longueurColonne));
    const QString cle = majuscules(ecrite);
    auto c = table.parCle.constFind(cle);
    if (c == table.parCle.cend()) {
      c = table.parCle.insert(cle, table.colonnes.size());
      table.colonnes.append({table.nom, {}, 0, ajoutees.contains(cle)});
    }
    ColonneEnDouble &colonne = table.colonnes[*c];
    ++colonne.nombre;
    const QString nom = Trim(f.nomAttribut);
    if (!colonne.noms.contains(nom)) colonne.noms << nom;
  }

  QList<ColonneEnDouble> doubles;
  for (const TableVue &t : tables)
    for (const ColonneEnDouble &c : t.colonnes)
      if (c.nombre > 1 || c.ajoutee) doubles << c;
  return doubles;
}

QString messageColonnesEnDouble(const QList<ColonneEnDouble> &doubles) {
  if (doubles.isEmpty()) return {};
  QString m = utf8("Ces tables ont deux colonnes du même nom, que la base de données refuserait :");
  for (const ColonneEnDouble &c : doubles) {
    m += QStringLiteral("\n- ") + c.table + QStringLiteral(" : ") + c.noms.join(utf8(" et "));
    if (c.nombre > 1 && c.noms.size() == 1) m += QStringLiteral(" (%1 fois)").arg(c.nombre);
    if (c.ajoutee) m += utf8(" (nom de la colonne que Zo Case ajoute à chaque table)");
  }
  m += utf8("\nRenommez-les dans ZoLogic. Aucun fichier n'a été écrit.");
  return m;
}

QString verifieColonnesUniques(const QList<FicheMLD> &fiches, const ReglesNomsColonnes &regles) {
  return messageColonnesEnDouble(colonnesEnDouble(fiches, regles));
}

}  // namespace zo
