#pragma once
// The diagram painter on the conceptual model's controls: the shared
// painter, with the font of a control.

#include "modeleconceptuel.h"
#include "peintreschema.h"

namespace zo::mcd {

class PeintreMCD : public PeintreSchema {
 public:
  using PeintreSchema::PeintreSchema;
  using PeintreSchema::texte;

  // One line of text in the font of `controle`, over a transparent background.
  void texte(const QPointF &hautGauche, const QString &texte, const Controle &controle, qint32 couleur) {
    PeintreSchema::texte(hautGauche, texte, controle.police(), couleur);
  }
  static QFont police(const Controle &controle) { return PeintreSchema::police(controle.police()); }
};

}  // namespace zo::mcd
