#pragma once
// The names of the pages the generators write into the output folder. The
// management site, the query site and the shop of one model may share a
// folder (its index lists the three): no page of one may take the name of a
// page of another, in either order of the runs, letter case aside (the
// suite reads names differing only by case as one file). The fixed pages
// differ; a page named after the model gets another name where it would be
// one of them or a page named after a table.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

#include "fichemld.h"

namespace zo::web {

// What names the pages of each table of `tables` (prefix and extension
// aside), in its order: the table's name, with "_" for "/" and "\" in it.
// A repaired name that a table's own name, or an earlier repaired one,
// already takes (without regard to case) gets "_2", "_3"..., so that every
// table has pages and links of its own whatever its name.
QStringList nomsPagesTables(const QStringList &tables);

// The pages that the sites of a model name after its tables: the
// management site's "tbl_" pages and the query site's "Sel_" and "Req_"
// pages, each site's names as its own run makes them. Each site's are read
// from the model's records at the first question that needs them, once.
class PagesTablesModele {
 public:
  PagesTablesModele() = default;
  explicit PagesTablesModele(const QList<FicheMLD> &fiches) : fiches_(fiches) {}
  // Whether `fichier` ("Sel_client.php3") is one of them, regardless of case.
  bool contient(const QString &fichier) const;

 private:
  QList<FicheMLD> fiches_;
  // Lower-cased, without prefix and extension.
  mutable std::shared_ptr<const QSet<QString>> gestion_, requetes_;
};

// The management site's access page: "«NomBase».php3", or
// "«NomBase»_acces.php3" when that name is one of the pages the generators
// write themselves or may name after a table (a prefix such as "tbl_"), and
// "«NomBase»_acces_2.php3"... when a table page of the model takes that too.
QString nomPageAcces(const QString &nomBase, const PagesTablesModele &pagesTables = {});
// The shop's product search page: "Sel_«NomBase».php3", or
// "Sel_«NomBase»_boutique.php3" (then "_boutique_2"...) when the query site
// of the model names a table's search page so (a table named like the
// model).
QString nomPageSelectionBoutique(const QString &nomBase, const PagesTablesModele &pagesTables);

}  // namespace zo::web
