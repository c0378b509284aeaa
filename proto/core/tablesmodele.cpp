/*
 * Builds lookup tables from four lists of the model and answers questions about tables, keys and
 * calling transactions from them. The constructor groups the attribute lines by table first, then
 * finds each key, since a key may depend on all the lines of its table and on its unique index.
 * Lookups hand out positions in tables_ or pointers into it, so that list must not change once
 * built. ContexteGeneration keeps one index and replaces it when decrit finds that a list has
 * changed.
 */
#include "tablesmodele.h"

#include "lignecolonne.h"
#include "texte.h"

namespace zo::proto {

namespace {

// The key of a table of `colonnes` (in the order of attrs): its identifier
// fields, else the columns of its first unique index `unique`.
QList<ColonneCle> cleDe(const QStringList &colonnes, const LigneIndex *unique) {
  QList<ColonneCle> cle;
  QList<LigneAttribut> attributs;
  for (const QString &l : colonnes) attributs << LigneAttribut::depuisTexte(l);
  for (const LigneAttribut &a : attributs)
    if (a.lettreGenre() == QLatin1Char('A')) cle << ColonneCle{Trim(a.nom), typeChamp(a.format)};
  // Identifier fields win even when a unique index exists. With neither, the key is empty, and
  // callers must expect that.
  if (!cle.isEmpty() || !unique) return cle;
  QSet<QString> noms;
  for (const QString &c : unique->colonnes)
    if (!Trim(c).isEmpty()) noms.insert(majuscules(Trim(c)));
  // Walking the attributes, not the index, gives the key in table order: an index on (B, A) over
  // columns A, B yields A, B. An index column that the table lacks is dropped.
  for (const LigneAttribut &a : attributs)
    if (noms.contains(majuscules(Trim(a.nom)))) cle << ColonneCle{Trim(a.nom), typeChamp(a.format)};
  return cle;
}

}  // namespace

TablesModele::TablesModele(const ModeleTraitement &modele)
    : attrs_(modele.attrs.lignes()),
      indx_(modele.indx.lignes()),
      id_(modele.id.lignes()),
      sousmenus_(modele.sousmenus.lignes()),
      references_(modele.tablesReferencees()) {
  for (const QString &l : attrs_) {
    const LigneAttribut a = LigneAttribut::depuisTexte(l);
    const QString cle = majuscules(Trim(a.table));
    auto t = parNom_.constFind(cle);
    if (t == parNom_.cend()) {
      // The position is the size before the append just below. The first spelling met becomes the
      // table's name; later spellings in another case join the same entry.
      t = parNom_.insert(cle, int(tables_.size()));
      tables_ << TableModele{Trim(a.table), {}, {}, {}, {}};
    }
    // Taken after the append, which may move the list's elements and would leave an earlier
    // reference dangling.
    TableModele &table = tables_[*t];
    table.lignes << l;
    if (a.lettreGenre() == QLatin1Char('C') && table.affiche.isEmpty()) table.affiche = Trim(a.nom);
    // The test against the table's own set also keeps its position from entering etrangeres_ twice
    // for one column.
    if (a.lettreGenre() == QLatin1Char('B') && !table.etrangeres.contains(Trim(a.nom))) {
      table.etrangeres.insert(Trim(a.nom));
      etrangeres_[Trim(a.nom)] << *t;
    }
  }
  QHash<QString, LigneIndex> uniques;  // upper-cased table -> its first unique index
  for (const QString &l : indx_)
    if (const LigneIndex index = LigneIndex::depuisTexte(l); index.estUnique()) {
      const QString t = majuscules(Trim(index.table));
      if (!uniques.contains(t)) uniques.insert(t, index);
    }
  for (qsizetype i = 0; i < tables_.size(); ++i) {
    const auto unique = uniques.constFind(majuscules(tables_[i].nom));
    // The pointer into uniques stays valid because the hash is complete before this loop starts.
    tables_[i].cle = cleDe(tables_[i].lignes, unique == uniques.cend() ? nullptr : &*unique);
    // A key that names a column twice, even in different case, still lists its table once in
    // clesAvec_.
    QSet<QString> vues;
    for (const ColonneCle &c : tables_[i].cle)
      if (const QString nom = majuscules(c.nom); !vues.contains(nom)) {
        vues.insert(nom);
        clesAvec_[nom] << int(i);
      }
  }
  for (const QString &l : sousmenus_) {
    const FicheTransaction t = LigneSousMenu::depuisTexte(l).transaction;
    // The first match stays, so the order of sousmenus decides between two masters of one program.
    if (t.appelant && t.estGestion() && !t.multiLignes && !maitres_.contains(Trim(t.programmeAppele)))
      maitres_.insert(Trim(t.programmeAppele), t);
  }
}

bool TablesModele::decrit(const ModeleTraitement &modele) const {
  const bool pareil = attrs_ == modele.attrs.lignes() && indx_ == modele.indx.lignes() && id_ == modele.id.lignes() &&
                      sousmenus_ == modele.sousmenus.lignes();
  // The model's lists, alike, shared again: the next comparison is one of
  // pointers.
  if (pareil) {
    attrs_ = modele.attrs.lignes();
    indx_ = modele.indx.lignes();
    id_ = modele.id.lignes();
    sousmenus_ = modele.sousmenus.lignes();
  }
  return pareil;
}

// The pointer lives only as long as this index: do not keep it across a change of the model.
const TableModele *TablesModele::table(const QString &nom) const {
  const auto t = parNom_.constFind(majuscules(Trim(nom)));
  return t == parNom_.cend() ? nullptr : &tables_[*t];
}

QList<int> TablesModele::clesAvec(const QString &colonne) const { return clesAvec_.value(majuscules(Trim(colonne))); }

// Case counts here, unlike in clesAvec: "Client" does not find "CLIENT". An unknown column gives
// an empty list.
QList<int> TablesModele::portantEtrangere(const QString &colonne) const { return etrangeres_.value(Trim(colonne)); }

std::optional<FicheTransaction> TablesModele::maitre(const QString &titre) const {
  const auto m = maitres_.constFind(Trim(titre));
  if (m == maitres_.cend()) return std::nullopt;
  return *m;
}

const TablesModele &ContexteGeneration::tablesModele() const {
  // Rebuilding frees the previous index unless something else shares it, so references obtained
  // before a change of the lists must be asked for again.
  if (!tablesModele_ || !tablesModele_->decrit(modele)) tablesModele_ = std::make_shared<const TablesModele>(modele);
  return *tablesModele_;
}

}  // namespace zo::proto
