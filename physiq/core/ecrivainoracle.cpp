#include "ecrivainoracle.h"

#include "ecrivainsql.h"
#include "texte.h"

namespace zo::physiq {

namespace {

const QString kSeparateur = QStringLiteral("rem ") + QString(55, QLatin1Char('='));

const TableTypes &typesOracle() {
  static const TableTypes t = {
      {QStringLiteral("Char"), QStringLiteral("CHAR({L})")}, {QStringLiteral("Num "), QStringLiteral("NUMBER({L})")},
      {QStringLiteral("Bool"), QStringLiteral("NUMBER(1)")}, {QStringLiteral("Int "), QStringLiteral("SMALLINT")},
      {QStringLiteral("Long"), QStringLiteral("INTEGER")},   {QStringLiteral("Real"), QStringLiteral("FLOAT")},
      {QStringLiteral("Dbl "), QStringLiteral("FLOAT")},     {QStringLiteral("Date"), QStringLiteral("DATE")}};
  return t;
}

}  // namespace

void EcrivainOracle::ecrit(ContexteSchema &ctx) const {
  const bool tables = ctx.Coche(1), index = ctx.Coche(2), suppressions = ctx.Coche(3);
  ctx.ecrit(QString::fromUtf8("rem Script Oracle généré par Zo Case Physique"));
  ctx.LitColonnesSchema();

  if (tables || suppressions) {
    SectionTables s;
    s.separateur = kSeparateur;
    s.suppression = [](const QString &t) { return QStringLiteral("drop table ") + t + QLatin1Char(';'); };
    s.ouverture = [](const QString &t16) {
      return QStringList{QStringLiteral("create table ") + majuscules(t16), QStringLiteral("(")};
    };
    s.colonne = [](const ColonneSchema &c) {
      QString l = QStringLiteral("     ") + majuscules(c.nom);
      const QString type = typeColonne(c, typesOracle());
      if (!type.isEmpty()) l += QStringLiteral("     ") + type;
      if (c.estCle()) l += QStringLiteral("  not null");
      return l;
    };
    s.fermeture = {QStringLiteral(");"), QStringLiteral(" ")};
    ecritSectionTables(ctx, s, suppressions, tables);
  }

  if (!index && !suppressions) return;
  for (const IndexCle &x : indexDesCles(ctx.tables())) {
    const QString t = majuscules(x.table);
    const QString nom = x.classe == QLatin1Char('A') ? t + QStringLiteral("_PK")
                                                       : t + QStringLiteral("_FK") + QString::number(x.numero);
    ctx.ecrit(kSeparateur);
    if (suppressions) ctx.ecrit(QStringLiteral("drop index ") + nom + QLatin1Char(';'));
    if (index) {
      ctx.ecrit((x.classe == QLatin1Char('A') ? QStringLiteral("create unique index ") : QStringLiteral("create index ")) +
                nom + QStringLiteral(" on ") + t + QLatin1Char('(') + colonnesAsc(x.colonnes) + QStringLiteral(");"));
      ctx.ecrit(QStringLiteral(" "));
    }
  }
  ctx.ecrit(QStringLiteral("rem ================== Index additionnels ================="));
  GenereIndexOracle(ctx);
  ctx.ecrit(kSeparateur);
}

void EcrivainOracle::GenereIndexOracle(ContexteSchema &ctx) {
  const bool index = ctx.Coche(2), suppressions = ctx.Coche(3);
  ctx.LitIndexSchema();
  for (const QString &ligne : ctx.cles.lignes()) {
    const IndexSchema x = IndexSchema::depuisLigne(ligne);
    const QString nom = majuscules(x.nom);
    if (suppressions) ctx.ecrit(QStringLiteral("drop index ") + nom + QLatin1Char(';'));
    if (index) {
      ctx.ecrit((x.unique ? QStringLiteral("create unique index ") : QStringLiteral("create index ")) + nom +
                QStringLiteral(" on ") + majuscules(x.table) + QLatin1Char('(') + colonnesAsc(x.colonnes) +
                QStringLiteral(");"));
      ctx.ecrit(QStringLiteral(" "));
    }
  }
}

}  // namespace zo::physiq
