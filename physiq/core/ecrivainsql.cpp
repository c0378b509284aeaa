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
