#include "ecrivainmysql.h"

#include "ecrivainsql.h"
#include "mysql.h"
#include "texte.h"

namespace zo::physiq {

namespace {

const QString kSeparateurMySql = QStringLiteral("# ") + QString(55, QLatin1Char('='));

// A name in its 16-character field: quoted names keep the field's width
// when they fit in it.
QString champ(const QString &nom16) { return champMySql(majuscules(nom16)); }

QString nom(const QString &n) { return identifiantMySql(majuscules(Trim(n))); }

// "A asc, B asc" with the names MariaDB accepts, blank slots skipped.
QString colonnesAscMySql(const QStringList &colonnes) {
  QStringList c;
  for (const QString &n : colonnes)
    if (!Trim(n).isEmpty()) c << nom(n) + QStringLiteral(" asc");
  return c.join(QStringLiteral(", "));
}

// One index statement and what it leaves on the server (names as written,
// unquoted).
struct InstructionIndex {
  IndexMySql index;
  QString texte;
};

// Names as the script writes them, unquoted.
QString nomEcrit(const QString &n) { return majuscules(Trim(n)); }
QStringList nomsEcrits(const QStringList &colonnes) {
  QStringList c;
  for (const QString &n : colonnes)
    if (!Trim(n).isEmpty()) c << nomEcrit(n);
  return c;
}

// The key and foreign-key indexes of the tables, then the model's own
// indexes (an index without any column would be refused: it is left out).
struct IndexScript {
  QList<InstructionIndex> cles, additionnels;
};

// What the script leaves on the server, to be measured before a line is
// written.
SchemaMySql schemaScript(ContexteSchema &ctx, bool tables, const IndexScript &s) {
  SchemaMySql schema;
  schema.tablesCreees = tables;
  for (const TableSchema &t : ctx.tables()) {
    TableMySql table{nomEcrit(t.nom), {}};
    for (const ColonneSchema &c : t.colonnes)
      table.colonnes.append({nomEcrit(c.nom), typeColonneMySql(c.format, c.longueur), c.estCle()});
    schema.tables.append(table);
  }
  for (const auto *liste : {&s.cles, &s.additionnels})
    for (const InstructionIndex &i : *liste) schema.index.append(i.index);
  return schema;
}

IndexScript indexScript(ContexteSchema &ctx) {
  IndexScript s;
  for (const IndexCle &x : indexDesCles(ctx.tables())) {
    const QString t = majuscules(x.table);
    const bool primaire = x.classe == QLatin1Char('A');
    const QString nomIndex = majuscules(nomIndexCle(x));
    s.cles.append({{t, nomIndex, nomsEcrits(x.colonnes), descriptionIndexCle(x)}, (primaire ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE        INDEX ")) +
                        identifiantMySql(nomIndex) + QStringLiteral(" ON ") + identifiantMySql(t) + QLatin1Char('(') +
                        colonnesAscMySql(x.colonnes) + QStringLiteral(");")});
  }
  ctx.LitIndexSchema();
  for (const QString &ligne : ctx.cles.lignes()) {
    const IndexSchema x = IndexSchema::depuisTexte(ligne);
    const QString colonnes = colonnesAscMySql(x.colonnes);
    if (colonnes.isEmpty()) continue;
    s.additionnels.append({{nomEcrit(x.table), nomEcrit(x.nom), nomsEcrits(x.colonnes), descriptionIndexModele(x.nom, x.table)},
                         (x.unique ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE        INDEX ")) +
                             nom(x.nom) + QStringLiteral(" on ") + nom(x.table) + QLatin1Char('(') + colonnes +
                             QStringLiteral(");")});
  }
  return s;
}

}  // namespace

void EcrivainMySql::ecrit(ContexteSchema &ctx) const {
  const bool base = ctx.demande(OptionSchema::CreationBase), tables = ctx.demande(OptionSchema::Tables),
             index = ctx.demande(OptionSchema::Index), suppressions = ctx.demande(OptionSchema::Suppressions);
  const QString b = identifiantMySql(Trim(ctx.NomBaseSchema));
  ctx.ecrit(QString::fromUtf8("# Script MySQL généré par Zo Case Physique"));
  ctx.ecrit(jeuCaracteresMySql());
  if (base) {
    ctx.ecrit(QStringLiteral(" "));
    ctx.ecrit(creationBaseMySql(b));
    ctx.ecrit(QStringLiteral(" "));
  }
  ctx.ecrit(QStringLiteral("USE ") + b + QLatin1Char(';'));
  ctx.ecrit(QStringLiteral(" "));
  ctx.LitColonnesSchema();
  // The tables and indexes are measured first: a table or a key past what
  // the server takes would stop the script partway, so nothing is written.
  IndexScript lesIndex;
  if (index) lesIndex = indexScript(ctx);
  if (const QString refus = refusSchemaMySql(schemaScript(ctx, tables, lesIndex)); !refus.isEmpty())
    throw EchecEcrivain{refus};

  if (tables || suppressions) {
    SectionTables s;
    s.separateur = kSeparateurMySql;
    s.suppression = [](const QString &t) {
      return QStringLiteral("DROP TABLE IF EXISTS ") + identifiantMySql(t) + QLatin1Char(';');
    };
    s.ouverture = [](const QString &t16) { return QStringList{QStringLiteral("CREATE TABLE ") + champ(t16), QStringLiteral("(")}; };
    s.colonne = [](const ColonneSchema &c) {
      return QStringLiteral("     ") + champ(c.nom) + typeMySql(c.format, c.longueur) + (c.estCle() ? QStringLiteral("  not null") : QString());
    };
    s.fermeture = {fermetureTableMySql(), QStringLiteral(" ")};
    ecritSectionTables(ctx, s, suppressions, tables);
  }

  if (index) {
    for (const InstructionIndex &i : lesIndex.cles) {
      ctx.ecrit(kSeparateurMySql);
      ctx.ecrit(i.texte);
      ctx.ecrit(QStringLiteral(" "));
    }
    ctx.ecrit(QStringLiteral("# ================== Index additionnels ================="));
    for (const InstructionIndex &i : lesIndex.additionnels) {
      ctx.ecrit(i.texte);
      ctx.ecrit(QStringLiteral(" "));
    }
    ctx.ecrit(kSeparateurMySql);
  }

  if (suppressions && !base && !tables && !index) ctx.ecrit(QStringLiteral("DROP DATABASE ") + b + QLatin1Char(';'));
}

}  // namespace zo::physiq
