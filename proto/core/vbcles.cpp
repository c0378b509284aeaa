// Keys of several fields in the generated screens: which columns make a
// table's key, where the current screen holds them, and the generated
// expressions that hand a whole key over and select on it.

#include <QHash>
#include <QSet>

#include <algorithm>

#include "lignecolonne.h"
#include "texte.h"
#include "vbchamps.h"

namespace zo::proto {

namespace {


// The key of a table of `colonnes` (in the order of attrs): its identifier
// fields, else the columns of its first unique index `unique`.
QList<ColonneCle> cleDe(const QList<LigneAttribut> &colonnes, const LigneIndex *unique) {
  QList<ColonneCle> cle;
  for (const LigneAttribut &a : colonnes)
    if (a.lettreGenre() == QLatin1Char('A')) cle << ColonneCle{Trim(a.nom), typeChamp(a.format)};
  if (!cle.isEmpty() || !unique) return cle;
  QSet<QString> noms;
  for (const QString &c : unique->colonnes)
    if (!Trim(c).isEmpty()) noms.insert(majuscules(Trim(c)));
  for (const LigneAttribut &a : colonnes)
    if (noms.contains(majuscules(Trim(a.nom)))) cle << ColonneCle{Trim(a.nom), typeChamp(a.format)};
  return cle;
}

// Every table of the model with its key, in the order of attrs; one walk
// of attrs and indx, whatever the number of tables.
struct CleDeTable {
  QString table;  // as attrs names it, trimmed
  QList<ColonneCle> cle;
};
QList<CleDeTable> clesDesTables(const ModeleTraitement &modele) {
  QList<QString> ordre;                             // upper-cased tables
  QHash<QString, QList<LigneAttribut>> colonnes;    // upper-cased table -> its columns
  for (const QString &l : modele.attrs.lignes()) {
    const LigneAttribut a = LigneAttribut::depuisTexte(l);
    const QString t = majuscules(Trim(a.table));
    if (!colonnes.contains(t)) ordre << t;
    colonnes[t] << a;
  }
  QHash<QString, LigneIndex> uniques;  // upper-cased table -> its first unique index
  for (const QString &l : modele.indx.lignes())
    if (const LigneIndex index = LigneIndex::depuisTexte(l); index.estUnique()) {
      const QString t = majuscules(Trim(index.table));
      if (!uniques.contains(t)) uniques.insert(t, index);
    }
  QList<CleDeTable> cles;
  for (const QString &t : ordre) {
    const auto unique = uniques.constFind(t);
    cles << CleDeTable{Trim(colonnes[t].first().table), cleDe(colonnes[t], unique == uniques.cend() ? nullptr : &*unique)};
  }
  return cles;
}

}  // namespace

QList<ColonneCle> cleEntiere(const ModeleTraitement &modele, const QString &table) {
  for (const CleDeTable &t : clesDesTables(modele))
    if (egalSansCasse(t.table, Trim(table))) return t.cle;
  return {};
}

QList<int> champsCle(const ContexteGeneration &ctx) {
  const ListeLignes &champs = ctx.modele.champs;
  QList<int> positions;
  for (const ColonneCle &c : cleEntiere(ctx.modele, ctx.transaction().transaction.table))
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
  QList<ReferenceComposee> toutes;
  for (const CleDeTable &t : clesDesTables(ctx.modele)) {
    if (egalSansCasse(t.table, courante)) continue;
    ReferenceComposee r{t.table, t.cle, {}};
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
  ctx.references = ctx.modele.tablesReferencees();
  for (const ReferenceComposee &r : referencesComposees(ctx)) {
    QStringList noms;
    bool toutes = true;
    for (int n : r.champs) {
      noms << Trim(LigneAttribut::depuisTexte(ctx.modele.champs.at(n)).nom);
      toutes = toutes && egalSansCasse(Trim(ctx.references.table(noms.last())), r.table);
    }
    if (!toutes) continue;
    for (qsizetype i = 1; i < noms.size(); ++i) ctx.references.retire(noms[i]);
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
  const QString titre = Trim(ctx.transaction().transaction.titre);
  const ListeLignes &sousmenus = ctx.modele.sousmenus;
  for (int i = 0; i < sousmenus.nombre(); ++i) {
    const FicheTransaction t = LigneSousMenu::depuisTexte(sousmenus.at(i)).transaction;
    if (t.appelant && t.estGestion() && !t.multiLignes && Trim(t.programmeAppele) == titre) return t;
  }
  return std::nullopt;
}

}  // namespace zo::proto
