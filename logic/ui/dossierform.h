#pragma once
// The form Dossier ("Constitution du dossier") of the logical editor: the
// shared dossier form on the logical dossier's state.
//
// Use from the File menu ("&Dossier..."):
//   zo::logique::Dossier::montre(modele, this);

#include "etatdossiermld.h"
#include "formedossier.h"

namespace zo::logique {

class Dossier : public FormeDossier {
 public:
  explicit Dossier(ModeleMLD &modele, QWidget *parent = nullptr);

  // Shows the form modal and returns when it is closed.
  static void montre(ModeleMLD &modele, QWidget *parent = nullptr);

  EtatDossierMLD etat;
};

}  // namespace zo::logique
