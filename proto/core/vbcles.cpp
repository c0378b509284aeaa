// Keys of several fields in the generated screens: which columns make a
// table's key, where the current screen holds them, and the generated
// expressions that hand a whole key over and select on it.

#include <QHash>
#include <QSet>

#include <algorithm>

#include "lignesvb.h"
#include "litteral.h"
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

QStringList selectionVB(const QString &retrait, const QString &variable, const QString &debut, const QString &tableSql,
                        const QString &condition) {
  return assignationVB(retrait, variable,
                       QLatin1Char('"') + debut + QLatin1Char(' ') + tableSql + QStringLiteral(" where ") + condition);
}

QString partieCleVB(const QString &source, int rang, int taille) {
  return taille <= 1 ? source : QStringLiteral("PartieCle$(%1, %2)").arg(source).arg(rang);
}

namespace {

// How well a part of a key serves as the one its reference is listed and
// looked up by: a code the user reads and picks first, a Date last; a
// yes/no part is a check box, with no list.
int rangMeneur(TypeChamp type) {
  switch (type) {
    case TypeChamp::Char: return 0;
    case TypeChamp::Int:
    case TypeChamp::Long:
    case TypeChamp::Num: return 1;
    case TypeChamp::Real:
    case TypeChamp::Dbl: return 2;
    case TypeChamp::Date: return 3;
    case TypeChamp::Bool: return 5;
    default: return 4;
  }
}

}  // namespace

QList<ReferenceTable> referencesDeTable(const TablesModele &tables, const QString &table, const QStringList &lignes) {
  // The columns of the table that may carry another table's key: its
  // foreign keys, and its own key's columns, which a foreign key may share
  // (a table keyed within a quay holds the quay of its berth once).
  QSet<QString> etrangeres, propres;
  for (const QString &l : lignes) {
    const LigneAttribut a = LigneAttribut::depuisTexte(l);
    if (a.lettreGenre() == QLatin1Char('B')) etrangeres.insert(Trim(a.nom));
    if (a.lettreGenre() == QLatin1Char('A')) propres.insert(Trim(a.nom));
  }
  // The tables whose key holds one of its foreign keys, each once, in the
  // order of attrs.
  QList<int> candidates;
  for (const QString &e : etrangeres)
    for (int t : tables.clesAvec(e))
      if (!candidates.contains(t)) candidates << t;
  std::sort(candidates.begin(), candidates.end());
  QList<ReferenceTable> toutes;
  for (int i : candidates) {
    const TableModele &t = tables.tables().at(i);
    if (egalSansCasse(t.nom, Trim(table)) || t.cle.size() < 2) continue;
    if (std::all_of(t.cle.cbegin(), t.cle.cend(),
                    [&](const ColonneCle &c) { return etrangeres.contains(c.nom) || propres.contains(c.nom); }))
      toutes << ReferenceTable{t.nom, t.cle};
  }
  const auto colonnes = [](const ReferenceTable &r) {
    QSet<QString> noms;
    for (const ColonneCle &c : r.cle) noms.insert(c.nom);
    return noms;
  };
  QList<ReferenceTable> references;
  for (const ReferenceTable &r : toutes) {
    const QSet<QString> miennes = colonnes(r);
    // Only the largest: a key that another one holds is its part.
    if (std::any_of(toutes.cbegin(), toutes.cend(), [&](const ReferenceTable &autre) {
          const QSet<QString> siennes = colonnes(autre);
          return siennes.size() > miennes.size() && siennes.contains(miennes);
        }))
      continue;
    // Tables keyed by the very same columns: the columns name the first
    // table whose identifier bears one of their names, in the order of the
    // model's identifiers; else the first in the order of attrs.
    QStringList memes;
    for (const ReferenceTable &autre : toutes)
      if (colonnes(autre) == miennes) memes << autre.table;
    QString choisie = memes.first();
    for (const ColonneCle &c : r.cle)
      if (const QString t = tables.references().table(c.nom); tables.references().nommeUneTable(c.nom)) {
        if (const auto m = std::find_if(memes.cbegin(), memes.cend(), [&](const QString &x) { return egalSansCasse(x, t); });
            m != memes.cend()) {
          choisie = *m;
          break;
        }
      }
    if (!egalSansCasse(choisie, r.table)) continue;
    // The reference is listed and looked up by the foreign key that reads
    // best (a code rather than a Date), which goes first.
    ReferenceTable ref = r;
    qsizetype meneur = -1;
    for (qsizetype i = 0; i < ref.cle.size(); ++i)
      if (etrangeres.contains(ref.cle[i].nom) &&
          (meneur < 0 || rangMeneur(ref.cle[i].type) < rangMeneur(ref.cle[meneur].type)))
        meneur = i;
    if (meneur > 0) ref.cle.move(meneur, 0);
    references << ref;
  }
  return references;
}

namespace {

// What the generated program does with a value of `type`: the input that
// holds it and the routine that quotes it for SQL. Types of one group are
// read and compared alike.
enum class GroupeValeur { Booleen, Date, Simple, Double, Nombre, Texte };
GroupeValeur groupeValeur(TypeChamp type) {
  switch (type) {
    case TypeChamp::Bool: return GroupeValeur::Booleen;
    case TypeChamp::Date: return GroupeValeur::Date;
    case TypeChamp::Real: return GroupeValeur::Simple;
    case TypeChamp::Dbl: return GroupeValeur::Double;
    case TypeChamp::Num:
    case TypeChamp::Int:
    case TypeChamp::Long: return GroupeValeur::Nombre;
    default: return GroupeValeur::Texte;
  }
}

// The line of attrs of the column `nom` of `table`.
std::optional<LigneAttribut> colonneDe(const TableModele &table, const QString &nom) {
  for (const QString &l : table.lignes)
    if (const LigneAttribut a = LigneAttribut::depuisTexte(l); egalSansCasse(Trim(a.nom), nom)) return a;
  return std::nullopt;
}

}  // namespace

QString refusTypesReferences(const TablesModele &tables) {
  QStringList colonnes;
  QSet<QString> vues;
  for (const TableModele &t : tables.tables()) {
    const auto compare = [&](const QString &nom, const QString &proprietaire) {
      const TableModele *p = tables.table(proprietaire);
      if (!p || p == &t) return;
      const std::optional<LigneAttribut> a = colonneDe(t, nom), cle = colonneDe(*p, nom);
      if (!a || !cle || groupeValeur(typeChamp(a->format)) == groupeValeur(typeChamp(cle->format))) return;
      const QString colonne = t.nom + QLatin1Char('.') + Trim(a->nom);
      if (vues.contains(majuscules(colonne))) return;
      vues.insert(majuscules(colonne));
      colonnes << QStringLiteral("- %1 (%2) : %3.%4 (%5)")
                      .arg(colonne, Trim(a->format), p->nom, Trim(cle->nom), Trim(cle->format));
    };
    for (const ReferenceTable &r : referencesDeTable(tables, t.nom, t.lignes))
      for (const ColonneCle &c : r.cle) compare(c.nom, r.table);
    for (const QString &l : t.lignes)
      if (const LigneAttribut a = LigneAttribut::depuisTexte(l);
          a.lettreGenre() == QLatin1Char('B') && tables.references().nommeUneTable(Trim(a.nom)))
        compare(Trim(a.nom), tables.references().table(Trim(a.nom)));
  }
  if (colonnes.isEmpty()) return {};
  return utf8("Ces colonnes portent la clé d'une autre table sans en avoir le type : le programme généré les "
              "lirait sous un type et les comparerait sous l'autre. Donnez-leur le type de cette clé dans le "
              "modèle logique :\n") +
         colonnes.join(QLatin1Char('\n'));
}

QList<ReferenceComposee> referencesComposees(const ContexteGeneration &ctx) {
  // The columns of the screen: name as stored -> position.
  QHash<QString, int> positions;
  QStringList lignes;
  const ListeLignes &champs = ctx.modele.champs;
  for (int n = 0; n < champs.nombre(); ++n) {
    lignes << champs.at(n);
    const QString nom = Trim(LigneAttribut::depuisTexte(champs.at(n)).nom);
    if (!positions.contains(nom)) positions.insert(nom, n);
  }
  QList<ReferenceComposee> references;
  for (const ReferenceTable &r :
       referencesDeTable(ctx.tablesModele(), Trim(ctx.transaction().transaction.table), lignes)) {
    ReferenceComposee c{r.table, r.cle, {}};
    for (const ColonneCle &colonne : r.cle)
      if (positions.contains(colonne.nom)) c.champs << positions.value(colonne.nom);
    if (c.champs.size() == c.cle.size()) references << c;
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
  // A typed value as the lookup reads it: a text as it stands (a part of
  // a key is stored as typed, leading blanks kept), any other input's text
  // trimmed; a check box's value.
  const auto valeur = [](int m, TypeChamp t) {
    if (t == TypeChamp::Bool) return QStringLiteral("Texte%1.Value").arg(m);
    return (t == TypeChamp::Char ? QStringLiteral("Texte%1") : QStringLiteral("Trim$(Texte%1)")).arg(m);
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

QHash<int, QList<int>> champsRelancantLookup(const ContexteGeneration &ctx,
                                             const QList<ReferenceComposee> &references) {
  QHash<int, QList<int>> relances;
  for (const ReferenceComposee &r : references) {
    const LigneAttribut premier = LigneAttribut::depuisTexte(ctx.modele.champs.at(r.champs.first()));
    if (premier.genreEcran(ctx.references) != QLatin1Char('B') ||
        !egalSansCasse(Trim(ctx.references.table(premier.nom)), r.table))
      continue;
    for (qsizetype i = 1; i < r.champs.size(); ++i)
      if (QList<int> &premiers = relances[r.champs[i]]; !premiers.contains(r.champs.first())) {
        premiers << r.champs.first();
        std::sort(premiers.begin(), premiers.end());
      }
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
