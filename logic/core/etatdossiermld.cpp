/*
 * Feeds the logical model to the text writer and the printer of the dossier through a source
 * object built afresh for each run.
 */
#include "etatdossiermld.h"

#include "dossiermodelemld.h"

namespace zo::logique {

bool EtatDossierMLD::ecritDossier(const QString &chemin, const QString &date, QString *erreur) {
  SourceDossierModeleMLD source(m_);
  return ecritDossierTexteMLD(chemin, source, date, erreur);
}

bool EtatDossierMLD::imprimeDossier(QPagedPaintDevice *appareil, const QString &date) {
  SourceDossierModeleMLD source(m_);
  return imprimeDossierMLD(appareil, source, date, auteur);
}

}  // namespace zo::logique
