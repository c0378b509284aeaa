#include "nomspages.h"

#include <functional>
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

// The names of the pages of the tables of one site, lower-cased: `lit`
// fills the lists as that site's run reads the model.
std::shared_ptr<const QSet<QString>> nomsSite(const QList<FicheMLD> &fiches,
                                              void (*lit)(const QList<FicheMLD> &, ListesModele &,
                                                          const std::function<void()> &)) {
  ListesModele listes;
  lit(fiches, listes, {});
  RemplitTables(listes);
  auto noms = std::make_shared<QSet<QString>>();
  for (const QString &nom : nomsPagesTables(listes.tables)) noms->insert(minuscules(nom));
  return noms;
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
  const QString nom = minuscules(fichier);
  if (!nom.endsWith(kExtension)) return false;
  // Each site's tables as its run reads them: the management site lists
  // every table, the query site those with columns but its users table.
  const auto dans = [&nom](const char *prefixe, std::shared_ptr<const QSet<QString>> &noms,
                           const std::function<std::shared_ptr<const QSet<QString>>()> &lit) {
    if (!nom.startsWith(QLatin1String(prefixe))) return false;
    if (!noms) noms = lit();
    return noms->contains(nom.mid(int(qstrlen(prefixe)), nom.size() - int(qstrlen(prefixe)) - kExtension.size()));
  };
  const auto gestion = [this] { return nomsSite(fiches_, LitModeleMLD); };
  const auto requetes = [this] { return nomsSite(fiches_, LitModeleRequetes); };
  return dans("tbl_", gestion_, gestion) || dans("sel_", requetes_, requetes) || dans("req_", requetes_, requetes);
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
