#pragma once
// The form Imprime ("Impression du M.C.D.") of the conceptual editor as
// plain data: the shared form state on the conceptual diagram.

#include "etatformeimprime.h"
#include "impressionschema.h"
#include "modeleconceptuel.h"

namespace zo::mcd {

class EtatImprime : public EtatFormeImprime {
 public:
  // `maxLignesBoite`: the [Conceptuel] Max setting, as the canvas uses it.
  EtatImprime(ModeleConceptuel &modele, const QString &maxLignesBoite)
      : EtatFormeImprime(QStringLiteral("Impression du M.C.D."), QStringLiteral("Schéma conceptuel")), m_(modele), maxLignesBoite_(maxLignesBoite) {}

 protected:
  EtendueSchema calculeEtendue() override { return EtendueModele(m_); }
  QString nomModele() const override { return m_.NomModele; }
  QString cheminModele() const override { return m_.CheminModele; }
  bool imprime(QPagedPaintDevice *appareil) override { return ImprimeSchema(m_, grille, appareil, maxLignesBoite_); }

 private:
  ModeleConceptuel &m_;
  QString maxLignesBoite_;
};

}  // namespace zo::mcd
