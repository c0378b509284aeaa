// Driver operation of the query site: the generation run on a model into a
// folder, printing the files written in order.

#include <QDir>

#include "driver.h"
#include "siterequetes.h"

namespace {

using namespace zo::web;

[[maybe_unused]] const bool requetes = zo::driver::enregistre(
    "web-query", "MODEL.mld FOLDER  (writes the query site; prints the files written, in order)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 2) {
        err << "usage: driver web-query MODEL.mld FOLDER\n";
        return 2;
      }
      EtatGenerateur etat;
      etat.Charge(QString(), QDir::currentPath());
      etat.MLD = a[0];
      etat.Repertoire = QDir(a[1]).absolutePath();
      const ResultatSite r = GenereSiteRequetes(etat, LitPreferencesWeb());
      if (r.refuse) {
        err << r.message << '\n';
        return 1;
      }
      for (const QString &nom : r.ecrits) out << nom << '\n';
      if (!r.nonEcrits.isEmpty()) {
        err << r.message << '\n';
        return 1;
      }
      return 0;
    });

}  // namespace
