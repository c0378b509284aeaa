#pragma once
// The form Imprime ("Impression du M.C.D.") of the conceptual editor: the
// shared print form on the conceptual diagram's state.
//
// Use from the File menu ("&Imprimer..."), with the [Conceptuel] Max setting:
//   zo::mcd::Imprime::montre(modele, etat.MaxLignesBoite, this);

#include "etatimprime.h"
#include "formeimprime.h"

namespace zo::mcd {

class Imprime : public FormeImprime {
 public:
  // The extent and the page count must have been computed (EtatImprime::prepare).
  Imprime(ModeleConceptuel &modele, const QString &maxLignesBoite, QWidget *parent = nullptr);

  // The extent, the page count, then the form shown modal; an empty drawing
  // is told and shows no form.
  static void montre(ModeleConceptuel &modele, const QString &maxLignesBoite, QWidget *parent = nullptr);

  EtatImprime etat;
};

}  // namespace zo::mcd
