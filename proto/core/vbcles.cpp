// Keys of several fields in the generated screens: which columns make a
// table's key, where the current screen holds them, and the generated
// expressions that hand a whole key over and select on it.

#include <QHash>
#include <QSet>

#include <algorithm>

#include "tablesmodele.h"
#include "texte.h"
#include "vbchamps.h"

namespace zo::proto {

QList<ColonneCle> cleEntiere(const ContexteGeneration &ctx, const QString &table) {
  const TableModele *t = ctx.tablesModele().table(table);
  return t ? t->cle : QList<ColonneCle>();
}

QList<int> champsCle(const ContexteGeneration &ctx) {
  const ListeLignes &champs = ctx.modele.champs;
  QList<int> positions;
  for (const ColonneCle &c : cleEntiere(ctx, ctx.transaction().transaction.table))
    for (int n = 0; n < champs.nombre(); ++n)
      if (egalSansCasse(Trim(LigneAttribut::depuisTexte(champs.at(n)).nom), c.nom)) {
        positions << n;
        break;
      }
  return positions;
}

QString valeurSaisie(int n, TypeChamp type) {
  return type == TypeChamp::Bool ? QStringLiteral("Texte%1.Value").arg(n) : QStringLiteral("texte%1.Text").arg(n);
}

QString conditionCleVB(const QList<ColonneCle> &cle, const QStringList &valeurs, const QString &concat) {
  QString condition;
  for (qsizetype i = 0; i < cle.size(); ++i) {
    if (i > 0) condition += concat + QStringLiteral("\" and ");
    condition += dansChaineVB(nomSqlJet(cle[i].nom)) + QStringLiteral(" = \"") + concat +
                 valeurSelection(cle[i].type, valeurs.value(i));
  }
  return condition;
}

QString partieCleVB(const QString &source, int rang, int taille) {
  return taille <= 1 ? source : QStringLiteral("PartieCle$(%1, %2)").arg(source).arg(rang);
}

QList<ReferenceComposee> referencesComposees(const ContexteGeneration &ctx) {
  const QString courante = Trim(ctx.transaction().transaction.table);
  // The foreign keys of the current table: name as stored -> position.
  QHash<QString, int> etrangeres;
  const ListeLignes &champs = ctx.modele.champs;
  for (int n = 0; n < champs.nombre(); ++n)
    if (const LigneAttribut a = LigneAttribut::depuisTexte(champs.at(n)); a.lettreGenre() == QLatin1Char('B'))
      etrangeres.insert(Trim(a.nom), n);
  // The tables whose key holds one of those columns, each once, in the
  // order of attrs.
  const TablesModele &tables = ctx.tablesModele();
  QList<int> candidates;
  QSet<int> vues;
  for (auto e = etrangeres.cbegin(); e != etrangeres.cend(); ++e)
    for (int t : tables.clesAvec(e.key()))
      if (!vues.contains(t)) {
        vues.insert(t);
        candidates << t;
      }
  std::sort(candidates.begin(), candidates.end());
  QList<ReferenceComposee> toutes;
  for (int i : candidates) {
    const TableModele &t = tables.tables().at(i);
    if (egalSansCasse(t.nom, courante)) continue;
    ReferenceComposee r{t.nom, t.cle, {}};
    for (const ColonneCle &c : r.cle)
      if (etrangeres.contains(c.nom)) r.champs << etrangeres.value(c.nom);
    if (r.cle.size() > 1 && r.champs.size() == r.cle.size()) toutes << r;
  }
  // Only the largest: a key that another one holds is its part.
  QList<ReferenceComposee> references;
  for (const ReferenceComposee &r : toutes) {
    const bool partie = std::any_of(toutes.cbegin(), toutes.cend(), [&](const ReferenceComposee &autre) {
      return autre.champs.size() > r.champs.size() &&
             std::all_of(r.champs.cbegin(), r.champs.cend(), [&](int n) { return autre.champs.contains(n); });
    });
    if (!partie) references << r;
  }
  return references;
}

void LitReferences(ContexteGeneration &ctx) {
  // The reference columns of the current table, as the whole model names
  // them...
  const TablesReferencees &modele = ctx.tablesModele().references();
  ctx.references = TablesReferencees(TablesReferencees::Comparaison::SansCasse);
  const auto nom = [&ctx](int n) { return Trim(LigneAttribut::depuisTexte(ctx.modele.champs.at(n)).nom); };
  for (int n = 0; n < ctx.modele.champs.nombre(); ++n)
    if (modele.nommeUneTable(nom(n))) ctx.references.ajoute(modele.table(nom(n)), nom(n));
  // ... but a table's whole key, carried, names that table, whatever other
  // key holds one of its columns: its first field keeps the list and the
  // lookup, on the whole key; the others are plain fields.
  for (const ReferenceComposee &r : referencesComposees(ctx)) {
    for (int n : r.champs) ctx.references.retire(nom(n));
    ctx.references.ajoute(r.table, nom(r.champs.first()));
  }
}

const ReferenceComposee *referenceDeLookup(const QList<ReferenceComposee> &references, int n,
                                           const QString &tableLiee) {
  for (const ReferenceComposee &r : references)
    if (r.champs.first() == n && egalSansCasse(r.table, tableLiee)) return &r;
  return nullptr;
}

QString conditionLookupVB(const QList<ReferenceComposee> &references, int n, const QString &NOM, TypeChamp type,
                          const QString &tableLiee) {
  // A typed value as the lookup reads it: the input's text, trimmed; a
  // check box's value.
  const auto valeur = [](int m, TypeChamp t) {
    return t == TypeChamp::Bool ? QStringLiteral("Texte%1.Value").arg(m) : QStringLiteral("Trim$(Texte%1)").arg(m);
  };
  const ReferenceComposee *r = referenceDeLookup(references, n, tableLiee);
  if (!r) return conditionCleVB({ColonneCle{NOM, type}}, {valeur(n, type)}, QStringLiteral(" + "));
  QList<ColonneCle> cle;
  QStringList valeurs;
  for (qsizetype i = 0; i < r->cle.size(); ++i) {
    cle << ColonneCle{majuscules(r->cle[i].nom), r->cle[i].type};
    valeurs << valeur(r->champs[i], r->cle[i].type);
  }
  return conditionCleVB(cle, valeurs, QStringLiteral(" + "));
}

QHash<int, int> champsRelancantLookup(const ContexteGeneration &ctx, const QList<ReferenceComposee> &references) {
  QHash<int, int> relances;
  for (const ReferenceComposee &r : references) {
    const LigneAttribut premier = LigneAttribut::depuisTexte(ctx.modele.champs.at(r.champs.first()));
    if (premier.genreEcran(ctx.references) != QLatin1Char('B') ||
        !egalSansCasse(Trim(ctx.references.table(premier.nom)), r.table))
      continue;
    for (qsizetype i = 1; i < r.champs.size(); ++i) relances.insert(r.champs[i], r.champs.first());
  }
  return relances;
}

std::optional<FicheTransaction> transactionMaitre(const ContexteGeneration &ctx) {
  return ctx.tablesModele().maitre(ctx.transaction().transaction.titre);
}

bool ouverteEnModal(const ContexteGeneration &ctx) {
  const FicheTransaction t = ctx.transaction().transaction;
  return t.sousProgramme || ctx.tablesModele().maitre(t.titre).has_value();
}

}  // namespace zo::proto
