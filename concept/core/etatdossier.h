#pragma once
// The form Dossier ("Constitution du dossier") of the conceptual editor as
// plain data: the shared form state, with the conceptual dossier for its
// two runs.

#include "etatformedossier.h"
#include "modeleconceptuel.h"

namespace zo::mcd {

class EtatDossier : public EtatFormeDossier {
 public:
  explicit EtatDossier(ModeleConceptuel &modele) : m_(modele) {}

 protected:
  QString nomModele() const override { return m_.NomModele; }
  QString fichierModele() const override { return m_.FichierModele.chemin(); }
  QString nomDocument() const override { return QStringLiteral("Dossier conceptuel"); }
  bool ecritDossier(const QString &chemin, const QString &date, QString *erreur) override;
  bool imprimeDossier(QPagedPaintDevice *appareil, const QString &date) override;

 private:
  ModeleConceptuel &m_;
};

}  // namespace zo::mcd
