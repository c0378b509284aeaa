#pragma once
// The dossier's view of the conceptual model store: names, visibility and
// descriptions from the store, each property string loaded from its work
// file for one table and emptied again, links read with LitLien.

#include "dossiermcd.h"
#include "modeleconceptuel.h"

namespace zo::mcd {

class SourceDossierModele : public SourceDossier {
 public:
  explicit SourceDossierModele(ModeleConceptuel &modele) : m_(modele) {}

  QString nomModele() const override { return m_.NomModele; }
  int nbIndividus() const override { return m_.NbIndividus; }
  int nbRelations() const override { return m_.NbRelations; }
  int nbLiens() const override { return m_.NbLiens; }
  QString nomIndividu(int i) const override { return m_.NomsIndividus[i]; }
  QString nomRelation(int i) const override { return m_.NomsRelations[i]; }
  bool individuVisible(int i) const override { return m_.Texte1[i].Visible; }
  bool relationVisible(int i) const override { return m_.Rel[i].Visible; }
  QString descriptionIndividu(int i) const override { return m_.descriptionIndividu(i); }
  QString descriptionRelation(int i) const override { return m_.descriptionRelation(i); }
  QString proprietesIndividu(int i) override;
  QString proprietesRelation(int i) override;
  QString cardinaliteLien(int i) const override { return m_.Cardins[i].Caption; }
  QString lienLu(int i) override;

 private:
  ModeleConceptuel &m_;
};

}  // namespace zo::mcd
