#pragma once
// The tool help forms of the logical editor: Aide in the Codasyl wording,
// Aide2 in the relational one. Four tool pictures, seven texts, the button
// a1.

#include "aideoutils.h"

namespace zo::logique {

class Aide : public AideOutils {
  Q_OBJECT
 public:
  // Codasyl (Aide) or relational (Aide2) texts.
  explicit Aide(bool codasyl = true, QWidget *parent = nullptr);
  QPushButton *a1 = nullptr;

  // Shows Aide or Aide2 modal.
  static void montre(bool codasyl, QWidget *parent = nullptr);
};

}  // namespace zo::logique
