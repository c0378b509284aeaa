#include "ecrivainsql.h"

#include "texte.h"

namespace zo::physiq {

QString typeColonne(const ColonneSchema &colonne, const TableTypes &types) {
  for (const auto &[format, type] : types)
    if (format == colonne.format) {
      QString t = type;
      return t.replace(QLatin1String("{L}"), colonne.longueur);
    }
  return {};
}

QString colonneTypee(const ColonneSchema &colonne, const TableTypes &types) {
  QString l = QStringLiteral("     ") + majuscules(colonne.nom);
  const QString type = typeColonne(colonne, types);
  if (!type.isEmpty()) l += QStringLiteral("     ") + type;
  if (colonne.estCle()) l += QStringLiteral("  not null");
  return l;
}

SectionTables sectionTablesTypees(const QString &separateur, const TableTypes &types) {
  SectionTables s;
  s.separateur = separateur;
  s.suppression = [](const QString &t) { return QStringLiteral("drop table ") + t + QLatin1Char(';'); };
  s.ouverture = [](const QString &t16) {
    return QStringList{QStringLiteral("create table ") + majuscules(t16), QStringLiteral("(")};
  };
  s.colonne = [types](const ColonneSchema &c) { return colonneTypee(c, types); };
  s.fermeture = {QStringLiteral(");"), QStringLiteral(" ")};
  return s;
}

void ecritSectionTables(ContexteSchema &contexte, const SectionTables &section, bool suppressions, bool creations) {
  for (const TableSchema &table : contexte.tables()) {
    if (!section.separateur.isEmpty()) contexte.ecrit(section.separateur);
    if (suppressions) contexte.ecrit(section.suppression(majuscules(Trim(table.nom))));
    if (!creations) continue;
    for (const QString &l : section.ouverture(table.nom)) contexte.ecrit(l);
    for (qsizetype i = 0; i < table.colonnes.size(); ++i) {
      const QString ligne = section.colonne(table.colonnes[i]);
      if (i + 1 < table.colonnes.size()) {
        contexte.ecrit(ligne + QLatin1Char(','));
      } else {
        contexte.ecrit(ligne);
        for (const QString &l : section.fermeture) contexte.ecrit(l);
      }
    }
  }
}

namespace {

// One index: its drop when `suppressions`, its creation and a blank line
// when `index`.
void ecritIndex(ContexteSchema &ctx, const SectionIndex &section, bool index, bool suppressions, const QString &nom,
                bool unique, const QString &table, const QStringList &colonnes) {
  if (suppressions) ctx.ecrit(QStringLiteral("drop index ") + nom + QLatin1Char(';'));
  if (!index) return;
  ctx.ecrit((unique ? QStringLiteral("create unique index ") : QStringLiteral("create index ")) + nom +
            QStringLiteral(" on ") + table + section.ouvrante + section.colonnes(colonnes) + QStringLiteral(");"));
  ctx.ecrit(QStringLiteral(" "));
}

}  // namespace

void ecritSectionIndex(ContexteSchema &ctx, const SectionIndex &section, bool index, bool suppressions,
                       const std::function<void(ContexteSchema &)> &additionnels) {
  if (!index && !suppressions) return;
  // A key of several columns makes one unique index over all of them.
  for (const IndexCle &x : indexDesCles(ctx.tables())) {
    const QString t = section.prefixe + majuscules(x.table);
    const bool primaire = x.classe == QLatin1Char('A');
    const QString nom = primaire ? t + QStringLiteral("_PK") : t + QStringLiteral("_FK") + QString::number(x.numero);
    ctx.ecrit(section.separateur);
    ecritIndex(ctx, section, index, suppressions, nom, primaire, t, x.colonnes);
  }
  ctx.ecrit(section.titre);
  additionnels(ctx);
  ctx.ecrit(section.separateur);
}

void ecritIndexAdditionnels(ContexteSchema &ctx, const SectionIndex &section, bool index, bool suppressions) {
  ctx.LitIndexSchema();
  for (const QString &ligne : ctx.cles.lignes()) {
    const IndexSchema x = IndexSchema::depuisTexte(ligne);
    ecritIndex(ctx, section, index, suppressions, section.prefixe + majuscules(x.nom), x.unique,
               section.prefixe + majuscules(x.table), x.colonnes);
  }
}

QString listeColonnes(const QStringList &colonnes, const QString &suffixe,
                      const std::function<QString(const QString &)> &forme) {
  QStringList c;
  for (const QString &n : colonnes) c << forme(n) + suffixe;
  return c.join(QStringLiteral(", "));
}

QString colonnesAsc(const QStringList &colonnes) {
  return listeColonnes(colonnes, QStringLiteral(" asc"), [](const QString &n) { return majuscules(n); });
}

}  // namespace zo::physiq
