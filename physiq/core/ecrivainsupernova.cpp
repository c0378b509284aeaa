#include "ecrivainsupernova.h"

#include <QSet>

#include "clescomposees.h"
#include "lignesschema.h"
#include "texte.h"

namespace zo::physiq {

namespace {

QString typeSuperNova(const ColonneSchema &c) {
  const QString &f = c.format;
  if (f == QLatin1String("Char")) return QStringLiteral("string(") + c.longueur + QLatin1Char(')');
  if (f == QLatin1String("Bool")) return QStringLiteral("string(1)");
  if (f == QLatin1String("Num ")) {
    const int n = std::max(0, static_cast<int>(Val(c.longueur)));
    return QStringLiteral("fixed(") + c.longueur + QStringLiteral(") FMT=") +
           QString(n, c.estCle() ? QLatin1Char('n') : QLatin1Char('N'));
  }
  if (f == QLatin1String("Int ")) return QStringLiteral("int(6)");
  if (f == QLatin1String("Long")) return QStringLiteral("int(10)");
  if (f == QLatin1String("Real")) return QStringLiteral("float(12)");
  if (f == QLatin1String("Dbl ")) return QStringLiteral("float(18)");
  if (f == QLatin1String("Date")) return QStringLiteral("date(10) ADJUST=right FMT=DD-MM-YYYY NULL INIT=today()");
  return {};
}

}  // namespace

QString codeStockageSuperNova(const QString &sousCible) {
  static const QList<QPair<QString, QString>> codes = {
      {QStringLiteral("C-ISAM"), QStringLiteral("ism")}, {QStringLiteral("Oracle"), QStringLiteral("ora")},
      {QStringLiteral("Ingres"), QStringLiteral("ing")}, {QStringLiteral("HpSql"), QStringLiteral("all")},
      {QStringLiteral("Informix"), QStringLiteral("ifx")}, {QStringLiteral("Sybase"), QStringLiteral("syb")},
      {QStringLiteral("Ascii"), QStringLiteral("cat")},  {QStringLiteral("Teradata"), QStringLiteral("ter")},
      {QStringLiteral("Memoire"), QStringLiteral("mem")}, {QStringLiteral("Cobol"), QStringLiteral("cob")}};
  for (const auto &[texte, code] : codes)
    if (texte == sousCible) return code;
  return QStringLiteral("cat");
}

void EcrivainSuperNova::ecrit(ContexteSchema &ctx) const {
  ctx.ecrit(QString::fromUtf8("## Script SuperNOVA généré par Zo Case Physique"));
  ctx.LitColonnesSchema();
  AjouteClesComposees(ctx);
  const QString code = codeStockageSuperNova(ctx.options().sn);

  const QList<TableSchema> tables = ctx.tables();
  for (const TableSchema &t : tables) {
    ctx.ecrit(QStringLiteral("TABLE ") + majuscules(Trim(t.nom)) + QStringLiteral(" TYPE=") + code);
    ctx.ecrit(QStringLiteral("COLUMNS"));
    ctx.ecrit(QStringLiteral("{"));
    for (const ColonneSchema &c : t.colonnes)
      ctx.ecrit(QStringLiteral("     ") + Trim(c.nom) + (c.estCle() ? QStringLiteral(" KEY") : QString()));
    ctx.ecrit(QStringLiteral("}"));
    ctx.ecrit(QStringLiteral(" "));
  }

  // One field a name, without regard to case: its first line in list order
  // types it.
  QSet<QString> vus;
  for (const TableSchema &t : tables)
    for (const ColonneSchema &c : t.colonnes) {
      const QString cle = majuscules(c.nom);
      if (vus.contains(cle)) continue;
      vus.insert(cle);
      ctx.ecrit(QStringLiteral("FIELD ") + c.nom + QStringLiteral("  ") + typeSuperNova(c));
    }
}

}  // namespace zo::physiq
