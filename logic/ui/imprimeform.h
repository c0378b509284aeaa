#pragma once
// The form Imprime ("Impression du M.L.D.") of the logical editor: the
// shared print form on the logical diagram's state.
//
// Use from the File menu ("&Imprimer..."), with the canvas's extent:
//   zo::logique::Imprime::montre(modele, etendue, this);

#include "formeimprime.h"
#include "impressionmld.h"

namespace zo::logique {

class Imprime : public FormeImprime {
 public:
  Imprime(ModeleMLD &modele, std::function<EtendueSchema()> etendue, QWidget *parent = nullptr);

  // The extent, the page count, then the form shown modal; an empty drawing
  // is told and shows no form.
  static void montre(ModeleMLD &modele, std::function<EtendueSchema()> etendue, QWidget *parent = nullptr);

  EtatImprimeMLD etat;
};

}  // namespace zo::logique
