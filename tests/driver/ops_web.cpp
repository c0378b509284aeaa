// Driver operations of the web generator: the Web preferences as read, the
// work lists read from a model, the site index page of a folder, the
// table-management site and the query site.

#include <QDir>

#include "clesetrangeres.h"
#include "driver.h"
#include "fichemld.h"
#include "fichiers.h"
#include "fragments.h"
#include "listesmodele.h"
#include "preferencesweb.h"
#include "sitegestion.h"
#include "siterequetes.h"

namespace {

using namespace zo::web;

[[maybe_unused]] const bool prefs = zo::driver::enregistre(
    "web-prefs", "[MODEL_PATH]  (the Web preferences as read, one key=value a line, then NomBase= of MODEL_PATH)",
    [](const QStringList &a, QTextStream &out, QTextStream &) {
      for (const QString &l : lignesPreferences(LitPreferencesWeb())) out << l << '\n';
      if (!a.isEmpty()) out << "NomBase=" << NomModeleWeb(a[0]) << '\n';
      return 0;
    });

[[maybe_unused]] const bool listes = zo::driver::enregistre(
    "web-lists", "MODEL.mld [--requetes]  (the lists Liste, Libels and tables of the PHP generators; "
    "--requetes: as the query site reads them)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      const bool requetes = a.size() == 2 && a[1] == QLatin1String("--requetes");
      if (a.size() != 1 && !requetes) {
        err << "usage: driver web-lists MODEL.mld [--requetes]\n";
        return 2;
      }
      const zo::ModeleMLDLu modele = zo::litModeleMLD(a[0]);
      if (!modele.lu || !modele.lecture.estModele()) {
        err << "cannot read " << a[0] << '\n';
        return 1;
      }
      if (modele.lecture.endommage())
        zo::driver::afficheMessage(err, QStringLiteral("ATTENTION !"),
                                   zo::messageModeleEndommage(modele.chemin, modele.lecture));
      ListesModele l;
      if (requetes)
        LitModeleRequetes(modele.fiches, l);
      else
        LitModeleMLD(modele.fiches, l);
      if (requetes) ClasseClesEtrangeres(l);
      else ClasseCles(l);
      out << "[Liste]\n";
      for (const QString &ligne : l.Liste.lignes()) out << ligne << '\n';
      out << "[Libels]\n";
      for (const QString &ligne : l.Libels.lignes()) out << ligne << '\n';
      out << "[tables]\n";
      for (const QString &ligne : l.tables) out << ligne << '\n';
      return 0;
    });

[[maybe_unused]] const bool index = zo::driver::enregistre(
    "web-index", "FOLDER MODEL_PATH  (writes FOLDER/index.php3 for the sites the folder holds)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      if (a.size() != 2) {
        err << "usage: driver web-index FOLDER MODEL_PATH\n";
        return 2;
      }
      const ModeleSite modele = ModeleSite::depuisChemin(a[1]);
      if (modele.base.isEmpty()) {
        err << messageNomIncorrect() << '\n';
        return 1;
      }
      QString erreur;
      if (!GenereIndex(a[0], modele, LitPreferencesWeb(), &erreur)) {
        err << erreur << '\n';
        return 1;
      }
      return 0;
    });

// A site run on MODEL.mld into FOLDER: the files written, in order; 1 with
// the message when the run refused or left files unwritten.
int lanceSite(const char *operation, const QStringList &a, QTextStream &out, QTextStream &err,
              ResultatSite (*run)(EtatGenerateur &, const PreferencesWeb &)) {
  if (a.size() != 2) {
    err << "usage: driver " << operation << " MODEL.mld FOLDER\n";
    return 2;
  }
  EtatGenerateur etat;
  etat.Charge(QString(), QDir::currentPath());
  etat.MLD = a[0];
  etat.Repertoire = QDir(a[1]).absolutePath();
  const ResultatSite r = run(etat, LitPreferencesWeb());
  // What the run told (a damaged model), its refusal last.
  zo::driver::afficheMessages(err, r.message);
  if (!r.refuse)
    for (const QString &nom : r.ecrits) out << nom << '\n';
  if (r.refuse || !r.nonEcrits.isEmpty()) {
    err << r.message << '\n';
    return 1;
  }
  return 0;
}

[[maybe_unused]] const bool site = zo::driver::enregistre(
    "web-site", "MODEL.mld FOLDER  (writes the table-management site; prints the files written, in order)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      return lanceSite("web-site", a, out, err, GenereSiteGestion);
    });

[[maybe_unused]] const bool requetes = zo::driver::enregistre(
    "web-query", "MODEL.mld FOLDER  (writes the query site; prints the files written, in order)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      return lanceSite("web-query", a, out, err,
                       [](EtatGenerateur &etat, const PreferencesWeb &p) { return GenereSiteRequetes(etat, p); });
    });

}  // namespace
