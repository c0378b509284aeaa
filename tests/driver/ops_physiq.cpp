// Driver operation of the schema generator: writes the script of a target
// for a model, with the generation dialog's options as flags.

#include <QMap>

#include "ciblesschema.h"
#include "driver.h"
#include "fichiers.h"
#include "genereschema.h"

namespace {

using namespace zo::physiq;

// Flag -> the option it stands for.
const QMap<QString, zo::OptionSchema> &drapeaux() {
  using zo::OptionSchema;
  // Built on the first call and shared afterwards. The keys are bare names: the caller strips "--"
  // or "--sans-" first, so one entry serves both the ticking and the unticking form of a flag.
  static const QMap<QString, OptionSchema> d = {
      {QStringLiteral("base"), OptionSchema::CreationBase},
      {QStringLiteral("tables"), OptionSchema::Tables},
      {QStringLiteral("index"), OptionSchema::Index},
      {QStringLiteral("suppressions"), OptionSchema::Suppressions},
      {QStringLiteral("environnement"), OptionSchema::Environnement},
      {QStringLiteral("dbefile"), OptionSchema::Dbefile},
      {QStringLiteral("transformer"), OptionSchema::Soulignes},
  };
  return d;
}

// The constant exists for its initialiser, which registers the operation while the program's
// static objects are built. The lambda returns the exit code: 2 for a wrong command line or
// option, 1 when the target, the model, the generation or the write fails, 0 once OUT is written.
[[maybe_unused]] const bool script = zo::driver::enregistre(
    "script",
    "TARGET MODEL.mld OUT [options]  (writes the schema script of TARGET, one of Image Oracle HpSql Paradox "
    "dBase4 SuperNOVA PowerHouse Informix MySql;\n"
    "      options start from the dialog's initial values for the target:\n"
    "      --base --tables --index --suppressions --environnement --dbefile --transformer tick a box,\n"
    "      --sans-base --sans-tables ... untick it (only the boxes the target offers);\n"
    "      --dos / --windows choose the Paradox variant; --sn=TEXT sets the sub-target)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() < 3) {
        err << "usage: driver script TARGET MODEL.mld OUT [options]\n";
        return 2;
      }
      const QString cible = a[0];
      // The description tells which boxes, sub-targets and Paradox variant the target has. The
      // option loop reads it through this pointer, so the null test has to come first.
      const zo::DescriptionCible *d = zo::descriptionCible(cible);
      if (!d) {
        err << QString::fromUtf8("Choix de SGBD incorrect ! ") << cible << '\n';
        return 1;
      }
      // Flags only change the dialog's initial values, in the order given, so the last one wins:
      // "--sans-index --index" leaves the box ticked.
      OptionsSchema options = OptionsSchema::initiales(cible);
      for (const QString &o : a.mid(3)) {
        // The five characters of "--sn=" are cut off and the rest is kept as it stands, without
        // comparing it with the target's list. For a target with no sub-targets the word goes on
        // to the box test, matches no flag and is refused.
        if (o.startsWith(QLatin1String("--sn=")) && !d->sousCibles.isEmpty()) {
          options.sn = o.mid(5);
          continue;
        }
        // The two variants exclude each other, so both fields are set together. Windows also
        // unticks Soulignes: "--transformer --windows" ends with it off, while "--windows
        // --transformer" is refused below. A later "--dos" lifts that refusal but does not tick
        // the box again.
        if ((o == QLatin1String("--dos") || o == QLatin1String("--windows")) && d->varianteParadox) {
          options.option1 = o == QLatin1String("--dos");
          options.option2 = !options.option1;
          if (options.option2) options.fixe(zo::OptionSchema::Soulignes, false);
          continue;
        }
        const bool sans = o.startsWith(QLatin1String("--sans-"));
        // "--sans-index" loses 7 characters and "--index" loses 2, both giving "index". A word
        // without dashes loses 2 as well, which is why the prefix is tested again before the name
        // is looked up.
        const QString nom = o.mid(sans ? 7 : 2);
        bool offerte = false;
        // The name must be known before its value is used: QMap returns a default value for a
        // missing key, and that could equal a box the target does offer.
        if (o.startsWith(QLatin1String("--")) && drapeaux().contains(nom))
          for (const zo::OptionCible &c : d->options)
            if (c.sens == drapeaux().value(nom)) offerte = true;
        if (!offerte || (nom == QLatin1String("transformer") && options.option2)) {
          err << "option inconnue pour " << cible << " : " << o << '\n';
          return 2;
        }
        options.fixe(drapeaux().value(nom), !sans);
      }
      // The script comes back in memory, so OUT is not opened until the outcome is known. A
      // warning is shown whatever the outcome, before any error line.
      const ResultatSchema r = produitSchema(cible, a[1], options);
      if (!r.avertissement.isEmpty()) zo::driver::afficheMessage(err, QStringLiteral("ATTENTION !"), r.avertissement);
      // Each failure returns here and leaves an existing OUT as it was; Genere alone breaks out to
      // the write. There is no default branch, so a new failure state needs its own case or it
      // would reach the write too.
      switch (r.etat) {
        case ResultatSchema::Genere:
          break;
        case ResultatSchema::ModeleIllisible:
          err << QString::fromUtf8("Schéma source inexistant ! ") << a[1] << '\n';
          return 1;
        case ResultatSchema::CibleInconnue:
          err << QString::fromUtf8("Choix de SGBD incorrect ! ") << cible << '\n';
          return 1;
        case ResultatSchema::SansEcrivain:
          err << QString::fromUtf8("Générateur non disponible pour la cible ") << cible << '\n';
          return 1;
        case ResultatSchema::ColonnesEnDouble:
          err << r.raison << '\n';
          return 1;
        case ResultatSchema::EchecEcrivain:
          err << QString::fromUtf8("Erreur durant la génération du script ") << a[2] << ' ' << r.raison << '\n';
          return 1;
      }
      QString erreur;
      if (!zo::ecritFichierSur(a[2], r.octets, &erreur)) {
        err << "Impossible d'écrire le script " << a[2] << " : " << erreur << '\n';
        return 1;
      }
      out << a[2] << '\n';
      return 0;
    });

}  // namespace
