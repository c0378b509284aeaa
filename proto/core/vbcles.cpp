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

bool memeTable(const QString &a, const QString &b) { return egalSansCasse(Trim(a), Trim(b)); }

}  // namespace

QList<ColonneCle> cleTable(const ModeleTraitement &modele, const QString &table) {
  QList<ColonneCle> cle;
  QList<LigneAttribut> colonnes;  // the table's columns, in the order of attrs
  for (const QString &l : modele.attrs.lignes())
    if (const LigneAttribut a = LigneAttribut::depuisTexte(l); memeTable(a.table, table)) colonnes << a;
  for (const LigneAttribut &a : colonnes)
    if (a.lettreGenre() == QLatin1Char('A')) cle << ColonneCle{Trim(a.nom), typeChamp(a.format)};
  if (!cle.isEmpty()) return cle;
  for (const QString &l : modele.indx.lignes()) {
    const LigneIndex index = LigneIndex::depuisTexte(l);
    if (!index.estUnique() || !memeTable(index.table, table)) continue;
    QSet<QString> noms;
    for (const QString &c : index.colonnes)
      if (!Trim(c).isEmpty()) noms.insert(majuscules(Trim(c)));
    for (const LigneAttribut &a : colonnes)
      if (noms.contains(majuscules(Trim(a.nom)))) cle << ColonneCle{Trim(a.nom), typeChamp(a.format)};
    return cle;
  }
  return cle;
}

QList<int> champsCle(const ContexteGeneration &ctx) {
  const ListeLignes &champs = ctx.modele.champs;
  QList<int> positions;
  for (const ColonneCle &c : cleTable(ctx.modele, ctx.transaction().transaction.table))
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
  QSet<QString> vues;
  for (const QString &l : ctx.modele.attrs.lignes()) {
    const QString table = Trim(LigneAttribut::depuisTexte(l).table);
    if (egalSansCasse(table, courante) || vues.contains(majuscules(table))) continue;
    vues.insert(majuscules(table));
    ReferenceComposee r{table, cleTable(ctx.modele, table), {}};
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

void RegroupeReferencesComposees(ContexteGeneration &ctx) {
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

QString conditionLookupVB(const ContexteGeneration &ctx, int n, const QString &NOM, TypeChamp type,
                          const QString &tableLiee) {
  // A typed value as the lookup reads it: the input's text, trimmed; a
  // check box's value.
  const auto valeur = [](int m, TypeChamp t) {
    return t == TypeChamp::Bool ? QStringLiteral("Texte%1.Value").arg(m) : QStringLiteral("Trim$(Texte%1)").arg(m);
  };
  const QList<ReferenceComposee> references = referencesComposees(ctx);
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

QHash<int, int> champsRelancantLookup(const ContexteGeneration &ctx) {
  QHash<int, int> relances;
  for (const ReferenceComposee &r : referencesComposees(ctx)) {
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
