// Driver operation of the schema generator: writes the script of a target
// for a model, with the generation dialog's options as flags.

#include <QMap>

#include "cibles.h"
#include "driver.h"
#include "fichiers.h"
#include "genereschema.h"

namespace {

using namespace zo::physiq;

// Flag -> caption of the dialog's check box it stands for.
const QMap<QString, QString> &drapeaux() {
  static const QMap<QString, QString> d = {
      {QStringLiteral("base"), QString::fromUtf8("Création de la base")},
      {QStringLiteral("tables"), QString::fromUtf8("Générer les tables")},
      {QStringLiteral("index"), QString::fromUtf8("Générer les index")},
      {QStringLiteral("suppressions"), QString::fromUtf8("Générer les suppressions")},
      {QStringLiteral("environnement"), QString::fromUtf8("Générer l'environnement")},
      {QStringLiteral("dbefile"), QString::fromUtf8("Générer le DBEFILE")},
      {QStringLiteral("transformer"), QString::fromUtf8("Transformer les '_'")},
  };
  return d;
}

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
      const DescriptionCible *d = descriptionCible(cible);
      if (!d) {
        err << QString::fromUtf8("Choix de SGBD incorrect ! ") << cible << '\n';
        return 1;
      }
      OptionsSchema options = OptionsSchema::initiales(cible);
      for (const QString &o : a.mid(3)) {
        if (o.startsWith(QLatin1String("--sn=")) && !d->sousCibles.isEmpty()) {
          options.sn = o.mid(5);
          continue;
        }
        if ((o == QLatin1String("--dos") || o == QLatin1String("--windows")) && d->varianteParadox) {
          options.option1 = o == QLatin1String("--dos");
          options.option2 = !options.option1;
          if (options.option2) options.coches[3] = false;
          continue;
        }
        const bool sans = o.startsWith(QLatin1String("--sans-"));
        const QString nom = o.mid(sans ? 7 : 2);
        int numero = 0;
        if (o.startsWith(QLatin1String("--")) && drapeaux().contains(nom))
          for (const OptionCoche &c : d->coches)
            if (c.libelle == drapeaux().value(nom)) numero = c.numero;
        if (numero == 0 || (nom == QLatin1String("transformer") && options.option2)) {
          err << "option inconnue pour " << cible << " : " << o << '\n';
          return 2;
        }
        options.coches[static_cast<size_t>(numero)] = !sans;
      }
      const ResultatSchema r = produitSchema(cible, a[1], options);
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
