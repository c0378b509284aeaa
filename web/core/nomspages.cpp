#include "nomspages.h"

#include <limits>

#include "clesetrangeres.h"
#include "lignesweb.h"
#include "listesmodele.h"
#include "nomlibre.h"
#include "texte.h"

namespace zo::web {

namespace {

// Pages the generators write themselves, by base name, and the prefixes of
// their per-table and per-model pages.
const QStringList &pagesReservees() {
  static const QStringList l = {QStringLiteral("gestion"), QStringLiteral("index"),   QStringLiteral("vide"),
                                QStringLiteral("consult"), QStringLiteral("reqvide"), QStringLiteral("boutiq"),
                                QStringLiteral("btqvide")};
  return l;
}
const QStringList &prefixesReserves() {
  static const QStringList l = {QStringLiteral("tbl_"), QStringLiteral("sel_"), QStringLiteral("req_"),
                                QStringLiteral("btq_"), QStringLiteral("cmd_")};
  return l;
}

const QString kExtension = QStringLiteral(".php3");

// `base` + ".php3" when it is not `prise`, else the first of `base` +
// `suffixe`, then numbered ("_2", "_3"...), that no table page takes.
QString pageLibre(const QString &base, bool prise, const QString &suffixe, const PagesTablesModele &pagesTables) {
  if (!prise) return base + kExtension;
  NomsLibres libres;
  return libres.nomLibre(base + suffixe, std::numeric_limits<int>::max(),
                         [&pagesTables](const QString &n) { return pagesTables.contient(n + kExtension); }) +
         kExtension;
}

// The pages of the tables of `listes` under each of `prefixes`, lower-cased.
void ajoutePages(QSet<QString> &noms, const ListesModele &listes, std::initializer_list<const char *> prefixes) {
  for (const QString &nom : nomsPagesTables(listes.tables))
    for (const char *prefixe : prefixes) noms.insert(minuscules(QLatin1String(prefixe) + nom + kExtension));
}

}  // namespace

QStringList nomsPagesTables(const QStringList &tables) {
  const auto repare = [](const QString &table) { return table.contains(QLatin1Char('/')) || table.contains(QLatin1Char('\\')); };
  QSet<QString> pris;
  for (const QString &entree : tables) {
    const QString table = Trim(LigneIdentifiant::depuisTexte(entree).table);
    if (!repare(table)) pris.insert(minuscules(table));
  }
  QStringList noms;
  NomsLibres libres;
  for (const QString &entree : tables) {
    const QString table = Trim(LigneIdentifiant::depuisTexte(entree).table);
    if (!repare(table)) {
      noms << table;
      continue;
    }
    QString base = table;
    base.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QString nom = libres.nomLibre(base, std::numeric_limits<int>::max(),
                                        [&pris](const QString &n) { return pris.contains(minuscules(n)); });
    pris.insert(minuscules(nom));
    noms << nom;
  }
  return noms;
}

bool PagesTablesModele::contient(const QString &fichier) const {
  if (!noms_) {
    // Each site's tables as its run reads them: the management site lists
    // every table, the query site those with columns but its users table.
    auto noms = std::make_shared<QSet<QString>>();
    ListesModele gestion, requetes;
    LitModeleMLD(fiches_, gestion);
    RemplitTables(gestion);
    ajoutePages(*noms, gestion, {"tbl_"});
    LitModeleRequetes(fiches_, requetes);
    RemplitTables(requetes);
    ajoutePages(*noms, requetes, {"sel_", "req_"});
    noms_ = std::move(noms);
  }
  return noms_->contains(minuscules(fichier));
}

QString nomPageAcces(const QString &nomBase, const PagesTablesModele &pagesTables) {
  const QString m = minuscules(nomBase);
  bool reserve = pagesReservees().contains(m);
  for (const QString &prefixe : prefixesReserves()) reserve = reserve || m.startsWith(prefixe);
  return pageLibre(nomBase, reserve, QStringLiteral("_acces"), pagesTables);
}

QString nomPageSelectionBoutique(const QString &nomBase, const PagesTablesModele &pagesTables) {
  const QString base = QStringLiteral("Sel_") + nomBase;
  return pageLibre(base, pagesTables.contient(base + kExtension), QStringLiteral("_boutique"), pagesTables);
}

}  // namespace zo::web
