#pragma once
// The pages of the table-management site around the table pages: the login
// form, the access page (vertical or horizontal frameset), the frameset
// without login and the menu of the tables. Each writer gives the page's
// lines; the run writes them.

#include <QString>
#include <QStringList>
#include <memory>

#include "listesmodele.h"
#include "nomspages.h"
#include "preferencesweb.h"

namespace zo::web {

// What the page writers of one run read.
struct ContexteSite {
  QString nomBase;
  PreferencesWeb p;
  const ListesModele *listes = nullptr;
  int IndexTable = 0;

  // The look-ups over `listes`, made at the first page that needs them and
  // kept for the other pages of the context: the lists must not change
  // meanwhile.
  const IndexListes &index() const;
  mutable std::shared_ptr<const IndexListes> index_ = {};
  // The names of the tables' pages (nomsPagesTables), made at the first
  // page that needs them, as index() is.
  const QStringList &nomsPages() const;
  mutable std::shared_ptr<const QStringList> nomsPages_ = {};
  // The pages the model's sites name after its tables, which the access
  // page must not take (the run gives the model's records).
  PagesTablesModele pagesTables = {};
};

// `prefixe` + the name of table `i`'s pages + ".php3".
QString nomPageDeTable(const QString &prefixe, const ContexteSite &c, int i);
// "tbl_«table».php3" of table `i`.
QString nomPageTable(const ContexteSite &c, int i);

// gestion.php3, the login form posting to the access page.
QStringList GenereIdentification(const ContexteSite &c);
// The access page: the look-up, the refusal or the frameset.
QStringList GenereAcces(const ContexteSite &c, bool vertical);
// gestion.php3 as a frameset without login.
QStringList GenereGestionCadres(const ContexteSite &c, bool vertical);
// A menu of the tables (a static page in the menu colours): at the left,
// the title block (`titre` in size `taille`, "Base de données", the base
// name) and one link a line; on top, `titreHorizontal` (its trailing
// blanks outside the FONT element) and the links joined by " | ".
QStringList pageMenu(const PreferencesWeb &p, bool vertical, const QString &titre, const char *taille,
                     const QString &titreHorizontal, const QString &NOMBASE, const QStringList &liens);
// tables.htm, the menu of the tables.
QStringList GenereMenuTables(const ContexteSite &c, bool vertical);

}  // namespace zo::web
