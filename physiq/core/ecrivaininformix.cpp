#include "ecrivaininformix.h"

#include "ecrivainsql.h"
#include "texte.h"

namespace zo::physiq {

namespace {

const QString kSeparateur = QStringLiteral("-- ") + QString(55, QLatin1Char('='));

const TableTypes &typesInformix() {
  static const TableTypes t = {
      {QStringLiteral("Char"), QStringLiteral("CHAR({L})")}, {QStringLiteral("Num "), QStringLiteral("NUMERIC({L})")},
      {QStringLiteral("Bool"), QStringLiteral("NUMERIC(1)")}, {QStringLiteral("Int "), QStringLiteral("SMALLINT")},
      {QStringLiteral("Long"), QStringLiteral("INTEGER")},   {QStringLiteral("Real"), QStringLiteral("SMALLFLOAT")},
      {QStringLiteral("Dbl "), QStringLiteral("FLOAT")},     {QStringLiteral("Date"), QStringLiteral("DATE")}};
  return t;
}

}  // namespace

void EcrivainInformix::ecrit(ContexteSchema &ctx) const {
  const bool base = ctx.Coche(1), tables = ctx.Coche(2), index = ctx.Coche(3), suppressions = ctx.Coche(4);
  const QString b = Trim(ctx.NomBaseSchema);
  ctx.ecrit(QString::fromUtf8("-- Script Informix généré par Zo Case Physique"));
  if (base) ctx.ecrit(QStringLiteral("create database ") + b + QLatin1Char(';'));
  ctx.ecrit(QStringLiteral(" "));
  ctx.ecrit(QStringLiteral("database ") + b + QLatin1Char(';'));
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
      const QString type = typeColonne(c, typesInformix());
      if (!type.isEmpty()) l += QStringLiteral("     ") + type;
      if (c.estCle()) l += QStringLiteral("  not null");
      return l;
    };
    s.fermeture = {QStringLiteral(");"), QStringLiteral(" ")};
    ecritSectionTables(ctx, s, suppressions, tables);
  }

  if (index || suppressions) {
    // A key of several columns makes one unique index over all of them.
    for (const IndexCle &x : indexDesCles(ctx.tables())) {
      const QString t = majuscules(x.table);
      const QString nom = x.classe == QLatin1Char('A') ? t + QStringLiteral("_PK")
                                                         : t + QStringLiteral("_FK") + QString::number(x.numero);
      ctx.ecrit(kSeparateur);
      if (suppressions) ctx.ecrit(QStringLiteral("drop index ") + nom + QLatin1Char(';'));
      if (index) {
        ctx.ecrit((x.classe == QLatin1Char('A') ? QStringLiteral("create unique index ") : QStringLiteral("create index ")) +
                  nom + QStringLiteral(" on ") + t + QStringLiteral(" (") + colonnesAsc(x.colonnes) + QStringLiteral(");"));
        ctx.ecrit(QStringLiteral(" "));
      }
    }
    ctx.ecrit(QStringLiteral("-- ==================== Index additionnels ==============="));
    GenereIndexInformix(ctx);
    ctx.ecrit(kSeparateur);
  }
  ctx.ecrit(QStringLiteral("close database;"));
}

void EcrivainInformix::GenereIndexInformix(ContexteSchema &ctx) {
  const bool index = ctx.Coche(3), suppressions = ctx.Coche(4);
  ctx.LitIndexSchema();
  for (const QString &ligne : ctx.cles.lignes()) {
    const IndexSchema x = IndexSchema::depuisLigne(ligne);
    const QString nom = majuscules(x.nom);
    if (suppressions) ctx.ecrit(QStringLiteral("drop index ") + nom + QLatin1Char(';'));
    if (index) {
      ctx.ecrit((x.unique ? QStringLiteral("create unique index ") : QStringLiteral("create index ")) + nom +
                QStringLiteral(" on ") + majuscules(x.table) + QStringLiteral(" (") + colonnesAsc(x.colonnes) +
                QStringLiteral(");"));
      ctx.ecrit(QStringLiteral(" "));
    }
  }
}

}  // namespace zo::physiq
