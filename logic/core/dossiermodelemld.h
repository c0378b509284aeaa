#pragma once
// The dossier's view of the logical model store: names from the box
// captions, visibility and descriptions from the store, each record's
// attribute lines loaded from the swap file for one table and released.

#include "dossiermld.h"
#include "modelemld.h"
#include "texte.h"

namespace zo::logique {

class SourceDossierModeleMLD : public SourceDossierMLD {
 public:
  explicit SourceDossierModeleMLD(ModeleMLD &modele) : m_(modele) {}

  // NomFichierMLD is upper-cased, a new model's name included.
  QString nomFichier() const override { return majuscules(m_.NomModele); }
  bool modeCodasyl() const override { return m_.ModeCodasyl; }
  int nbRecords() const override { return m_.NbRecords; }
  int nbSets() const override { return m_.NbSets; }
  bool recordVisible(int i) const override { return m_.record[i].Visible; }
  QString nomRecord(int i) const override;
  QString descriptionRecord(int i) const override { return m_.descriptionRecord(i); }
  QString attributsRecord(int i) override;
  bool setVisible(int k) const override { return m_.sets[k].Visible; }
  QString ligneSet(int k) const override { return m_.sets[k].Tag; }
  QString descriptionSet(int k) const override { return m_.descriptionSet(k); }

 private:
  ModeleMLD &m_;
};

}  // namespace zo::logique
