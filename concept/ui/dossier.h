#pragma once
// The form Dossier ("Constitution du dossier") of the conceptual editor:
// the shared dossier form on the conceptual dossier's state.
//
// Use from the File menu ("&Dossier..."):
//   zo::mcd::Dossier::montre(modele, this);

#include "etatdossier.h"
#include "formedossier.h"

namespace zo::mcd {

class Dossier : public FormeDossier {
 public:
  explicit Dossier(ModeleConceptuel &modele, QWidget *parent = nullptr);

  // Shows the form modal and returns when it is closed.
  static void montre(ModeleConceptuel &modele, QWidget *parent = nullptr);

  EtatDossier etat;
};

}  // namespace zo::mcd
