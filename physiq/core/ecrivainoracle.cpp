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

const SectionIndex &sectionIndex() {
  static const SectionIndex s{kSeparateur, QStringLiteral("rem ================== Index additionnels ================="),
                              QString(), QStringLiteral("("), colonnesAsc};
  return s;
}

}  // namespace

void EcrivainOracle::ecrit(ContexteSchema &ctx) const {
  const bool tables = ctx.demande(OptionSchema::Tables), index = ctx.demande(OptionSchema::Index),
             suppressions = ctx.demande(OptionSchema::Suppressions);
  ctx.ecrit(QString::fromUtf8("rem Script Oracle généré par Zo Case Physique"));
  ctx.LitColonnesSchema();

  if (tables || suppressions) ecritSectionTables(ctx, sectionTablesTypees(kSeparateur, typesOracle()), suppressions, tables);

  ecritSectionIndex(ctx, sectionIndex(), index, suppressions, GenereIndexOracle);
}

void EcrivainOracle::GenereIndexOracle(ContexteSchema &ctx) {
  ecritIndexAdditionnels(ctx, sectionIndex(), ctx.demande(OptionSchema::Index),
                         ctx.demande(OptionSchema::Suppressions));
}

}  // namespace zo::physiq
