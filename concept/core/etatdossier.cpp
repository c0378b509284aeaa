#include "etatdossier.h"

#include "dossiermodele.h"

namespace zo::mcd {

bool EtatDossier::ecritDossier(const QString &chemin, const QString &date, QString *erreur) {
  SourceDossierModele source(m_);
  return ecritDossierTexte(chemin, source, date, erreur);
}

bool EtatDossier::imprimeDossier(QPagedPaintDevice *appareil, const QString &date) {
  SourceDossierModele source(m_);
  return zo::mcd::imprimeDossier(appareil, source, date, auteur);
}

}  // namespace zo::mcd
