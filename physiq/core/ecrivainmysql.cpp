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
    s.fermeture = {QStringLiteral(");"), QStringLiteral(" ")};
    ecritSectionTables(ctx, s, suppressions, tables);
  }

  if (index) {
    for (const IndexCle &x : indexDesCles(ctx.tables())) {
      const QString t = majuscules(x.table);
      ctx.ecrit(kSeparateurMySql);
      if (x.classe == QLatin1Char('A'))
        ctx.ecrit(QStringLiteral("CREATE UNIQUE INDEX ") + identifiantMySql(t + QStringLiteral("_PK")) + QStringLiteral(" ON ") +
                  identifiantMySql(t) + QLatin1Char('(') + colonnesAscMySql(x.colonnes) + QStringLiteral(");"));
      else
        ctx.ecrit(QStringLiteral("CREATE        INDEX ") + identifiantMySql(t + QStringLiteral("_FK") + QString::number(x.numero)) +
                  QStringLiteral(" ON ") + identifiantMySql(t) + QLatin1Char('(') + colonnesAscMySql(x.colonnes) + QStringLiteral(");"));
      ctx.ecrit(QStringLiteral(" "));
    }
    ctx.ecrit(QStringLiteral("# ================== Index additionnels ================="));
    ctx.LitIndexSchema();
    for (const QString &ligne : ctx.cles.lignes()) {
      const IndexSchema x = IndexSchema::depuisTexte(ligne);
      const QString colonnes = colonnesAscMySql(x.colonnes);
      // An index without any column would be refused: it is left out.
      if (colonnes.isEmpty()) continue;
      ctx.ecrit((x.unique ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE        INDEX ")) + nom(x.nom) +
                QStringLiteral(" on ") + nom(x.table) + QLatin1Char('(') + colonnes + QStringLiteral(");"));
      ctx.ecrit(QStringLiteral(" "));
    }
    ctx.ecrit(kSeparateurMySql);
  }

  if (suppressions && !base && !tables && !index) ctx.ecrit(QStringLiteral("DROP DATABASE ") + b + QLatin1Char(';'));
}

}  // namespace zo::physiq
