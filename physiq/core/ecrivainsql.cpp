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

QString colonneTypee(const ColonneSchema &colonne, const TableTypes &types, const NomsCible &noms) {
  QString l = QStringLiteral("     ") + champPourCible(majuscules(colonne.nom), 16, noms);
  const QString type = typeColonne(colonne, types);
  if (!type.isEmpty()) l += QStringLiteral("     ") + type;
  if (colonne.estCle()) l += QStringLiteral("  not null");
  return l;
}

SectionTables sectionTablesTypees(const QString &separateur, const TableTypes &types, const NomsCible &noms) {
  SectionTables s;
  s.separateur = separateur;
  s.suppression = [noms](const QString &t) { return QStringLiteral("drop table ") + nomPourCible(t, noms) + QLatin1Char(';'); };
  s.ouverture = [noms](const QString &t16) {
    return QStringList{QStringLiteral("create table ") + champPourCible(majuscules(t16), 16, noms), QStringLiteral("(")};
  };
  s.colonne = [types, noms](const ColonneSchema &c) { return colonneTypee(c, types, noms); };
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
// when `index`. Names upper-cased, as the target takes them.
void ecritIndex(ContexteSchema &ctx, const SectionIndex &section, bool index, bool suppressions, const QString &nomIndex,
                bool unique, const QString &nomTable, const QStringList &lesColonnes) {
  const QString nom = section.prefixe + nomPourCible(majuscules(nomIndex), ctx.noms());
  const QString table = section.prefixe + nomPourCible(majuscules(nomTable), ctx.noms());
  QStringList colonnes;
  for (const QString &c : lesColonnes) colonnes << nomPourCible(majuscules(c), ctx.noms());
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
    ctx.ecrit(section.separateur);
    ecritIndex(ctx, section, index, suppressions, nomIndexCle(x), x.classe == QLatin1Char('A'), x.table, x.colonnes);
  }
  ctx.ecrit(section.titre);
  additionnels(ctx);
  ctx.ecrit(section.separateur);
}

void ecritIndexAdditionnels(ContexteSchema &ctx, const SectionIndex &section, bool index, bool suppressions) {
  ctx.LitIndexSchema();
  for (const QString &ligne : ctx.cles.lignes()) {
    const IndexSchema x = IndexSchema::depuisTexte(ligne);
    ecritIndex(ctx, section, index, suppressions, x.nom, x.unique, x.table, x.colonnes);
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
