// Driver operation of the logical model generation: mcd2mld.

#include <QDir>
#include <QFileInfo>

#include "driver.h"
#include "etatgenere.h"
#include "modeleconceptuel.h"
#include "plateformescriptee.h"
#include "sourcegeneration.h"

namespace {

// Loads the model and generates as the dialog would, with NAME typed in the
// model's folder; questions are answered Yes and nothing is launched.
[[maybe_unused]] const bool mcd2mld = zo::driver::enregistre(
    "mcd2mld", "MODEL.mcd NAME  (prints the path written or the refusal message; the end message, if any, on stderr)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 2) {
        err << "usage: driver mcd2mld MODEL.mcd NAME\n";
        return 2;
      }
      zo::mcd::ModeleConceptuel modele;
      modele.CheminModele = a[0];
      if (!modele.ChargeModele()) {
        out << zo::driver::dernierMessage() << '\n';
        return 1;
      }
      zo::mcd::EtatGenere etat;
      etat.charge(modele.NomModele, QFileInfo(a[0]).absolutePath(), QString());
      etat.NomExport = a[1];
      etat.GenereMLD(zo::mcd::sourceGeneration(modele));
      if (etat.fichierEcrit.isEmpty()) {
        out << zo::driver::dernierMessage() << '\n';
        return 1;
      }
      out << etat.fichierEcrit << '\n';
      // The end message, when the generation renamed columns.
      QString fin = zo::driver::dernierMessage();
      if (!fin.isEmpty()) err << fin.replace(QLatin1Char('\r'), QLatin1Char('\n')) << '\n';
      return 0;
    });

}  // namespace
