#pragma once
// The form Dossier ("Constitution du dossier") of the logical editor as
// plain data: the shared form state, with the logical dossier for its two
// runs.

#include "etatformedossier.h"
#include "modelemld.h"

namespace zo::logique {

class EtatDossierMLD : public EtatFormeDossier {
 public:
  explicit EtatDossierMLD(ModeleMLD &modele) : m_(modele) {}

 protected:
  QString nomModele() const override { return m_.NomModele; }
  QString fichierModele() const override { return m_.FichierModele.chemin(); }
  QString nomDocument() const override { return QStringLiteral("Dossier logique"); }
  bool ecritDossier(const QString &chemin, const QString &date, QString *erreur) override;
  bool imprimeDossier(QPagedPaintDevice *appareil, const QString &date) override;

 private:
  ModeleMLD &m_;
};

}  // namespace zo::logique
