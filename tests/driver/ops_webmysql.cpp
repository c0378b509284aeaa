// Driver operation of the web generator's MySQL script: a model in, the
// script (and, when asked, its clipboard text) out.

#include "driver.h"
#include "fichemld.h"
#include "fichiers.h"
#include "preferencesweb.h"
#include "scriptmysql.h"
#include "texte.h"

namespace {

using namespace zo::web;

[[maybe_unused]] const bool mysql = zo::driver::enregistre(
    "web-mysql",
    "MODEL.mld OUT.sql [--base|--sans-base] [--tables|--sans-tables] [--index|--sans-index] "
    "[--suppressions|--sans-suppressions] [--presse-papiers=FILE]\n"
    "      (the web generator's MySQL script: options start ticked 1-3, not 4; preferences from the\n"
    "      settings directory; the database is NomBase of MODEL; FILE gets the clipboard text in\n"
    "      Windows-1252)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() < 2) {
        err << "usage: driver web-mysql MODEL.mld OUT.sql [options]\n";
        return 2;
      }
      static const QStringList noms = {QStringLiteral("base"), QStringLiteral("tables"), QStringLiteral("index"),
                                       QStringLiteral("suppressions")};
      OptionsMySql options = OptionsMySql::initiales();
      QString pressePapiers;
      for (const QString &o : a.mid(2)) {
        if (o.startsWith(QLatin1String("--presse-papiers="))) {
          pressePapiers = o.mid(17);
          continue;
        }
        const bool sans = o.startsWith(QLatin1String("--sans-"));
        const auto numero = noms.indexOf(o.mid(sans ? 7 : 2));
        if (!o.startsWith(QLatin1String("--")) || numero < 0) {
          err << "option inconnue : " << o << '\n';
          return 2;
        }
        options.coches[static_cast<size_t>(numero + 1)] = !sans;
      }
      const zo::ModeleMLDLu modele = zo::litModeleMLD(a[0]);
      if (!modele.lu || !modele.lecture.estModele()) {
        err << QString::fromUtf8("Schéma source inexistant ! ") << a[0] << '\n';
        return 1;
      }
      // A damaged model is told and written as far as it reads.
      if (modele.lecture.endommage())
        zo::driver::afficheMessage(err, QStringLiteral("ATTENTION !"),
                                   zo::messageModeleEndommage(modele.chemin, modele.lecture));
      const QList<zo::FicheMLD> &fiches = modele.fiches;
      const QString base = NomModeleWeb(modele.chemin);
      if (!verifieNomBase(base)) {
        err << refusNomBase(base) << ' ' << a[0] << '\n';
        return 1;
      }
      if (const QString doubles = colonnesEnDoubleWeb(fiches); !doubles.isEmpty()) {
        err << doubles << '\n';
        return 1;
      }
      ListesMySql listes;
      const ScriptMySql s = GenereScriptMySql(fiches, base, options, reglagesMySql(LitPreferencesWeb()), listes);
      if (!s.refus.isEmpty()) {
        err << s.refus << '\n';
        return 1;
      }
      QString erreur;
      if (!zo::ecritFichierSur(a[1], s.octets(), &erreur)) {
        err << QString::fromUtf8("Impossible d'écrire le script ") << a[1] << " : " << erreur << '\n';
        return 1;
      }
      if (!pressePapiers.isEmpty() && !zo::ecritFichierSur(pressePapiers, zo::versAnsi(s.pressePapiers), &erreur)) {
        err << QString::fromUtf8("Impossible d'écrire ") << pressePapiers << " : " << erreur << '\n';
        return 1;
      }
      out << a[1] << '\n';
      return 0;
    });

}  // namespace
