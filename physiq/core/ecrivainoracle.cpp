#include "ecrivainoracle.h"

#include "ecrivainsql.h"
#include "texte.h"

namespace zo::physiq {

namespace {

const QString kSeparateurOracle = QStringLiteral("rem ") + QString(55, QLatin1Char('='));

const TableTypes &typesOracle() {
  static const TableTypes t = {
      {QStringLiteral("Char"), QStringLiteral("CHAR({L})")}, {QStringLiteral("Num "), QStringLiteral("NUMBER({L})")},
      {QStringLiteral("Bool"), QStringLiteral("NUMBER(1)")}, {QStringLiteral("Int "), QStringLiteral("SMALLINT")},
      {QStringLiteral("Long"), QStringLiteral("INTEGER")},   {QStringLiteral("Real"), QStringLiteral("FLOAT")},
      {QStringLiteral("Dbl "), QStringLiteral("FLOAT")},     {QStringLiteral("Date"), QStringLiteral("DATE")}};
  return t;
}

const SectionIndex &sectionIndexOracle() {
  static const SectionIndex s{kSeparateurOracle, QStringLiteral("rem ================== Index additionnels ================="),
                              QString(), QStringLiteral("("), colonnesAsc};
  return s;
}

}  // namespace

void EcrivainOracle::ecrit(ContexteSchema &ctx) const {
  const bool tables = ctx.demande(OptionSchema::Tables), index = ctx.demande(OptionSchema::Index),
             suppressions = ctx.demande(OptionSchema::Suppressions);
  ctx.ecrit(QString::fromUtf8("rem Script Oracle généré par Zo Case Physique"));
  ctx.LitColonnesSchema();

  if (tables || suppressions) ecritSectionTables(ctx, sectionTablesTypees(kSeparateurOracle, typesOracle(), ctx.noms()), suppressions, tables);

  ecritSectionIndex(ctx, sectionIndexOracle(), index, suppressions, GenereIndexOracle);
}

void EcrivainOracle::GenereIndexOracle(ContexteSchema &ctx) {
  ecritIndexAdditionnels(ctx, sectionIndexOracle(), ctx.demande(OptionSchema::Index),
                         ctx.demande(OptionSchema::Suppressions));
}

}  // namespace zo::physiq
