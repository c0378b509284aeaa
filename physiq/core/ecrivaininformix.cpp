#include "ecrivaininformix.h"

#include "ecrivainsql.h"
#include "texte.h"

namespace zo::physiq {

namespace {

const QString kSeparateurInformix = QStringLiteral("-- ") + QString(55, QLatin1Char('='));

const TableTypes &typesInformix() {
  static const TableTypes t = {
      {QStringLiteral("Char"), QStringLiteral("CHAR({L})")}, {QStringLiteral("Num "), QStringLiteral("NUMERIC({L})")},
      {QStringLiteral("Bool"), QStringLiteral("NUMERIC(1)")}, {QStringLiteral("Int "), QStringLiteral("SMALLINT")},
      {QStringLiteral("Long"), QStringLiteral("INTEGER")},   {QStringLiteral("Real"), QStringLiteral("SMALLFLOAT")},
      {QStringLiteral("Dbl "), QStringLiteral("FLOAT")},     {QStringLiteral("Date"), QStringLiteral("DATE")}};
  return t;
}

const SectionIndex &sectionIndexInformix() {
  static const SectionIndex s{kSeparateurInformix, QStringLiteral("-- ==================== Index additionnels ==============="),
                              QString(), QStringLiteral(" ("), colonnesAsc};
  return s;
}

}  // namespace

void EcrivainInformix::ecrit(ContexteSchema &ctx) const {
  const bool base = ctx.demande(OptionSchema::CreationBase), tables = ctx.demande(OptionSchema::Tables),
             index = ctx.demande(OptionSchema::Index), suppressions = ctx.demande(OptionSchema::Suppressions);
  const QString b = ctx.nomBase();
  ctx.ecrit(QString::fromUtf8("-- Script Informix généré par Zo Case Physique"));
  if (base) ctx.ecrit(QStringLiteral("create database ") + b + QLatin1Char(';'));
  ctx.ecrit(QStringLiteral(" "));
  ctx.ecrit(QStringLiteral("database ") + b + QLatin1Char(';'));
  ctx.LitColonnesSchema();

  if (tables || suppressions) ecritSectionTables(ctx, sectionTablesTypees(kSeparateurInformix, typesInformix(), ctx.noms()), suppressions, tables);

  ecritSectionIndex(ctx, sectionIndexInformix(), index, suppressions, GenereIndexInformix);
  ctx.ecrit(QStringLiteral("close database;"));
}

void EcrivainInformix::GenereIndexInformix(ContexteSchema &ctx) {
  ecritIndexAdditionnels(ctx, sectionIndexInformix(), ctx.demande(OptionSchema::Index),
                         ctx.demande(OptionSchema::Suppressions));
}

}  // namespace zo::physiq
