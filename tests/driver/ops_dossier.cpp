// Driver operation of the conceptual documentation dossier: dossier.

#include <QDate>

#include "dossiermodele.h"
#include "driver.h"
#include "modeleconceptuel.h"
#include "plateformescriptee.h"

namespace {

// Loads the model and writes its text-file dossier with a fixed date.
[[maybe_unused]] const bool dossier = zo::driver::enregistre(
    "dossier", "MODEL.mcd OUT.txt --date DD-MM-YYYY  (writes the text-file dossier)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      if (a.size() != 4 || a[2] != QStringLiteral("--date")) {
        err << "usage: driver dossier MODEL.mcd OUT.txt --date DD-MM-YYYY\n";
        return 2;
      }
      const QDate date = QDate::fromString(a[3], QStringLiteral("dd-MM-yyyy"));
      if (!date.isValid()) {
        err << "Date invalide (JJ-MM-AAAA) : " << a[3] << '\n';
        return 2;
      }
      zo::mcd::ModeleConceptuel modele;
      modele.CheminModele = a[0];
      if (!modele.ChargeModele()) {
        auto *p = dynamic_cast<zo::PlateformeScriptee *>(&zo::Plateforme::instance());
        err << (p ? p->dernierMessage() : QString()) << '\n';
        return 1;
      }
      zo::mcd::SourceDossierModele source(modele);
      QString erreur;
      if (!zo::mcd::ecritDossierTexte(a[1], source, zo::mcd::dateDossier(date), &erreur)) {
        err << "Anomalie sur fichier Dossier : " << a[1] << " (" << erreur << ")\n";
        return 1;
      }
      return 0;
    });

}  // namespace
