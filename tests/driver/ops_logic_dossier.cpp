// Driver operations of the logical editor's dossier and diagram printing:
// dossier-mld (the text-file dossier) and mld-pages (the page grid).

#include <QDate>
#include <QFileInfo>

#include "canevasmld.h"
#include "dossiermodelemld.h"
#include "driver.h"
#include "fichiers.h"
#include "grillepages.h"
#include "modelemld.h"
#include "plateformescriptee.h"

namespace {

using zo::logique::ModeleMLD;

// Loads the model and writes its text-file dossier with a fixed date.
[[maybe_unused]] const bool dossierMld = zo::driver::enregistre(
    "dossier-mld",
    "MODEL.mld OUT.txt --date DD-MM-YYYY [--relationnel]  (writes the logical text-file dossier)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      const bool relationnel = a.size() == 5 && a[4] == QStringLiteral("--relationnel");
      if ((a.size() != 4 && !relationnel) || a[2] != QStringLiteral("--date")) {
        err << "usage: driver dossier-mld MODEL.mld OUT.txt --date DD-MM-YYYY [--relationnel]\n";
        return 2;
      }
      const QDate date = QDate::fromString(a[3], QStringLiteral("dd-MM-yyyy"));
      if (!date.isValid()) {
        err << "Date invalide (JJ-MM-AAAA) : " << a[3] << '\n';
        return 2;
      }
      ModeleMLD m;
      if (!zo::driver::chargeMLDExistant(m, a[0], err)) return 1;
      m.ModeCodasyl = !relationnel;
      zo::logique::SourceDossierModeleMLD source(m);
      QString erreur;
      if (!zo::logique::ecritDossierTexteMLD(a[1], source, zo::dateDossier(date), &erreur)) {
        err << "Anomalie sur fichier Dossier : " << a[1] << " (" << erreur << ")\n";
        return 1;
      }
      return 0;
    });

// The diagram's page grid at zoom level 1, as the print form counts it.
[[maybe_unused]] const bool mldPages = zo::driver::enregistre(
    "mld-pages", "MODEL.mld  (prints the diagram's page columns, rows and count)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 1) {
        err << "usage: driver mld-pages MODEL.mld\n";
        return 2;
      }
      ModeleMLD m;
      if (!zo::driver::chargeMLDExistant(m, a[0], err)) return 1;
      zo::logique::EtatDessin etat(m);
      zo::logique::CanevasMLD canevas(m, etat);
      canevas.EtendueModeleMLD();
      const zo::GrillePages g = zo::CalculePages({canevas.EtendueX, canevas.EtendueY});
      if (g.NbPages == 0) {
        err << "Le modèle ne contient aucun objet à imprimer.\n";
        return 1;
      }
      out << "PagesEnLargeur " << g.PagesLargeur << '\n'
          << "PagesEnHauteur " << g.PagesHauteur << '\n'
          << "NbPagesSchema " << g.NbPages << '\n';
      return 0;
    });

}  // namespace
