/*
 * Finds names of a model that would collide once a generator writes them, and words the refusal
 * shown to the user. The duplicate checks walk the records in model order, turn a name into what
 * the generator would write, group by that result in capitals and keep the groups where several
 * meet. verifieNomsUniques chains them in a fixed order, control characters, then tables, then
 * columns, and returns the text or an empty string. Index names get the same grouping from a list
 * the caller builds. The last functions go the other way, from a written name or line back to the
 * model's spelling.
 */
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
  // Grows together with colonnes, so one position from parCle serves both lists.
  QList<QSet<QString>> entieres;     // each entry's names before the cut, upper-cased
  // Holds positions, not pointers, because the lists may move their elements when they grow.
  QHash<QString, qsizetype> parCle;
};

// A name as the generator writes it, trimmed.
QString nomEcritParGenerateur(const ReglesNomsColonnes &regles, const QString &nom) {
  // Calling an empty std::function throws, so the rule is tested first; default rules only trim.
  return regles.forme ? Trim(regles.forme(nom)) : Trim(nom);
}

// A table's name as the generator writes it, cut where it keeps no more.
QString tableEcrite(const ReglesNomsColonnes &regles, const QString &nom) {
  const QString n = nomEcritParGenerateur(regles, nom);
  // Trimmed again because the cut can leave a blank at the end: "BON LIVRAISON" cut to 4 gives
  // "BON ", which must meet "BON".
  return regles.longueurTable > 0 ? Trim(Left(n, regles.longueurTable)) : n;
}

const QString kFinRefusNoms = utf8("\nRenommez-les dans ZoLogic. Aucun fichier n'a été écrit.");

}  // namespace

QList<TablesEnDouble> tablesEnDouble(const QList<FicheMLD> &fiches, const ReglesNomsColonnes &regles) {
  // By written name: the model's tables, in model order, and their written
  // names before the cut.
  struct Groupe {
    QStringList noms;
    QSet<QString> entieres;
    QString coupe;
  };
  QList<Groupe> groupes;
  QHash<QString, qsizetype> parEcrit;
  for (const FicheMLD &f : fiches) {
    // The walk ends at the first record outside this range of kinds; a kind inside it that is
    // neither table nor column is merely skipped.
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    if (f.type != FicheRecord && f.type != FicheAttribut) continue;
    const QString nom = Trim(f.nomRecord);
    const QString coupe = tableEcrite(regles, nom);
    const QString ecrite = majuscules(coupe);
    auto g = parEcrit.constFind(ecrite);
    if (g == parEcrit.cend()) {
      g = parEcrit.insert(ecrite, groupes.size());
      groupes.append(Groupe{{}, {}, coupe});
    }
    Groupe &groupe = groupes[*g];
    // Column records carry their table's name too, so a name seen again is no clash and is kept
    // once.
    if (!groupe.noms.contains(nom)) groupe.noms << nom;
    groupe.entieres.insert(majuscules(nomEcritParGenerateur(regles, nom)));
  }
  QList<TablesEnDouble> doubles;
  for (const Groupe &g : std::as_const(groupes)) {
    if (g.noms.size() < 2) continue;
    // Names written differently in whole that meet once cut.
    const bool coupees = g.entieres.size() > 1;
    // With longueurTable at 8, CLIENTS_A and CLIENTS_B share the key CLIENTS_ but leave two whole
    // names, so 8 and CLIENTS_ are reported. Séjour and Sejour under a forme that folds accents
    // leave one whole name, so 0 and an empty name.
    doubles << TablesEnDouble{g.noms, coupees ? regles.longueurTable : 0, coupees ? g.coupe : QString()};
  }
  return doubles;
}

QList<ColonneEnDouble> colonnesEnDouble(const QList<FicheMLD> &fiches, const ReglesNomsColonnes &regles) {
  const auto ecrit = [&regles](const QString &nom) { return nomEcritParGenerateur(regles, nom); };
  QSet<QString> ajoutees;
  // These names pass through neither forme nor the cut, so the caller gives them as the script
  // holds them.
  for (const QString &a : regles.ajoutees) ajoutees.insert(majuscules(Trim(a)));

  QList<TableVue> tables;
  QHash<QString, qsizetype> parTable;
  for (const FicheMLD &f : fiches) {
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    if (f.type != FicheAttribut) continue;
    // Records join a table by its written name, so two model tables written alike share one
    // TableVue; verifieNomsUniques takes such tables out beforehand.
    const QString cleTable = majuscules(tableEcrite(regles, f.nomRecord));
    auto t = parTable.constFind(cleTable);
    if (t == parTable.cend()) {
      t = parTable.insert(cleTable, tables.size());
      tables.append({Trim(f.nomRecord), {}, {}, {}});
    }
    TableVue &table = tables[*t];
    // The order counts: forme, then colonne on its result, then the cut. With no forme and a
    // colonne that turns "_" into a blank, COD_CLI and "COD CLI" meet here.
    const QString entiere = regles.colonne ? Trim(regles.colonne(ecrit(f.nomAttribut))) : ecrit(f.nomAttribut);
    const QString ecrite = regles.longueurColonne > 0 ? Trim(Left(entiere, regles.longueurColonne)) : entiere;
    const QString cle = majuscules(ecrite);
    auto c = table.parCle.constFind(cle);
    if (c == table.parCle.cend()) {
      c = table.parCle.insert(cle, table.colonnes.size());
      ColonneEnDouble colonne;
      colonne.table = table.nom;
      colonne.ajoutee = ajoutees.contains(cle);
      table.colonnes.append(colonne);
      table.entieres.append(QSet<QString>());
    }
    ColonneEnDouble &colonne = table.colonnes[*c];
    ++colonne.nombre;
    // Names written differently in whole that meet once cut.
    QSet<QString> &entieres = table.entieres[*c];
    entieres.insert(majuscules(entiere));
    // Without a length the key is the whole name in capitals, so the set stays at one and no cut
    // is reported. The second distinct whole name sets coupe; later ones leave it alone.
    if (entieres.size() > 1 && colonne.coupe.isEmpty()) {
      colonne.longueurCoupe = regles.longueurColonne;
      colonne.coupe = ecrite;
    }
    const QString nom = Trim(f.nomAttribut);
    // nombre counts records while noms keeps distinct spellings: CODE given twice yields 2 and one
    // name.
    if (!colonne.noms.contains(nom)) colonne.noms << nom;
  }

  // A column the generator adds clashes with a single model column, so ajoutee is enough even when
  // nombre is 1.
  QList<ColonneEnDouble> doubles;
  for (const TableVue &t : tables)
    for (const ColonneEnDouble &c : t.colonnes)
      if (c.nombre > 1 || c.ajoutee) doubles << c;
  return doubles;
}

namespace {

QString sectionTablesEnDouble(const QList<TablesEnDouble> &doubles) {
  QString m = utf8("Ces tables porteraient le même nom une fois écrites, et seraient confondues en une seule :");
  for (const TablesEnDouble &t : doubles) {
    m += QStringLiteral("\n- ") + t.noms.join(utf8(" et "));
    if (!t.coupe.isEmpty())
      m += utf8(" (écrites %1 une fois coupées à %2 caractères)").arg(t.coupe, QString::number(t.longueurCoupe));
  }
  return m;
}

QString sectionColonnesEnDouble(const QList<ColonneEnDouble> &doubles) {
  QString m = utf8("Ces tables ont deux colonnes du même nom, que la base de données refuserait :");
  for (const ColonneEnDouble &c : doubles) {
    m += QStringLiteral("\n- ") + c.table + QStringLiteral(" : ") + c.noms.join(utf8(" et "));
    // Several spellings already show the clash by themselves; the count is for one spelling
    // repeated.
    if (c.nombre > 1 && c.noms.size() == 1) m += QStringLiteral(" (%1 fois)").arg(c.nombre);
    if (!c.coupe.isEmpty())
      m += utf8(" (écrits %1 une fois coupés à %2 caractères)").arg(c.coupe, QString::number(c.longueurCoupe));
    if (c.ajoutee) m += utf8(" (nom de la colonne que Zo Case ajoute à chaque table)");
  }
  return m;
}

// The tables (trimmed names, model order) whose name, or a column's name,
// holds NUL, CR or LF.
QStringList tablesAuxNomsIllisibles(const QList<FicheMLD> &fiches) {
  const auto illisible = [](const QString &nom) {
    return nom.contains(QChar(0)) || nom.contains(QLatin1Char('\r')) || nom.contains(QLatin1Char('\n'));
  };
  QStringList tables;
  QSet<QString> vues;
  for (const FicheMLD &f : fiches) {
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    if (f.type != FicheRecord && f.type != FicheAttribut) continue;
    const QString table = Trim(f.nomRecord);
    // A table is listed once however many of its names are bad, at the record where the first is
    // met.
    if ((illisible(table) || (f.type == FicheAttribut && illisible(f.nomAttribut))) && !vues.contains(table)) {
      vues.insert(table);
      tables << table;
    }
  }
  return tables;
}

// A name shown in a message, its control characters named.
QString nomMontre(QString nom) {
  return nom.replace(QChar(0), QStringLiteral("<NUL>"))
      .replace(QLatin1Char('\r'), QStringLiteral("<CR>"))
      .replace(QLatin1Char('\n'), QStringLiteral("<LF>"));
}

QString sectionNomsIllisibles(const QStringList &tables) {
  QString m = utf8("Ces tables ont un nom, ou un nom de colonne, qui contient un caractère de contrôle "
                   "(NUL, retour chariot ou saut de ligne) ; seul un fichier endommagé peut en contenir :");
  for (const QString &t : tables) m += QStringLiteral("\n- ") + nomMontre(t);
  return m;
}

}  // namespace

QString verifieNomsUniques(const QList<FicheMLD> &fiches, const ReglesNomsColonnes &regles) {
  // A name holding a control character would cut a file name or a script
  // line: such a model is refused before anything else is checked.
  if (const QStringList illisibles = tablesAuxNomsIllisibles(fiches); !illisibles.isEmpty())
    return sectionNomsIllisibles(illisibles) + kFinRefusNoms;
  const QList<TablesEnDouble> tables = tablesEnDouble(fiches, regles);
  // The columns of tables written alike would meet only because the tables
  // do: the other tables' columns are checked.
  QSet<QString> confondues;
  // The names of a group share one written name, so the first is enough to exclude them all.
  for (const TablesEnDouble &t : tables) confondues.insert(majuscules(tableEcrite(regles, t.noms.first())));
  QList<FicheMLD> autres;
  if (confondues.isEmpty()) {
    autres = fiches;
  } else {
    // Only the merged tables' column records are dropped. Other kinds stay, so the walk in
    // colonnesEnDouble still stops at the same record as on the full model.
    for (const FicheMLD &f : fiches)
      if (f.type != FicheAttribut || !confondues.contains(majuscules(tableEcrite(regles, f.nomRecord))))
        autres << f;
  }
  const QList<ColonneEnDouble> colonnes = colonnesEnDouble(autres, regles);

  QStringList sections;
  if (!tables.isEmpty()) sections << sectionTablesEnDouble(tables);
  if (!colonnes.isEmpty()) sections << sectionColonnesEnDouble(colonnes);
  if (sections.isEmpty()) return {};
  return sections.join(QLatin1Char('\n')) + kFinRefusNoms;
}

const QString &finRefusNoms() { return kFinRefusNoms; }

QList<IndexEnDouble> indexEnDouble(const QList<IndexNomme> &index) {
  QList<IndexEnDouble> groupes;
  QHash<QPair<QString, QString>, qsizetype> parNom;
  for (const IndexNomme &x : index) {
    // The scope is part of the key: IDX1 in CLIENT and idx1 in Client meet, while IDX1 in two
    // different tables does not. An empty scope puts all names together.
    const QPair<QString, QString> cle{majuscules(x.portee), majuscules(x.nom)};
    auto g = parNom.constFind(cle);
    if (g == parNom.cend()) {
      g = parNom.insert(cle, groupes.size());
      groupes.append({x.portee, x.nom, {}});
    }
    // Not filtered for repeats, since the size test below counts indexes, even two that the model
    // calls alike.
    groupes[*g].quoi << x.quoi;
  }
  QList<IndexEnDouble> doubles;
  for (const IndexEnDouble &g : std::as_const(groupes))
    if (g.quoi.size() > 1) doubles << g;
  return doubles;
}

NomsDuModele::NomsDuModele(const QList<FicheMLD> &fiches, std::function<QString(const QString &)> forme)
    : forme_(std::move(forme)) {
  for (const FicheMLD &f : fiches) {
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    if (f.type != FicheRecord && f.type != FicheAttribut) continue;
    const QString table = cle(f.nomRecord);
    // insert replaces an earlier value, so when several spellings share a key the last record
    // gives the one shown.
    tables_.insert(table, Trim(f.nomRecord));
    // U+FFFF, which is no Unicode character, parts the two keys: without it, table AB with column
    // C and table A with column BC would share an entry.
    if (f.type == FicheAttribut) colonnes_.insert(table + QChar(0xFFFF) + cle(f.nomAttribut), Trim(f.nomAttribut));
  }
}

QString NomsDuModele::cle(const QString &nom) const {
  return majuscules(forme_ ? Trim(forme_(Trim(nom))) : Trim(nom));
}

QString NomsDuModele::descriptionCle(const IndexCle &index) const {
  IndexCle x = index;
  // The index already holds written names, so forme is not applied again here, unlike in cle.
  const QString table = majuscules(Trim(index.table));
  x.table = tables_.value(table, index.table);
  // Searches with the key taken from the written table name, not with x.table, which now has the
  // model's spelling. A column not found keeps its name.
  for (QString &c : x.colonnes) c = colonnes_.value(table + QChar(0xFFFF) + majuscules(Trim(c)), c);
  return descriptionIndexCle(x);
}

QStringList descriptionsIndexModele(const QList<FicheMLD> &fiches, const QStringList &lignes,
                                    const std::function<QString(const FicheMLD &)> &ligne) {
  // Each line's records, in model order, taken one by one.
  QHash<QString, QList<qsizetype>> parLigne;
  for (qsizetype k = 0; k < fiches.size(); ++k) {
    const FicheMLD &f = fiches[k];
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    // The text is the key, so ligne must build exactly what lignes holds.
    if (f.type == FicheIndex) parLigne[ligne(f)].append(k);
  }
  QStringList descriptions;
  for (const QString &l : lignes) {
    // A reference to the stored list, because takeFirst must shorten it: if records 7 and 9 make
    // one same line, its first occurrence takes 7 and its second 9.
    QList<qsizetype> &faites = parLigne[l];
    if (faites.isEmpty()) {
      // No record is left for this line, so the names are read back from its own text.
      const LigneIndex x = LigneIndex::depuisTexte(l);
      descriptions << descriptionIndexModele(x.nom, x.table);
      continue;
    }
    const FicheMLD &f = fiches[faites.takeFirst()];
    descriptions << descriptionIndexModele(f.nomIndex, f.nomRecord);
  }
  return descriptions;
}

}  // namespace zo
